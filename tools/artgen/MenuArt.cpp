/*
 * Paints the home menu's pictures, each on an Image of its own that goes through Save into one
 * folder. WriteMenuArt makes the fixed set in one call, while WriteMapCardPictures runs per map
 * and needs that map's finished picture. Board draws the stretchable pieces for both Tabs and
 * WriteMenuArt, and is the caller that gives Save a border.
 */
#include "tools/artgen/MenuArt.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Sprites/Menu/";
constexpr int kCardW = 820, kCardH = 350;  // pixels: the card picture's rect in the template

// A border above 0 also writes <name>.png.meta beside the picture, with the same width in pixels
// for all four sides; at 0 there is no meta file.
void Save(Output& out, const std::string& name, const Image& img, int border = 0) {
    out.Png(kFolder + name + ".png", img);
    if (border > 0) out.Json(kFolder + name + ".png.meta", {{"border", {border, border, border, border}}});
}

void Backdrop(Output& out) {
    Image img(540, 960);
    cairo_t* cr = img.cr();
    SetVertical(cr, 0, 960, Hex(0x7FC8F0), Hex(0xF7E3B5));
    cairo_paint(cr);
    Glow(cr, 420, 150, 160, 160, Hex(0xFFF6C8), 0.8);
    Cloud(cr, 130, 220, 180, Hex(0xFFFFFF), 0.85);
    Cloud(cr, 400, 330, 150, Hex(0xFFFFFF), 0.7);
    for (int i = 0; i < 7; ++i) {
        // Centres run from 40 to 520 in steps of 80, less than the 90 px radius, so the hills
        // overlap into one ridge that reaches past both sides.
        double x = 40 + i * 80;
        Ellipse(cr, x, 930, 90, 70);
        SetColor(cr, Hex(0x8CC37A), 0.9);
        cairo_fill(cr);
    }
    Save(out, "MenuBg", img);
}

// The tab icons, one emoji each on a soft glow.
void Tabs(Output& out, Glyphs& glyphs) {
    struct Tab {
        const char* name;
        const char* emoji;
    };
    for (Tab t : {Tab{"TabShop", "🛍"}, Tab{"TabAlbum", "📖"}, Tab{"TabHome", "🏠"}, Tab{"TabEvents", "🏆"},
                  Tab{"TabDaily", "📅"}}) {
        Image img(128, 128);
        Glow(img.cr(), 64, 70, 60, 56, Hex(0xFFFFFF), 0.35);
        glyphs.Emoji(img.cr(), t.emoji, 64, 64, 104);
        Save(out, t.name, img);
    }
    Board(out, "TabNormal", 128, 36, Hex(0x3F6E9E), Hex(0x6FA4D8), Hex(0x4F82B8));
    Board(out, "TabSelected", 128, 36, Hex(0xB86E1E), Hex(0xFFD46B), Hex(0xF3A93A));
    Board(out, "TabBar", 128, 40, Hex(0x2C4D73), Hex(0x3E6A99), Hex(0x2F5580));
}

void Dot(Output& out) {
    Image img(64, 64);
    cairo_t* cr = img.cr();
    Ellipse(cr, 32, 32, 28, 28);
    // The shading runs from 4 to 60, the top and bottom of the ellipse (32 - 28 and 32 + 28).
    FillShaded(cr, Hex(0xE53935), 4, 60, 3);
    Save(out, "RedDot", img);
}

void ComingSoon(Output& out, Glyphs& glyphs) {
    Image img(kCardW, kCardH);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 0, 0, kCardW, kCardH, 28);
    SetVertical(cr, 0, kCardH, Hex(0x9AA4B2), Hex(0x6B7482));
    cairo_fill(cr);
    Cloud(cr, 220, 250, 260, Hex(0xD9DEE6), 0.7);
    Cloud(cr, 600, 200, 220, Hex(0xD9DEE6), 0.6);
    glyphs.Emoji(cr, "🚧", kCardW / 2.0, kCardH / 2.0, 150);
    Save(out, "ComingSoon", img);
}

}  // namespace

// The border must clear both rounded corners: with radius 36 the rim's curve ends at 2 + 36 = 38
// and the field's at 12 + 28 = 40, inside the border of 44. Keep radius above 8 and size above 2 *
// (radius + 8), or no middle is left to stretch; NoticePill has 96 - 88 = 8 px.
void Board(Output& out, const std::string& name, int size, int radius, Rgb rim, Rgb top, Rgb bottom,
           double alpha) {
    Image img(size, size);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 2, 2, size - 4, size - 4, radius);
    SetColor(cr, rim, alpha);
    cairo_fill(cr);
    // Painted over the rim, not beside it, so with alpha below 1 the rim's colour shows through
    // the field.
    RoundedRect(cr, 12, 12, size - 24, size - 24, radius - 8);
    SetVertical(cr, 12, size - 12, top, bottom, alpha);
    cairo_fill(cr);
    Save(out, name, img, radius + 8);
}

void WriteMenuArt(Output& out, Glyphs& glyphs) {
    Backdrop(out);
    Tabs(out, glyphs);
    Dot(out);
    ComingSoon(out, glyphs);
    Board(out, "CardFrame", 160, 44, Hex(0xB9895A), Hex(0xFFF6E4), Hex(0xF4E0BE));
    Board(out, "ListBack", 128, 40, Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xF2F6FA), 0.35);
    Board(out, "NoticePill", 96, 36, Hex(0x1F2A38), Hex(0x34465C), Hex(0x28384B), 0.92);
}

void WriteMapCardPictures(Output& out, int map, const Image& mapPicture) {
    Image open(kCardW, kCardH);
    ScaledCover(mapPicture, open, 28);
    Save(out, "MapCard" + std::to_string(map), open);
    // Greyed changes the image it is given, so the closed card is scaled afresh from the map and
    // the open one keeps its colours.
    Image closed(kCardW, kCardH);
    ScaledCover(mapPicture, closed, 28);
    Greyed(closed, 70);
    Save(out, "MapCard" + std::to_string(map) + "Closed", closed);
}

}  // namespace artgen
