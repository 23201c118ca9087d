#pragma once
// Colours and the few shapes every picture is built from: rounded, softly shaded, no hard black lines.
#include <cairo.h>

#include <cstdint>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb Hex(uint32_t rgb) {
    return {double((rgb >> 16) & 0xFF) / 255.0, double((rgb >> 8) & 0xFF) / 255.0,
            double(rgb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
// amount > 0 towards white, < 0 towards a deep shade of the same hue.
Rgb Shade(Rgb c, double amount);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Source: a vertical linear gradient from top (at y0) to bottom (at y1).
void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

// Fills the current path with a top-lit gradient of base and strokes a soft darker rim (rim 0: none).
void FillShaded(cairo_t* cr, Rgb base, double y0, double y1, double rim, double light = 0.18);
// A radial glow or soft shadow: alpha at the centre fading to nothing at the edge.
void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha);
// A fluffy cloud of overlapping circles, w wide, its flat base at y.
void Cloud(cairo_t* cr, double cx, double y, double w, Rgb c, double alpha = 1.0);
// A soft drop shadow under a rounded rectangle: layered, growing, fading rectangles.
void RectShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha);

}  // namespace artgen
