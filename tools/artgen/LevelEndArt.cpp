/*
 * Draws four kinds of picture with cairo and saves them as PNGs under Sprites/UI. Each function
 * makes its own canvas and hands it to the Output, so nothing passes between them. Both ring
 * pictures use one outline, so they line up when laid over each other.
 */
#include "tools/artgen/LevelEndArt.h"

#include <cmath>

#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr double kRingSize = 400, kRingOuter = 196, kRingInner = 160;  // pixels

// The inner circle runs the opposite way round, so under cairo's default winding rule the middle
// stays unfilled. The new sub-path keeps a line from joining the two circles.
void Annulus(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, kRingSize / 2, kRingSize / 2, kRingOuter, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, kRingSize / 2, kRingSize / 2, kRingInner, 2 * M_PI, 0);
}

// The ring's track and its fill; the game fills the second one radially.
void Ring(Output& out) {
    {
        Image img(static_cast<int>(kRingSize), static_cast<int>(kRingSize));
        Annulus(img.cr());
        SetColor(img.cr(), Hex(0x8A7A6A), 0.45);
        cairo_fill(img.cr());
        out.Png("Sprites/UI/RingTrack.png", img);
    }
    Image img(static_cast<int>(kRingSize), static_cast<int>(kRingSize));
    Annulus(img.cr());
    SetVertical(img.cr(), 4, kRingSize - 4, Hex(0xFFD54A), Hex(0xF08A24));
    cairo_fill(img.cr());
    out.Png("Sprites/UI/RingFill.png", img);
}

void Lock(Output& out) {
    Image img(160, 200);
    cairo_t* cr = img.cr();
    cairo_new_path(cr);
    // With y pointing down, pi to 2 pi traces the upper half circle; it ends at y = 80, where the
    // body starts.
    cairo_arc(cr, 80, 80, 44, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 18);
    SetColor(cr, Hex(0x9AA3B0));
    cairo_stroke(cr);
    RoundedRect(cr, 16, 80, 128, 108, 18);
    FillShaded(cr, Hex(0xF2B632), 80, 188, 3);
    Ellipse(cr, 80, 124, 14, 14);
    SetColor(cr, Hex(0x6B4A12));
    cairo_fill(cr);
    // Filling clears the path but keeps the colour, so this slot matches the round hole.
    RoundedRect(cr, 74, 128, 12, 34, 5);
    cairo_fill(cr);
    out.Png("Sprites/UI/Lock.png", img);
}

// Points down at the slot below it.
void Arrow(Output& out) {
    Image img(96, 120);
    cairo_t* cr = img.cr();
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 88, 8);
    cairo_line_to(cr, 48, 112);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xF0645A), 8, 112, 3);
    out.Png("Sprites/UI/Arrow.png", img);
}

void Slot(Output& out) {
    Image img(160, 120);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 4, 4, 152, 112, 22);
    FillShaded(cr, Hex(0x7E5BD6), 4, 116, 3);
    out.Png("Sprites/UI/MultiplierSlot.png", img);
}

}  // namespace

void WriteLevelEndArt(Output& out) {
    Ring(out);
    Lock(out);
    Arrow(out);
    Slot(out);
}

}  // namespace artgen
