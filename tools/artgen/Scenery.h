#pragma once
// Pieces the loading scenes share: sky, ridges, sun, trees, houses and windows, palms.
#include <cairo.h>

#include "engine/runtime/Random.h"
#include "tools/artgen/Paint.h"

namespace artgen {

constexpr int kSceneWidth = 1080, kSceneHeight = 1920;  // px, portrait

double Rand(engine::RandomSource& rng, double lo, double hi);

// Three stops down the picture: top at 0, middle at yMid, bottom from yEnd on.
void Sky(cairo_t* cr, Rgb top, Rgb mid, double yMid, Rgb bottom, double yEnd);
// A rolling ridge across the picture, filled down to yBottom: y = base - a1 sin(..f1..) - a2 sin(..f2..),
// f in waves per picture width, p a phase in radians.
void Ridge(cairo_t* cr, double base, double a1, double f1, double p1, double a2, double f2, double p2,
           double yBottom, Rgb top, Rgb bottom);
void Sun(cairo_t* cr, double cx, double cy, double r, Rgb c);
void RoundTree(cairo_t* cr, double x, double ground, double h, Rgb leaves);
// A palm of height h; lean moves its crown sideways by lean * h.
void Palm(cairo_t* cr, double x, double ground, double h, double lean);

struct Window {
    Rgb glass, frame;
    bool shutters;
    Rgb shutter;
};
void DrawWindow(cairo_t* cr, double x, double y, double w, double h, const Window& win);

struct House {
    double x, w, h;  // left edge, wall width and height (px)
    Rgb wall, roof;
    int floors, columns;
};
// A gabled house standing on ground; skew (radians) leans it. Each window is lit with chance litShare.
void DrawHouse(cairo_t* cr, const House& hs, double ground, const Window& win, Rgb door, double skew,
               engine::RandomSource& rng, double litShare = 1.0);

}  // namespace artgen
