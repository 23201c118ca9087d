/*
 * Paints two pictures, a clock and a trophy, each on its own square canvas and saved through
 * Output. Both are built back to front from overlapping shapes, so the order of the drawing calls
 * decides what stays visible.
 */
#include "tools/artgen/EventPlayArt.h"

#include <cmath>

#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr double kSize = 256;  // pixels per side

// An alarm clock at ten to two: bells, a red case, a white face with its ticks and hands.
void Clock(Output& out) {
    Image img(static_cast<int>(kSize), static_cast<int>(kSize));
    cairo_t* cr = img.cr();
    // The case is centred 12 px low, at y = 140, which leaves room for the bells above it.
    const double cx = kSize / 2, cy = kSize / 2 + 12, r = 96;
    // The bells come before the case so that it covers their lower inner parts.
    for (double side : {-1.0, 1.0}) {
        Ellipse(cr, cx + side * 70, cy - 86, 34, 26);
        FillShaded(cr, Hex(0xF2B632), cy - 112, cy - 60, 3);
    }
    Ellipse(cr, cx, cy, r, r);
    FillShaded(cr, Hex(0xE8503F), cy - r, cy + r, 4);
    Ellipse(cr, cx, cy, r - 16, r - 16);
    SetColor(cr, Hex(0xFFF8EC));
    cairo_fill(cr);
    SetColor(cr, Hex(0x6B4A2A));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int h = 0; h < 12; ++h) {
        // Angles run clockwise from twelve, hence sine for x and minus cosine for y. Quarter hours
        // get ticks of 16 px, the rest 8. At h = 3 the tick runs from (184, 140) to (200, 140).
        const double a = h * M_PI / 6, inner = h % 3 == 0 ? r - 40 : r - 32;
        cairo_move_to(cr, cx + std::sin(a) * inner, cy - std::cos(a) * inner);
        cairo_line_to(cr, cx + std::sin(a) * (r - 24), cy - std::cos(a) * (r - 24));
    }
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Each hand is stroked on its own because the widths differ; the colour and round caps set for
    // the ticks still apply.
    auto hand = [&](double angle, double length, double width) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::sin(angle) * length, cy - std::cos(angle) * length);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    };
    hand(-M_PI / 3, 44, 12);      // the hour hand near ten
    hand(M_PI / 3 * 1.2, 62, 8);  // the minute hand near two
    // The hub is painted last to hide where the hands meet.
    Ellipse(cr, cx, cy, 10, 10);
    SetColor(cr, Hex(0xE8503F));
    cairo_fill(cr);
    out.Png("Sprites/Events/Clock.png", img);
}

// A gold cup with two handles on a dark base, a star on its bowl.
void Trophy(Output& out) {
    Image img(static_cast<int>(kSize), static_cast<int>(kSize));
    cairo_t* cr = img.cr();
    const double cx = kSize / 2;
    cairo_set_line_width(cr, 16);
    // The handles are full rings; the bowl painted afterwards hides their inner parts.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + side * 70, 92, 30, 0, 2 * M_PI);
        SetColor(cr, Hex(0xE0A020));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 74, 40);
    cairo_line_to(cr, cx + 74, 40);
    cairo_curve_to(cr, cx + 74, 130, cx + 40, 160, cx, 164);
    cairo_curve_to(cr, cx - 40, 160, cx - 74, 130, cx - 74, 40);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xF6C445), 40, 164, 4);
    // The stem spans 160 to 200, overlapping the bowl's end at 164 and the base's top at 196 by 4
    // px each, so no gap shows.
    RoundedRect(cr, cx - 14, 160, 28, 40, 6);
    FillShaded(cr, Hex(0xE0A020), 160, 200, 2);
    RoundedRect(cr, cx - 60, 196, 120, 40, 10);
    FillShaded(cr, Hex(0x7A4E2C), 196, 236, 3);
    Star(cr, cx, 96, 30, 13, 5);
    SetColor(cr, Hex(0xFFF3C4));
    cairo_fill(cr);
    out.Png("Sprites/Events/Trophy.png", img);
}

}  // namespace

void WriteEventPlayArt(Output& out) {
    Clock(out);
    Trophy(out);
}

}  // namespace artgen
