#pragma once
// Objects drawn in vector form, each centred on (cx, cy) and fitting a size x size box.
#include <cairo.h>

namespace artgen {

class Glyphs;

void DrawMagnifier(cairo_t* cr, double cx, double cy, double size);
// needle: radians clockwise from north.
void DrawCompass(cairo_t* cr, Glyphs& glyphs, double cx, double cy, double size, double needle);
// The handle's top is at cy - size / 2, so swinging turns about it. flame: 0..1 flicker.
void DrawLantern(cairo_t* cr, double cx, double cy, double size, double flame);
// A key lying along x; turn scales it about its shaft (1 flat-on, 0 edge-on, negative its back).
void DrawKey(cairo_t* cr, double cx, double cy, double size, double turn = 1);
void DrawChest(cairo_t* cr, double cx, double cy, double size);
// rotation: radians of the wheel under its fixed pointer.
void DrawWheel(cairo_t* cr, double cx, double cy, double size, double rotation = 0);
void DrawGift(cairo_t* cr, double cx, double cy, double size);
void DrawCoin(cairo_t* cr, double cx, double cy, double size);
// A sparkle: a four-pointed star with a soft glow.
void DrawSparkle(cairo_t* cr, double cx, double cy, double size, double alpha);

}  // namespace artgen
