/*
 * Mixes colours and draws soft shapes on a cairo context, with y growing downwards. RoundedRect,
 * Ellipse and Star append a closed outline and leave it pending, so the caller fills it or hands
 * it to FillShaded, which uses it up. Glow, Cloud and RectShadow paint their own shapes; a path
 * left pending before Glow or RectShadow would be painted along with them.
 */
#include "tools/artgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Half-way down from white, Shade(white, -0.5) mixes towards {0.35, 0.3, 0.5} and gives {0.675,
// 0.65, 0.75}.
Rgb Shade(Rgb c, double amount) {
    if (amount >= 0) return Mix(c, Rgb{1, 1, 1}, amount);
    // Darken towards a deeper, slightly cooler version of the colour rather than grey.
    Rgb deep{c.r * 0.35, c.g * 0.3, c.b * 0.45 + 0.05};
    return Mix(c, deep, -amount);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this drops just the local one.
    cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the corner at half the shorter side: a 100 by 20 box with radius 30 gets 10 and round
    // ends.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Points are transformed as they are added, so restoring here keeps the ellipse but lets a
    // later stroke have an even width.
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Five points give ten corners 36 degrees apart, tips on even i, the first straight up
        // when turn is 0.
        const double a = turn + M_PI * i / points - M_PI / 2;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void FillShaded(cairo_t* cr, Rgb base, double y0, double y1, double rim, double light) {
    SetVertical(cr, y0, y1, Shade(base, light), Shade(base, -light * 0.8));
    if (rim <= 0) {
        cairo_fill(cr);
        return;
    }
    // Keeps the path for the rim, which is centred on the edge and so reaches rim / 2 outside the
    // shape.
    cairo_fill_preserve(cr);
    SetColor(cr, Shade(base, -0.45));
    cairo_set_line_width(cr, rim);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Cloud(cairo_t* cr, double cx, double y, double w, Rgb c, double alpha) {
    const double u = w / 10;
    cairo_new_path(cr);
    RoundedRect(cr, cx - 5 * u, y - 2 * u, 10 * u, 2 * u, u);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 2.6 * u, y - 2 * u, 1.9 * u, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 0.2 * u, y - 2.6 * u, 2.6 * u, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + 3.0 * u, y - 1.8 * u, 1.7 * u, 0, 2 * M_PI);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_save(cr);
    // Clipping to the joined lobes and painting once keeps overlaps from doubling up when alpha is
    // below 1.
    cairo_clip(cr);
    SetVertical(cr, y - 5.2 * u, y, Shade(c, 0.3), Shade(c, -0.08), alpha);
    cairo_paint(cr);
    cairo_restore(cr);
}

void RectShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    const int layers = 8;
    // Largest first, so layers pile up towards the middle: alpha 0.4 gives eight coats of 0.05,
    // about 0.34 where all overlap.
    for (int i = layers; i >= 1; --i) {
        const double g = spread * i / layers;
        RoundedRect(cr, x - g, y - g, w + 2 * g, h + 2 * g, radius + g);
        cairo_set_source_rgba(cr, 0.12, 0.08, 0.2, alpha / layers);
        cairo_fill(cr);
    }
}

}  // namespace artgen
