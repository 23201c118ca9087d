#include "tools/artgen/LevelScreenArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Sprites/LevelScreen/";

void Save(Output& out, const std::string& name, const Image& img, int border = 0) {
    out.Png(kFolder + name + ".png", img);
    if (border > 0) out.Json(kFolder + name + ".png.meta", {{"border", {border, border, border, border}}});
}

// Strokes the current path in white with round ends and joins: the marks on the buttons.
void WhiteStroke(cairo_t* cr, double width) {
    SetColor(cr, Hex(0xFFFFFF));
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The bottom bar's backing: a warm board with a light inner field, rounded at the top.
void BarPanel(Output& out) {
    Image img(256, 256);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 4, 8, 248, 244, 56);
    SetVertical(cr, 8, 252, Hex(0x8C5A3C), Hex(0x6B412A));
    cairo_fill(cr);
    RoundedRect(cr, 16, 20, 224, 220, 46);
    SetVertical(cr, 20, 240, Hex(0xFFF3DC), Hex(0xF3DDB6));
    cairo_fill(cr);
    Save(out, "BarPanel", img, 80);
}

// One item cell's frame: a soft white tile with a thin warm rim.
void CellFrame(Output& out) {
    Image img(128, 128);
    cairo_t* cr = img.cr();
    RectShadow(cr, 8, 10, 112, 112, 26, 6, 0.18);
    RoundedRect(cr, 8, 6, 112, 112, 26);
    SetVertical(cr, 6, 118, Hex(0xFFFFFF), Hex(0xF6EEE0));
    cairo_fill(cr);
    RoundedRect(cr, 9.5, 7.5, 109, 109, 24.5);
    SetColor(cr, Hex(0xE2C9A0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Save(out, "CellFrame", img, 40);
}

// A rounded pill behind the counters and the title.
void Pill(Output& out) {
    Image img(160, 96);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 4, 4, 152, 88, 44);
    cairo_set_source_rgba(cr, 0.16, 0.1, 0.06, 0.55);
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, 148, 84, 42);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Save(out, "Pill", img, 46);
}

void Tick(Output& out) {
    Image img(128, 128);
    cairo_t* cr = img.cr();
    Ellipse(cr, 64, 64, 56, 56);
    FillShaded(cr, Hex(0x4CC36A), 8, 120, 3);
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 56, 86);
    cairo_line_to(cr, 94, 44);
    WhiteStroke(cr, 14);
    Save(out, "Tick", img);
}

// A chevron pointing down; the collapse button shows it upside down when the bar is hidden.
void Arrow(Output& out, const std::string& name, bool down) {
    Image img(128, 96);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 4, 4, 120, 88, 30);
    FillShaded(cr, Hex(0xF2A93B), 4, 92, 2);
    const double tip = down ? 66 : 30, back = down ? 34 : 62;
    cairo_move_to(cr, 36, back);
    cairo_line_to(cr, 64, tip);
    cairo_line_to(cr, 92, back);
    WhiteStroke(cr, 12);
    Save(out, name, img);
}

void Gear(Output& out) {
    Image img(128, 128);
    cairo_t* cr = img.cr();
    Ellipse(cr, 64, 64, 60, 60);
    FillShaded(cr, Hex(0x5B8DEF), 4, 124, 3);
    const int teeth = 8;
    for (int i = 0; i < teeth; ++i) {
        double a = 2 * M_PI * i / teeth;
        cairo_save(cr);
        cairo_translate(cr, 64, 64);
        cairo_rotate(cr, a);
        RoundedRect(cr, -9, -44, 18, 22, 4);
        cairo_restore(cr);
    }
    Ellipse(cr, 64, 64, 28, 28);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    Ellipse(cr, 64, 64, 11, 11);
    SetColor(cr, Hex(0x5B8DEF));
    cairo_fill(cr);
    Save(out, "IconSettings", img);
}

void Wheel(Output& out) {
    Image img(128, 128);
    DrawWheel(img.cr(), 64, 64, 120);
    Save(out, "IconWheel", img);
}

void Plus(Output& out) {
    Image img(64, 64);
    cairo_t* cr = img.cr();
    Ellipse(cr, 32, 32, 28, 28);
    FillShaded(cr, Hex(0x4CC36A), 4, 60, 2);
    cairo_move_to(cr, 32, 18);
    cairo_line_to(cr, 32, 46);
    cairo_move_to(cr, 18, 32);
    cairo_line_to(cr, 46, 32);
    WhiteStroke(cr, 7);
    Save(out, "IconPlus", img);
}

// The side panel's tab with its arrow pointing right (closing); mirrored while the panel is collapsed.
void SideTab(Output& out) {
    Image img(96, 128);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 4, 4, 120, 120, 30);
    FillShaded(cr, Hex(0x8C5A3C), 4, 124, 2);
    cairo_move_to(cr, 38, 40);
    cairo_line_to(cr, 60, 64);
    cairo_line_to(cr, 38, 88);
    WhiteStroke(cr, 10);
    Save(out, "SideTab", img);
}

}  // namespace

void WriteLevelScreenArt(Output& out) {
    BarPanel(out);
    CellFrame(out);
    Pill(out);
    Tick(out);
    Arrow(out, "ArrowDown", true);
    Arrow(out, "ArrowUp", false);
    Gear(out);
    Wheel(out);
    Plus(out);
    SideTab(out);
}

}  // namespace artgen
