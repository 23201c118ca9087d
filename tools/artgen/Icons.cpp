/*
 * Draws a set of icons as cairo vector shapes, each at a given centre and size. Except for the
 * sparkle, a drawing opens with Box, which saves the cairo state and maps a 100-unit square onto
 * the requested size, and ends with the matching cairo_restore. Shapes are painted from back to
 * front, so the order of the blocks decides what covers what. Y grows downwards and angles grow
 * clockwise, so M_PI is left and 1.5 * M_PI is up.
 */
#include "tools/artgen/Icons.h"

#include <cmath>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

// Several icons derive lighter and darker tones from these with Shade, so changing one recolours
// more than one drawing.
constexpr Rgb kGold = Hex(0xF5C244);
constexpr Rgb kBrass = Hex(0xE3A53A);
constexpr Rgb kWood = Hex(0xB9703D);
constexpr Rgb kDarkWood = Hex(0x7A4527);

// Every drawing works in a 100 x 100 box centred on the origin.
void Box(cairo_t* cr, double cx, double cy, double size) {
    // This save stays open on return: the caller must end with cairo_restore, or the scale leaks
    // into whatever is drawn next. Line widths scale too, so at size 50 a width of 4 becomes 2
    // pixels.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// The radius r runs along the middle of the band: r 29 and width 9 cover 24.5 to 33.5. The inner
// circle runs the opposite way, which leaves a hole under cairo's default winding rule, and the
// new sub-path keeps a line from joining the two circles.
void Ring(cairo_t* cr, double cx, double cy, double r, double width, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + width / 2, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r - width / 2, 2 * M_PI, 0);
    FillShaded(cr, c, cy - r - width, cy + r + width, 0, 0.3);
}

// Strokes a white arc as a highlight. Callers pass angles between M_PI and 1.55 * M_PI, which puts
// the light mostly at the upper left on each icon.
void Shine(cairo_t* cr, double cx, double cy, double r, double from, double to, double width, double alpha) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, from, to);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

void DrawMagnifier(cairo_t* cr, double cx, double cy, double size) {
    Box(cr, cx, cy, size);
    // Handle first, so the rim covers its end.
    cairo_move_to(cr, 8, 8);
    cairo_line_to(cr, 38, 38);
    // The dark stroke is 17 wide and the wood over it 12, so 2.5 units show on each side as an
    // outline.
    cairo_set_line_width(cr, 17);
    SetColor(cr, Shade(kDarkWood, -0.2));
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 14);
    cairo_line_to(cr, 37, 37);
    cairo_set_line_width(cr, 12);
    SetVertical(cr, 10, 40, Shade(kWood, 0.15), kDarkWood);
    cairo_stroke(cr);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 15, 15);
    cairo_set_line_width(cr, 15);
    SetColor(cr, kBrass);
    cairo_stroke(cr);
    // Glass.
    cairo_pattern_t* glass = cairo_pattern_create_radial(-16, -16, 2, -10, -10, 28);
    // The inner circle sits up and left of the glass's centre, which moves the bright spot that
    // way.
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.93, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.58, 0.82, 0.94);
    // Radius 27 reaches beneath the rim, whose inner edge is at 24.5, so no gap shows between
    // them.
    cairo_arc(cr, -10, -10, 27, 0, 2 * M_PI);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    Shine(cr, -10, -10, 19, M_PI * 1.05, M_PI * 1.45, 5, 0.85);
    Ring(cr, -10, -10, 29, 9, kGold);
    cairo_restore(cr);
}

// The needle angle is in radians: 0 points the red half up and positive values turn it clockwise.
// Only the needle turns; the dial and its letter stay upright. Without a letter font the N is
// simply left out.
void DrawCompass(cairo_t* cr, Glyphs& glyphs, double cx, double cy, double size, double needle) {
    Box(cr, cx, cy, size);
    // Bail ring at the top, then the case.
    Ring(cr, 0, -45, 6, 4, kBrass);
    cairo_arc(cr, 0, 3, 45, 0, 2 * M_PI);
    FillShaded(cr, kGold, -42, 48, 0, 0.3);
    cairo_arc(cr, 0, 3, 37, 0, 2 * M_PI);
    SetVertical(cr, -34, 40, Hex(0xFFFDF4), Hex(0xF3E6C8));
    cairo_fill(cr);
    cairo_arc(cr, 0, 3, 37, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Shade(kBrass, -0.3));
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = M_PI * i / 8;
        // Sixteen ticks stand 22.5 degrees apart. Multiples of 4 are the main directions and start
        // at 22, other even ones at 28, odd ones at 31, and they all end at 34.
        const double r0 = i % 4 == 0 ? 22 : (i % 2 == 0 ? 28 : 31), r1 = 34;
        // Sine for x and minus cosine for y make angle 0 point up. For i = 4 the angle is a
        // quarter turn and the tick runs from (22, 3) to (34, 3), to the right of the dial's
        // centre.
        cairo_move_to(cr, r0 * std::sin(a), 3 - r0 * std::cos(a));
        cairo_line_to(cr, r1 * std::sin(a), 3 - r1 * std::cos(a));
        cairo_set_line_width(cr, i % 4 == 0 ? 2.2 : 1.4);
        SetColor(cr, Hex(0x9C7A52));
        cairo_stroke(cr);
    }
    glyphs.Text(cr, "N", 0, -21, 13, Hex(0xC9453E));
    // Needle: red north half, pale south half, each split light and shade along its length.
    cairo_save(cr);
    // Moving the origin to the dial's centre before rotating makes the needle turn about its own
    // pivot. The inner save and restore keep that rotation away from the hub and the shine.
    cairo_translate(cr, 0, 3);
    cairo_rotate(cr, needle);
    const Rgb halves[2] = {Hex(0xE8544A), Hex(0xDCE3EE)};
    for (int h = 0; h < 2; ++h) {
        const double tip = h == 0 ? -29 : 29;
        for (int side = 0; side < 2; ++side) {
            const double w = side == 0 ? -7 : 7;
            // Each half is two triangles that share the centre line, 7 units wide on either side.
            cairo_move_to(cr, 0, tip);
            cairo_line_to(cr, w, 0);
            cairo_line_to(cr, 0, 0);
            cairo_close_path(cr);
            SetColor(cr, side == 0 ? Shade(halves[h], 0.15) : Shade(halves[h], -0.12));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    cairo_arc(cr, 0, 3, 5, 0, 2 * M_PI);
    FillShaded(cr, kBrass, -2, 8, 0, 0.3);
    Shine(cr, 0, 3, 41, M_PI * 1.1, M_PI * 1.4, 3, 0.7);
    cairo_restore(cr);
}

// The flame value drives both the strength of the outer glow and the height of the flame. At 0 the
// glow's alpha is 0.45 and the flame 15 units tall; at 1 they are 0.65 and 18.
void DrawLantern(cairo_t* cr, double cx, double cy, double size, double flame) {
    const Rgb metal = Hex(0x5B6B86);
    // The shift of half the size puts y 0 at the lower edge of the square and y -100 at its upper
    // edge, which is why the lantern is drawn with negative y. For cy 200 and size 100, the top of
    // the handle lands at y 150.
    Box(cr, cx, cy + size / 2, size);  // origin at the handle's top
    Glow(cr, 0, -45, 50, 50, Hex(0xFFC94A), 0.45 + 0.2 * flame);
    // Handle loop.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -84, 11, M_PI, 2 * M_PI);
    cairo_set_line_width(cr, 4.5);
    SetColor(cr, Shade(metal, -0.2));
    cairo_stroke(cr);
    // The short link starts where the loop ends: its centre at -84 less the radius 11 gives -95.
    cairo_move_to(cr, 0, -100);
    cairo_line_to(cr, 0, -95);
    cairo_stroke(cr);
    // Roof.
    cairo_move_to(cr, -10, -86);
    cairo_line_to(cr, 10, -86);
    cairo_line_to(cr, 24, -72);
    cairo_line_to(cr, -24, -72);
    cairo_close_path(cr);
    FillShaded(cr, metal, -86, -72, 0, 0.25);
    RoundedRect(cr, -27, -74, 54, 6, 3);
    FillShaded(cr, metal, -74, -68, 0, 0.25);
    // Glass with warm light, the flame in it.
    RoundedRect(cr, -20, -68, 40, 46, 6);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, -42, 3, 0, -44, 30);
    cairo_pattern_add_color_stop_rgb(light, 0, 1.0, 0.9, 0.55);
    cairo_pattern_add_color_stop_rgb(light, 1, 0.93, 0.55, 0.2);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    const double fh = 15 + 3 * flame;
    // Two mirrored curves rise from the fixed foot at y -32 to the tip, so only the tip moves with
    // the flame: to y -55 at 0 and to y -58 at 1.
    cairo_move_to(cr, 0, -40 - fh);
    cairo_curve_to(cr, 7, -44, 7, -34, 0, -32);
    cairo_curve_to(cr, -7, -34, -7, -44, 0, -40 - fh);
    SetVertical(cr, -40 - fh, -32, Hex(0xFFFFF0), Hex(0xFFD45C));
    cairo_fill(cr);
    Glow(cr, 0, -40, 14, 16, Hex(0xFFFFE0), 0.5);
    for (double x : {-20.0, 0.0, 20.0}) {
        cairo_move_to(cr, x, -68);
        cairo_line_to(cr, x, -22);
        // The middle bar stands in front of the flame, so it is thinner and partly transparent.
        cairo_set_line_width(cr, x == 0 ? 2.5 : 4.5);
        SetColor(cr, Shade(metal, -0.15), x == 0 ? 0.6 : 1.0);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -14, -64);
    cairo_line_to(cr, -14, -30);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Base.
    RoundedRect(cr, -27, -24, 54, 8, 3);
    FillShaded(cr, metal, -24, -16, 0, 0.25);
    cairo_move_to(cr, -18, -16);
    cairo_line_to(cr, 18, -16);
    cairo_line_to(cr, 12, -9);
    cairo_line_to(cr, -12, -9);
    cairo_close_path(cr);
    FillShaded(cr, metal, -16, -9, 0, 0.2);
    cairo_restore(cr);
}

// The turn value squashes the key vertically to suggest it spinning about its shaft: 1 is the full
// front, 0 edge-on and -1 the full back.
void DrawKey(cairo_t* cr, double cx, double cy, double size, double turn) {
    Box(cr, cx, cy, size);
    // Its back shows mirrored (teeth up); edge-on it keeps some thickness.
    cairo_scale(cr, 1, (turn < 0 ? -1 : 1) * std::max(0.12, std::fabs(turn)));
    const Rgb gold = turn < 0 ? Shade(kGold, -0.15) : kGold;
    cairo_new_path(cr);
    // Bow with its hole, then the shaft and teeth as one outline.
    cairo_arc(cr, -27, 0, 21, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Running against the outer circle leaves the hole open, as in Ring.
    cairo_arc_negative(cr, -27, 0, 8.5, 2 * M_PI, 0);
    cairo_close_path(cr);
    FillShaded(cr, gold, -21, 21, 3, 0.3);
    // The bow's right edge is at -27 + 21 = -6, so a shaft starting at -9 overlaps it by 3 units.
    cairo_move_to(cr, -9, -6.5);
    cairo_line_to(cr, 47, -6.5);
    cairo_line_to(cr, 47, 15);
    cairo_line_to(cr, 40, 15);
    cairo_line_to(cr, 40, 6.5);
    cairo_line_to(cr, 36, 6.5);
    cairo_line_to(cr, 36, 19);
    cairo_line_to(cr, 28, 19);
    cairo_line_to(cr, 28, 6.5);
    cairo_line_to(cr, -9, 6.5);
    cairo_close_path(cr);
    FillShaded(cr, gold, -6.5, 19, 3, 0.3);
    // Repaint the bow's right edge over the shaft's start so they read as one piece.
    cairo_arc(cr, -27, 0, 19.5, -0.45, 0.45);
    cairo_set_line_width(cr, 3.2);
    SetColor(cr, Shade(gold, 0.08));
    cairo_stroke(cr);
    // The highlights fade as the key turns and vanish when it is edge-on.
    Shine(cr, -27, 0, 14.5, M_PI * 1.05, M_PI * 1.55, 3, 0.7 * std::fabs(turn));
    cairo_move_to(cr, -3, -2.5);
    cairo_line_to(cr, 42, -2.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55 * std::fabs(turn));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The body spans y -8 to 40 and the lid ends at -6, so they overlap a little; the gold trim from
// -10 to -3 then hides the seam.
void DrawChest(cairo_t* cr, double cx, double cy, double size) {
    Box(cr, cx, cy, size);
    Glow(cr, 0, 40, 46, 8, Hex(0x3A2A40), 0.35);
    // Body.
    RoundedRect(cr, -42, -8, 84, 48, 6);
    FillShaded(cr, kWood, -8, 40, 3, 0.12);
    for (double y : {8.0, 24.0}) {
        cairo_move_to(cr, -40, y);
        cairo_line_to(cr, 40, y);
        SetColor(cr, Shade(kWood, -0.35), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // Domed lid.
    cairo_move_to(cr, -44, -6);
    cairo_line_to(cr, -44, -20);
    cairo_curve_to(cr, -44, -44, 44, -44, 44, -20);
    cairo_line_to(cr, 44, -6);
    cairo_close_path(cr);
    FillShaded(cr, Shade(kWood, 0.05), -40, -6, 3, 0.2);
    // Gold bands and trim.
    for (double x : {-30.0, 30.0}) {
        // With x at 30 either way, the top drops by 3.6 to follow the falling curve of the lid,
        // and the height shrinks by the same amount, so the band still ends at the body's foot at
        // y 40.
        RoundedRect(cr, x - 5, -36 + std::fabs(x) * 0.12, 10, 76 - std::fabs(x) * 0.12, 2);
        FillShaded(cr, kGold, -36, 40, 2, 0.3);
    }
    RoundedRect(cr, -46, -10, 92, 7, 3);
    FillShaded(cr, kGold, -10, -3, 2, 0.3);
    // Lock plate with keyhole.
    RoundedRect(cr, -10, -12, 20, 24, 4);
    FillShaded(cr, kGold, -12, 12, 2, 0.35);
    // Circle and slot go into one path and run the same way round, so their overlap stays filled.
    cairo_arc(cr, 0, -2, 3.2, 0, 2 * M_PI);
    cairo_move_to(cr, -2, 0);
    cairo_line_to(cr, 2, 0);
    cairo_line_to(cr, 3, 7);
    cairo_line_to(cr, -3, 7);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x4A2C1C));
    cairo_fill(cr);
    cairo_move_to(cr, -36, -26);
    cairo_curve_to(cr, -30, -34, -20, -37, -8, -38);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Rotation is in radians, clockwise. It moves the segments and the studs, while the stand, sheen,
// hub and pointer stay put.
void DrawWheel(cairo_t* cr, double cx, double cy, double size, double rotation) {
    const Rgb segments[8] = {Hex(0xF0645A), Hex(0xFFD166), Hex(0x5DADE2), Hex(0x7BD389),
                             Hex(0xB48EDB), Hex(0xFFA45B), Hex(0x4FC3C7), Hex(0xF783AC)};
    Box(cr, cx, cy, size);
    // Stand.
    cairo_move_to(cr, -6, 4);
    cairo_line_to(cr, 6, 4);
    cairo_line_to(cr, 20, 48);
    cairo_line_to(cr, -20, 48);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x8E5FB8), 4, 48, 0, 0.2);
    cairo_arc(cr, 0, 0, 43, 0, 2 * M_PI);
    FillShaded(cr, kGold, -43, 43, 0, 0.3);
    for (int i = 0; i < 8; ++i) {
        // Subtracting a quarter turn starts segment 0 at the top. At rotation 0 the pointer stands
        // on the line between segments 7 and 0; at M_PI / 8 it points to the middle of segment 7.
        const double a0 = rotation + M_PI * i / 4 - M_PI / 2, a1 = a0 + M_PI / 4;
        cairo_move_to(cr, 0, 0);
        cairo_arc(cr, 0, 0, 36, a0, a1);
        cairo_close_path(cr);
        SetColor(cr, segments[i]);
        // The path is kept so that the same wedge can be outlined next.
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xFFF6E0));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    cairo_pattern_t* sheen = cairo_pattern_create_radial(-10, -14, 2, 0, 0, 38);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    for (int i = 0; i < 8; ++i) {
        // The same angle as a segment's start puts a stud at each dividing line; radius 39.5 is
        // midway across the gold rim, between 36 and 43.
        const double a = rotation + M_PI * i / 4 - M_PI / 2;
        cairo_arc(cr, 39.5 * std::cos(a), 39.5 * std::sin(a), 2.4, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFFBE8));
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
    FillShaded(cr, kGold, -8, 8, 2, 0.35);
    // Pointer at the top.
    cairo_move_to(cr, -8, -48);
    cairo_line_to(cr, 8, -48);
    cairo_line_to(cr, 0, -32);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE8544A), -48, -32, 2, 0.25);
    cairo_restore(cr);
}

// The lid is 6 units wider than the box on each side and overlaps its top by 2. The ribbon is
// painted after both, so it crosses them without a break.
void DrawGift(cairo_t* cr, double cx, double cy, double size) {
    const Rgb box = Hex(0x9B6BD6), ribbon = Hex(0xFFD15C);
    Box(cr, cx, cy, size);
    Glow(cr, 0, 44, 44, 7, Hex(0x3A2A40), 0.35);
    RoundedRect(cr, -36, -10, 72, 54, 5);
    FillShaded(cr, box, -10, 44, 3, 0.15);
    RoundedRect(cr, -42, -24, 84, 16, 5);
    FillShaded(cr, Shade(box, 0.08), -24, -8, 3, 0.2);
    RoundedRect(cr, -7, -24, 14, 68, 2);
    FillShaded(cr, ribbon, -24, 44, 2, 0.25);
    // Bow: two loops and a knot.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, -24);
        cairo_curve_to(cr, side * 10, -48, side * 36, -46, side * 30, -30);
        cairo_curve_to(cr, side * 26, -22, side * 10, -22, 0, -24);
        FillShaded(cr, ribbon, -46, -22, 2, 0.25);
        cairo_move_to(cr, side * 5, -24);
        cairo_curve_to(cr, side * 16, -36, side * 24, -36, side * 24, -30);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    Ellipse(cr, 0, -25, 7, 6);
    FillShaded(cr, Shade(ribbon, -0.05), -31, -19, 2, 0.3);
    cairo_move_to(cr, -30, -4);
    cairo_line_to(cr, -30, 36);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double size) {
    Box(cr, cx, cy, size);
    // This darker disc lies 2 units lower than the gold one, so a thin crescent remains visible
    // below as the coin's edge.
    cairo_arc(cr, 0, 2, 46, 0, 2 * M_PI);
    SetColor(cr, Hex(0xC98A1E));
    cairo_fill(cr);
    cairo_arc(cr, 0, 0, 46, 0, 2 * M_PI);
    FillShaded(cr, kGold, -46, 46, 0, 0.3);
    cairo_arc(cr, 0, 0, 36, 0, 2 * M_PI);
    SetVertical(cr, -36, 36, Hex(0xF2B431), Hex(0xFFD762));
    cairo_fill(cr);
    // The first star is a darker copy moved by (1, 2), which shows past the bright one as its
    // shadow.
    Star(cr, 1, 3, 24, 10.5, 5);
    SetColor(cr, Hex(0xC98A1E));
    cairo_fill(cr);
    Star(cr, 0, 1, 24, 10.5, 5);
    SetVertical(cr, -24, 24, Hex(0xFFF3B8), Hex(0xFFD24D));
    cairo_fill(cr);
    Shine(cr, 0, 0, 41, M_PI * 1.08, M_PI * 1.42, 4, 0.8);
    cairo_restore(cr);
}

// Works directly in the caller's coordinates without Box or a save, so the star's colour is still
// the current source on return. The halo gets half the star's alpha, and both fade out together as
// alpha goes to 0.
void DrawSparkle(cairo_t* cr, double cx, double cy, double size, double alpha) {
    Glow(cr, cx, cy, size * 0.5, size * 0.5, Hex(0xFFF4B0), 0.5 * alpha);
    Star(cr, cx, cy, size * 0.5, size * 0.1, 4);
    cairo_set_source_rgba(cr, 1, 0.99, 0.9, alpha);
    cairo_fill(cr);
}

}  // namespace artgen
