/*
 * Paints five small pictures with cairo at fixed pixel coordinates and hands each to Output as a
 * PNG. Each painter starts from its own Image, so no line width, colour or path carries over and
 * WriteBoosterArt may call them in any order. Within a picture the order does matter, because
 * later paint covers earlier paint.
 */
#include "tools/artgen/BoosterArt.h"

#include <cairo.h>

#include <cmath>

#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

void Slot(Output& out) {
    Image img(200, 200);
    cairo_t* cr = img.cr();
    Ellipse(cr, 100, 104, 92, 92);
    SetColor(cr, Hex(0x2B3A55), 0.35);
    cairo_fill(cr);
    Ellipse(cr, 100, 98, 90, 90);
    // The gradient ends are the disc's top and bottom, 98 - 90 = 8 and 98 + 90 = 188, so they have
    // to move with the disc.
    SetVertical(cr, 8, 188, Hex(0x7FC4FF), Hex(0x3D7FD0));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0xFFFFFF), 0.9);
    cairo_stroke(cr);
    out.Png("Sprites/UI/BoosterSlot.png", img);
}

void Badge(Output& out) {
    Image img(72, 72);
    cairo_t* cr = img.cr();
    Ellipse(cr, 36, 36, 32, 32);
    SetColor(cr, Hex(0xE8473C));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_stroke(cr);
    out.Png("Sprites/UI/BoosterBadge.png", img);
}

// Points along +x from its centre, so the needle's rest direction is the x axis.
void Needle(Output& out) {
    Image img(256, 64);
    cairo_t* cr = img.cr();
    cairo_move_to(cr, 250, 32);
    cairo_line_to(cr, 128, 8);
    cairo_line_to(cr, 128, 56);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE8473C));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, Hex(0x7A1E18));
    cairo_stroke(cr);
    cairo_move_to(cr, 6, 32);
    cairo_line_to(cr, 128, 14);
    cairo_line_to(cr, 128, 50);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xECEFF4));
    cairo_fill_preserve(cr);
    // The width of 3 set for the red half still applies here, so only the colour changes.
    SetColor(cr, Hex(0x5B6475));
    cairo_stroke(cr);
    Ellipse(cr, 128, 32, 12, 12);
    SetColor(cr, Hex(0xF5C542));
    cairo_fill(cr);
    out.Png("Sprites/Level/CompassNeedle.png", img);
}

void Dial(Output& out) {
    Image img(320, 320);
    cairo_t* cr = img.cr();
    Ellipse(cr, 160, 160, 150, 150);
    SetColor(cr, Hex(0xFFF6DE), 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 10);
    SetColor(cr, Hex(0xB8862B));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    for (int k = 0; k < 16; ++k) {
        // Every fourth tick is long: 142 - 112 = 30 px against 142 - 128 = 14. At k = 4, t is a
        // quarter turn and the tick runs from (160, 272) to (160, 302), straight down because y
        // grows downwards.
        const double t = k * M_PI / 8, inner = k % 4 == 0 ? 112 : 128;
        cairo_move_to(cr, 160 + inner * std::cos(t), 160 + inner * std::sin(t));
        cairo_line_to(cr, 160 + 142 * std::cos(t), 160 + 142 * std::sin(t));
    }
    // The loop only collects segments; this one stroke paints all sixteen ticks.
    SetColor(cr, Hex(0x6B4A16), 0.8);
    cairo_stroke(cr);
    out.Png("Sprites/Level/CompassDial.png", img);
}

void Pulse(Output& out) {
    Image img(256, 256);
    cairo_t* cr = img.cr();
    Glow(cr, 128, 128, 124, 124, Hex(0x9FD4FF), 0.5);
    for (double r : {110.0, 80.0, 50.0}) {
        Ellipse(cr, 128, 128, r, r);
        cairo_set_line_width(cr, 6);
        // Only the outermost ring, 110, passes the test and comes out red.
        SetColor(cr, r > 90 ? Hex(0xE8473C) : Hex(0x4FA8E8), 0.8);
        cairo_stroke(cr);
    }
    out.Png("Sprites/Level/MagnetPulse.png", img);
}

}  // namespace

void WriteBoosterArt(Output& out) {
    Slot(out);
    Badge(out);
    Needle(out);
    Dial(out);
    Pulse(out);
}

}  // namespace artgen
