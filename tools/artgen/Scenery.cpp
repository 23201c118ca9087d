/*
 * Paints pieces of scenery straight onto a cairo context, in pixels with y growing downwards, so
 * heights are subtracted from a ground line. Later fills cover earlier ones, which fixes the order
 * of steps inside each piece; Sky covers the whole surface and has to come before the rest.
 * DrawHouse works in its own shifted, tilted frame and calls DrawWindow inside it. It draws from
 * the caller's generator, so the order of calls decides which windows are lit.
 */
#include "tools/artgen/Scenery.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr double kTau = 2 * M_PI;
}  // namespace

double Rand(engine::RandomSource& rng, double lo, double hi) {
    return rng.Range(float(lo), float(hi));
}

void Sky(cairo_t* cr, Rgb top, Rgb mid, double yMid, Rgb bottom, double yEnd) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, yEnd);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    // Stops are fractions of the gradient: yMid 960 with yEnd 1920 sits at 0.5. yEnd must not be
    // 0, and yMid belongs between 0 and yEnd.
    cairo_pattern_add_color_stop_rgb(p, yMid / yEnd, mid.r, mid.g, mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void Ridge(cairo_t* cr, double base, double a1, double f1, double p1, double a2, double f2, double p2,
           double yBottom, Rgb top, Rgb bottom) {
    cairo_move_to(cr, -10, yBottom);
    double highest = base;
    // Runs past both sides so the closing edges stay out of view; steps of 8 from -10 end at 1086,
    // still beyond the 1080 px width.
    for (int x = -10; x <= kSceneWidth + 10; x += 8) {
        const double y = base - a1 * std::sin(kTau * f1 * x / kSceneWidth + p1) -
                         a2 * std::sin(kTau * f2 * x / kSceneWidth + p2);
        // The smallest y is the crest, where the gradient has to start for the top colour to show
        // there.
        highest = std::min(highest, y);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kSceneWidth + 10, yBottom);
    cairo_close_path(cr);
    SetVertical(cr, highest, yBottom, top, bottom);
    cairo_fill(cr);
}

void Sun(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // The glow goes down first so that the disc covers its bright centre.
    Glow(cr, cx, cy, r * 3.2, r * 3.2, Shade(c, 0.5), 0.55);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    SetVertical(cr, cy - r, cy + r, Shade(c, 0.45), c);
    cairo_fill(cr);
}

void RoundTree(cairo_t* cr, double x, double ground, double h, Rgb leaves) {
    RoundedRect(cr, x - h * 0.05, ground - h * 0.5, h * 0.1, h * 0.5, h * 0.03);
    SetColor(cr, Hex(0x8A5A3C));
    cairo_fill(cr);
    // The crown's top is at 0.98 h and its lobes reach down to 0.38 h, so the trunk's upper end at
    // 0.5 h is hidden in the leaves.
    const double cy = ground - h * 0.68, r = h * 0.3;
    cairo_arc(cr, x, cy, r, 0, kTau);
    // Starts a separate circle; without it cairo would join the two arcs with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - r * 0.6, cy + r * 0.35, r * 0.65, 0, kTau);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + r * 0.6, cy + r * 0.3, r * 0.7, 0, kTau);
    SetVertical(cr, cy - r, cy + r, Shade(leaves, 0.18), Shade(leaves, -0.15));
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, cy - r * 0.35, r * 0.3, 0, kTau);
    SetColor(cr, Shade(leaves, 0.3), 0.5);
    cairo_fill(cr);
}

void DrawWindow(cairo_t* cr, double x, double y, double w, double h, const Window& win) {
    if (win.shutters) {
        // Shutters are painted before the frame, whose 4 px border then overlaps their inner
        // edges.
        for (double sx : {x - w * 0.42, x + w}) {
            RoundedRect(cr, sx, y, w * 0.42, h, 3);
            SetColor(cr, win.shutter);
            cairo_fill(cr);
        }
    }
    // The frame is a larger solid box; the glass painted over it leaves 4 px showing all round.
    RoundedRect(cr, x - 4, y - 4, w + 8, h + 8, 6);
    SetColor(cr, win.frame);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, 4);
    SetVertical(cr, y, y + h, Shade(win.glass, 0.25), win.glass);
    cairo_fill(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.45);
    cairo_line_to(cr, x + w, y + h * 0.45);
    SetColor(cr, win.frame);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawHouse(cairo_t* cr, const House& hs, double ground, const Window& win, Rgb door, double skew,
               engine::RandomSource& rng, double litShare) {
    cairo_save(cr);
    // Puts the origin at the middle of the wall's foot, so skew tilts the house about the ground
    // and everything above has a negative y.
    cairo_translate(cr, hs.x + hs.w / 2, ground);
    cairo_rotate(cr, skew);
    const double l = -hs.w / 2, top = -hs.h, roofH = hs.w * 0.55;
    // Chimney behind the roof.
    RoundedRect(cr, l + hs.w * 0.68, top - roofH * 0.8, hs.w * 0.12, roofH * 0.7, 3);
    SetColor(cr, Shade(hs.roof, -0.2));
    cairo_fill(cr);
    RoundedRect(cr, l, top, hs.w, hs.h + 4, 6);
    SetVertical(cr, top, 0, Shade(hs.wall, 0.08), Shade(hs.wall, -0.1));
    cairo_fill(cr);
    // Roof: a gable with a soft overhang, lit on its left slope.
    cairo_move_to(cr, l - 16, top + 8);
    cairo_line_to(cr, 0, top - roofH);
    cairo_line_to(cr, -l + 16, top + 8);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, hs.roof);
    cairo_set_line_width(cr, 10);
    // The 10 px stroke in the roof's own colour rounds the gable's corners and grows it by 5 px;
    // preserving the path lets the fill below reuse it.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_move_to(cr, l - 16, top + 8);
    cairo_line_to(cr, 0, top - roofH);
    cairo_line_to(cr, 0, top + 8);
    cairo_close_path(cr);
    SetColor(cr, Shade(hs.roof, 0.15));
    cairo_fill(cr);
    cairo_arc(cr, 0, top - roofH * 0.45, hs.w * 0.07, 0, kTau);
    SetColor(cr, win.frame);
    cairo_fill(cr);
    cairo_arc(cr, 0, top - roofH * 0.45, hs.w * 0.05, 0, kTau);
    SetColor(cr, win.glass);
    cairo_fill(cr);
    // Windows, floor by floor; the door on the ground floor.
    const double floorH = hs.h / hs.floors;
    // Takes the tighter of column and floor space: a wall 330 wide with 3 columns gives 330 / 6.6
    // = 50, if floors are tall enough, and a window height of 67.5.
    const double ww = std::min(hs.w / (hs.columns * 2.2), floorH * 0.42), wh = ww * 1.35;
    // Integer division picks the middle of 3 columns (1), but the one right of centre for 4 (2).
    const int doorColumn = hs.columns / 2;
    for (int f = 0; f < hs.floors; ++f) {
        for (int c = 0; c < hs.columns; ++c) {
            const double cx = l + hs.w * (c + 0.5) / hs.columns;
            // Floors count from the top, so the last one stands on the ground.
            if (f == hs.floors - 1 && c == doorColumn) {
                const double dw = ww * 1.15, dh = floorH * 0.72;
                cairo_move_to(cr, cx - dw / 2, 0);
                cairo_line_to(cr, cx - dw / 2, -dh + dw / 2);
                // With y downwards, the sweep from pi to 2 pi goes over the top and makes an
                // arched door of total height dh.
                cairo_arc(cr, cx, -dh + dw / 2, dw / 2, M_PI, 2 * M_PI);
                cairo_line_to(cr, cx + dw / 2, 0);
                cairo_close_path(cr);
                SetVertical(cr, -dh, 0, Shade(door, 0.1), Shade(door, -0.15));
                cairo_fill(cr);
                cairo_arc(cr, cx + dw * 0.25, -dh * 0.45, 4, 0, kTau);
                SetColor(cr, Hex(0xF5C244));
                cairo_fill(cr);
                continue;
            }
            Window w = win;
            // The draw is made for each window whatever litShare is, but not for the door: 2
            // floors of 3 columns take 5 draws. A dark window swaps the glass on its copy, leaving
            // win unchanged for the next.
            if (Rand(rng, 0, 1) > litShare) w.glass = Shade(hs.wall, -0.45);
            DrawWindow(cr, cx - ww / 2, top + floorH * f + floorH * 0.28, ww, wh, w);
        }
    }
    cairo_restore(cr);
}

void Palm(cairo_t* cr, double x, double ground, double h, double lean) {
    const Rgb trunk = Hex(0xA8784E), leaf = Hex(0x5DB85A);
    const double tx = x + lean * h, ty = ground - h;
    for (int i = 0; i < 9; ++i) {
        const double t0 = i / 9.0, t1 = (i + 1) / 9.0;
        // The sideways shift grows with t squared, so the trunk leaves the ground upright and
        // bends near the crown: h 400 and lean 0.2 give 20 px half-way up and 80 at the top.
        auto px = [&](double t) { return x + lean * h * t * t; };
        cairo_move_to(cr, px(t0), ground - h * t0);
        cairo_line_to(cr, px(t1), ground - h * t1);
        SetColor(cr, i % 2 ? trunk : Shade(trunk, -0.12));
        cairo_set_line_width(cr, h * (0.085 - 0.03 * t0));
        // Round caps hide the joints between the nine tapering pieces. The cap style stays set on
        // the context after the call.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 7; ++i) {
        // Frond 3 points straight up and the others fan out by 0.5 radians each, to about 86
        // degrees either side.
        const double a = -M_PI / 2 + (i - 3) * 0.5;
        const double len = h * 0.55;
        // Flattens the fan and drops each tip by 0.35 len, so the middle tip ends 0.2 len above
        // the crown while the outer ones hang below it.
        const double ex = tx + len * std::cos(a) * 1.1, ey = ty + len * std::sin(a) * 0.55 + len * 0.35;
        const double mx = tx + len * 0.55 * std::cos(a), my = ty + len * 0.55 * std::sin(a) - len * 0.12;
        cairo_move_to(cr, tx, ty);
        // Goes out along the upper edge and returns along the lower one, closing a thin leaf.
        cairo_curve_to(cr, mx - 14, my - 10, ex, ey - 18, ex, ey);
        cairo_curve_to(cr, ex - 6, ey + 4, mx + 10, my + 18, tx, ty + 6);
        cairo_close_path(cr);
        SetColor(cr, i % 2 ? leaf : Shade(leaf, -0.15));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, tx - 8 + i * 9, ty + 8, 8, 0, kTau);
        SetColor(cr, Hex(0x8A5A3C));
        cairo_fill(cr);
    }
}

}  // namespace artgen
