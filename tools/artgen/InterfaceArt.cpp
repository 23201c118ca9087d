/*
 * Draws the interface sprites in code and writes them through Output. The helpers paint back to
 * front, so later shapes cover earlier ones, and hand each finished picture to out.Png. Pictures
 * with 9-slice borders also get a JSON file at the picture's path plus .meta, and those widths
 * must enclose the corners and details that should not be distorted. WriteInterfaceArt runs the
 * helpers, which share no state beyond the Output and Glyphs passed in and write different paths.
 */
#include "tools/artgen/InterfaceArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

// 9-slice borders in pixels, in the order the game reads them: left, bottom, right, top.
void Border(Output& out, const std::string& path, int left, int bottom, int right, int top) {
    out.Json(path, {{"border", {left, bottom, right, top}}});
}

void Panel(Output& out) {
    Image img(256, 256);
    cairo_t* cr = img.cr();
    RectShadow(cr, 16, 20, 224, 224, 48, 14, 0.3);
    RoundedRect(cr, 16, 14, 224, 224, 48);
    SetVertical(cr, 14, 238, Hex(0xF9D08A), Hex(0xE49A52));
    cairo_fill(cr);
    RoundedRect(cr, 27, 25, 202, 202, 38);
    SetColor(cr, Hex(0xFFF8EA));
    cairo_fill(cr);
    // A soft inner edge: a thin warm line and a lighter lip along the top.
    RoundedRect(cr, 28.5, 26.5, 199, 199, 36.5);
    // The path lies 1.5 px inside the cream area, so the 3 px stroke covers x from 27 to 30 and
    // stays within it.
    SetColor(cr, Hex(0xF1D7B0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 19, 16.5, 218, 218, 46);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    out.Png("Sprites/UI/PopupPanel.png", img);
    // The corner curve ends at 16 + 48 = 64 px from the left and 18 + 48 = 66 px from the bottom,
    // so 72 px keeps it whole.
    Border(out, "Sprites/UI/PopupPanel.png.meta", 72, 72, 72, 72);
}

void Ribbon(Output& out) {
    const Rgb red = Hex(0xF0645A);
    Image img(640, 160);
    cairo_t* cr = img.cr();
    // The two sides mirror about x = 320: each left and right pair of numbers adds up to 640.
    for (int side = -1; side <= 1; side += 2) {
        // Tail behind the band, notched at its outer end; then the fold joining them.
        const double edge = side < 0 ? 4 : 636, inner = side < 0 ? 112 : 528, end = side < 0 ? 60 : 580;
        cairo_move_to(cr, inner, 50);
        cairo_line_to(cr, edge, 50);
        // The notch points towards the middle: x is 34 on the left and 606 on the right.
        cairo_line_to(cr, edge - side * 30, 95);
        cairo_line_to(cr, edge, 140);
        cairo_line_to(cr, inner, 140);
        cairo_close_path(cr);
        FillShaded(cr, Shade(red, -0.18), 50, 140, 0, 0.12);
        // The fold is a dark triangle between the band's bottom edge at 122 and the tail's at 140.
        cairo_move_to(cr, end, 122);
        cairo_line_to(cr, inner, 122);
        cairo_line_to(cr, inner, 140);
        cairo_close_path(cr);
        SetColor(cr, Shade(red, -0.5));
        cairo_fill(cr);
    }
    // Drawn after the tails, so it hides their inner ends at 112 and 528.
    RoundedRect(cr, 60, 18, 520, 104, 14);
    SetVertical(cr, 18, 122, Shade(red, 0.2), Shade(red, -0.12));
    cairo_fill(cr);
    cairo_rectangle(cr, 60, 28, 520, 4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    for (double y : {38.0, 106.0}) {
        cairo_move_to(cr, 76, y);
        cairo_line_to(cr, 564, y);
        cairo_set_source_rgba(cr, 1, 0.93, 0.85, 0.55);
        cairo_set_line_width(cr, 2);
        const double dash[] = {8, 6};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    out.Png("Sprites/UI/TitleRibbon.png", img);
    // 150 px takes in the tail, the fold and the band's corner on either side; with zero top and
    // bottom, no rows are held fixed.
    Border(out, "Sprites/UI/TitleRibbon.png.meta", 150, 0, 150, 0);
}

void Button(Output& out, const std::string& name, Rgb base) {
    Image img(240, 136);
    cairo_t* cr = img.cr();
    RectShadow(cr, 8, 14, 224, 114, 44, 6, 0.22);
    // The dark base reaches y = 128 and the face drawn next stops at 118, which leaves a 10 px lip
    // along the bottom.
    RoundedRect(cr, 8, 14, 224, 114, 44);
    SetColor(cr, Shade(base, -0.4));
    cairo_fill(cr);
    RoundedRect(cr, 8, 6, 224, 112, 44);
    SetVertical(cr, 6, 118, Shade(base, 0.22), Shade(base, -0.08));
    cairo_fill(cr);
    RoundedRect(cr, 22, 14, 196, 44, 22);
    SetVertical(cr, 14, 58, Rgb{1, 1, 1}, Shade(base, 0.2), 0.45);
    cairo_fill(cr);
    RoundedRect(cr, 9.5, 7.5, 221, 109, 42.5);
    SetColor(cr, Shade(base, -0.3), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    out.Png("Sprites/UI/" + name + ".png", img);
    // The gloss ends at y = 58, inside the 60 px top border, and the lower corners start 52 px
    // from the bottom, inside 64. That leaves 136 - 60 - 64 = 12 rows to stretch.
    Border(out, "Sprites/UI/" + name + ".png.meta", 56, 64, 56, 60);
}

void CloseButton(Output& out) {
    Image img(128, 128);
    cairo_t* cr = img.cr();
    Glow(cr, 64, 70, 62, 62, Hex(0x2A1A30), 0.35);
    cairo_arc(cr, 64, 64, 54, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_arc(cr, 64, 64, 47, 0, 2 * M_PI);
    FillShaded(cr, Hex(0xEE5A52), 17, 111, 0, 0.2);
    // Angles grow clockwise because y points down, so 198 to 261 degrees is the upper left.
    cairo_arc(cr, 64, 64, 38, M_PI * 1.1, M_PI * 1.45);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The first pass is a shadow 3 px lower, the second the white cross over it. Both keep the
    // round caps set above.
    for (int pass = 0; pass < 2; ++pass) {
        const double dy = pass == 0 ? 3 : 0;
        cairo_move_to(cr, 46, 46 + dy);
        cairo_line_to(cr, 82, 82 + dy);
        cairo_move_to(cr, 82, 46 + dy);
        cairo_line_to(cr, 46, 82 + dy);
        if (pass == 0)
            SetColor(cr, Hex(0xA8322E), 0.6);
        else
            SetColor(cr, Hex(0xFFFFFF));
        cairo_set_line_width(cr, 13);
        cairo_stroke(cr);
    }
    out.Png("Sprites/UI/ButtonClose.png", img);
}

// One flat colour, so stretching it distorts nothing and it needs no border.
void Dimmer(Output& out) {
    Image img(4, 4);
    SetColor(img.cr(), Rgb{1, 1, 1});
    cairo_paint(img.cr());
    out.Png("Sprites/UI/Dimmer.png", img);
}

void LoadingBar(Output& out) {
    {
        Image img(720, 64);
        cairo_t* cr = img.cr();
        RoundedRect(cr, 2, 2, 716, 60, 30);
        SetVertical(cr, 2, 62, Hex(0xFFFFFF), Hex(0xF1E2C8));
        cairo_fill(cr);
        RoundedRect(cr, 8, 8, 704, 48, 24);
        SetVertical(cr, 8, 56, Hex(0x2E2446), Hex(0x4A3C66), 0.75);
        cairo_fill(cr);
        out.Png("Sprites/UI/LoadingBarFrame.png", img);
        Border(out, "Sprites/UI/LoadingBarFrame.png.meta", 32, 0, 32, 0);
    }
    Image img(704, 48);
    cairo_t* cr = img.cr();
    // Same size and radius as the dark trough in the frame, so the fill covers it exactly when
    // placed 8 px in from the frame's left and top.
    RoundedRect(cr, 0, 0, 704, 48, 24);
    SetVertical(cr, 0, 48, Hex(0xFFE27A), Hex(0xF59A2F));
    cairo_fill(cr);
    RoundedRect(cr, 14, 6, 676, 14, 7);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_fill(cr);
    out.Png("Sprites/UI/LoadingBarFill.png", img);
    Border(out, "Sprites/UI/LoadingBarFill.png.meta", 24, 0, 24, 0);
}

void Icons(Output& out, Glyphs& glyphs) {
    {
        Image img(128, 128);
        DrawCoin(img.cr(), 64, 64, 120);
        out.Png("Sprites/UI/IconCoin.png", img);
    }
    {
        Image img(128, 128);
        cairo_save(img.cr());
        cairo_translate(img.cr(), 64, 64);
        cairo_rotate(img.cr(), -M_PI / 4);
        // 138 px is longer than the canvas is wide, but the key lies along the diagonal, which is
        // about 181 px.
        DrawKey(img.cr(), 0, 0, 138);
        cairo_restore(img.cr());
        out.Png("Sprites/UI/IconKey.png", img);
    }
    const struct {
        const char* name;
        const char* emoji;
    } boosters[] = {{"BoosterBulb", "💡"}, {"BoosterMagnet", "🧲"}, {"BoosterCompass", "🧭"}};
    for (const auto& b : boosters) {
        Image img(160, 160);
        Glow(img.cr(), 80, 80, 78, 78, Hex(0xFFF4C8), 0.55);
        glyphs.Emoji(img.cr(), b.emoji, 80, 80, 136);
        out.Png(std::string("Sprites/UI/") + b.name + ".png", img);
    }
    {
        Image img(256, 256);
        DrawGift(img.cr(), 128, 128, 240);
        out.Png("Sprites/UI/GiftBox.png", img);
    }
    Image img(256, 256);
    DrawChest(img.cr(), 128, 128, 240);
    out.Png("Sprites/UI/Chest.png", img);
}

}  // namespace

void WriteInterfaceArt(Output& out, Glyphs& glyphs) {
    Panel(out);
    Ribbon(out);
    Button(out, "ButtonGreen", Hex(0x6CCB5F));
    Button(out, "ButtonBlue", Hex(0x4FA8E8));
    Button(out, "ButtonOrange", Hex(0xFFA53C));
    Button(out, "ButtonGrey", Hex(0xA9B0BC));
    CloseButton(out);
    Dimmer(out);
    LoadingBar(out);
    Icons(out, glyphs);
}

}  // namespace artgen
