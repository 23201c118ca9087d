#include "tools/artgen/EventsMenuArt.h"

#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/MenuArt.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr const char* kFolder = "Sprites/Events/";
constexpr int kPictureW = 400, kPictureH = 290;  // pixels: the cell's picture rect in the template

// Darkens a locked event's picture; the lock itself sits on top in the template.
void LockVeil(Output& out) {
    Image img(kPictureW, kPictureH);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 0, 0, kPictureW, kPictureH, 28);
    SetVertical(cr, 0, kPictureH, Hex(0x1F2A38), Hex(0x10161F), 0.62);
    cairo_fill(cr);
    out.Png(std::string(kFolder) + "EventLockVeil.png", img);
}

// A festive card with a question mark: an event whose own picture is not on the device yet.
void Placeholder(Output& out, Glyphs& glyphs) {
    Image img(kPictureW, kPictureH);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 0, 0, kPictureW, kPictureH, 28);
    SetVertical(cr, 0, kPictureH, Hex(0x8E6CE0), Hex(0xE583B8));
    cairo_fill(cr);
    Glow(cr, kPictureW / 2.0, kPictureH / 2.0, 170, 130, Hex(0xFFF3C4), 0.55);
    Cloud(cr, 110, 270, 200, Hex(0xFFFFFF), 0.35);
    Cloud(cr, 310, 285, 180, Hex(0xFFFFFF), 0.3);
    DrawSparkle(cr, 60, 60, 46, 0.9);
    DrawSparkle(cr, 345, 80, 36, 0.8);
    DrawSparkle(cr, 330, 215, 28, 0.7);
    glyphs.Emoji(cr, "🎪", kPictureW / 2.0, kPictureH / 2.0 - 6, 150);
    glyphs.Text(cr, "?", kPictureW - 70, kPictureH - 60, 72, Hex(0xFFFFFF));
    out.Png(std::string(kFolder) + "EventPlaceholder.png", img);
}

}  // namespace

void WriteEventsMenuArt(Output& out, Glyphs& glyphs) {
    Board(out, "EventCellFrame", 160, 44, Hex(0x7A4FB8), Hex(0xFFF7EA), Hex(0xF3DFF0));
    LockVeil(out);
    Placeholder(out, glyphs);
}

}  // namespace artgen
