#include "tools/artgen/SettingsArt.h"

#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr int kSize = 160;  // pixels of a round button
constexpr double kCentre = kSize / 2.0;

// A round button with an emoji; a muted one is grey with its sign greyed and struck through in red.
void RoundButton(Output& out, Glyphs& glyphs, const std::string& name, const std::string& emoji, Rgb base,
                 bool muted = false) {
    Image img(kSize, kSize);
    cairo_t* cr = img.cr();
    Glow(cr, kCentre, kCentre + 6, 76, 76, Hex(0x000000), 0.25);
    Ellipse(cr, kCentre, kCentre - 2, 70, 70);
    FillShaded(cr, muted ? Hex(0x9AA0A8) : base, 8, kSize - 12, 4);
    Ellipse(cr, kCentre, kCentre - 4, 56, 56);
    SetColor(cr, Hex(0xFFFFFF), 0.22);
    cairo_fill(cr);
    if (muted) {
        glyphs.EmojiTinted(cr, emoji, kCentre, kCentre - 2, 76, Hex(0x5E636B));
        cairo_move_to(cr, kCentre - 44, kCentre - 46);
        cairo_line_to(cr, kCentre + 44, kCentre + 42);
        SetColor(cr, Hex(0xE2453C));
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    } else {
        glyphs.Emoji(cr, emoji, kCentre, kCentre - 2, 76);
    }
    out.Png("Sprites/Settings/" + name + ".png", img);
}

// An album cell not found yet: a pale tile with a question mark.
void EmptyCell(Output& out, Glyphs& glyphs) {
    Image img(128, 128);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 8, 6, 112, 112, 26);
    SetVertical(cr, 6, 118, Hex(0xE9E2D6), Hex(0xD8CFC0));
    cairo_fill(cr);
    glyphs.Text(cr, "?", 64, 62, 64, Hex(0xB3A58E));
    out.Png("Sprites/Album/EmptyCell.png", img);
}

}  // namespace

void WriteSettingsArt(Output& out, Glyphs& glyphs) {
    const Rgb blue = Hex(0x3D8FE0), green = Hex(0x45B85C), orange = Hex(0xF2993A);
    for (bool muted : {false, true}) {
        const std::string state = muted ? "Off" : "On";
        RoundButton(out, glyphs, "Music" + state, "\xF0\x9F\x8E\xB5", blue, muted);    // musical note
        RoundButton(out, glyphs, "Sound" + state, "\xF0\x9F\x94\x8A", blue, muted);    // speaker
        RoundButton(out, glyphs, "Vibrate" + state, "\xF0\x9F\x93\xB3", blue, muted);  // vibrating phone
    }
    RoundButton(out, glyphs, "Mail", "\xE2\x9C\x89\xEF\xB8\x8F", green);  // envelope
    RoundButton(out, glyphs, "Language", "\xF0\x9F\x8C\x90", green);      // globe
    RoundButton(out, glyphs, "Home", "\xF0\x9F\x8F\xA0", orange);         // house
    RoundButton(out, glyphs, "MoreGames", "\xF0\x9F\x8E\xAE", orange);    // game controller
    EmptyCell(out, glyphs);
}

}  // namespace artgen
