/*
 * Paints the two wheel discs and the pointer with cairo and hands each finished image to Output as
 * a PNG. WriteWheelArt picks the colours; Disc runs once per palette and layers rim, segments,
 * sheen, studs and hub from back to front, so later shapes cover the edges of earlier ones. Each
 * picture has its own Image, so no drawing state passes from one to the next.
 */
#include "tools/artgen/WheelArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr int kDisc = 720;  // pixels

// Eight segments with their edges at every 45 degrees from the top, so that segment i's middle lies
// 45 i + 22.5 degrees clockwise from it; a studded rim and a hub.
void Disc(Output& out, const std::string& path, const Rgb (&segments)[8], Rgb rim, Rgb studs) {
    Image img(kDisc, kDisc);
    cairo_t* cr = img.cr();
    // With kDisc at 720 the centre is 360, the rim's outer radius 354 and the segments' radius
    // 310, leaving a 44 pixel band for the studs.
    const double c = kDisc / 2.0, outer = c - 6, inner = outer - 44;
    Glow(cr, c, c + 10, outer, outer, Hex(0x000000), 0.25);
    cairo_arc(cr, c, c, outer, 0, 2 * M_PI);
    FillShaded(cr, rim, c - outer, c + outer, 3, 0.3);
    for (int i = 0; i < 8; ++i) {
        // Cairo's angles start at the right and grow clockwise, so -90 degrees is the top: segment
        // 0 runs from -90 to -45 degrees.
        const double a0 = -M_PI / 2 + M_PI * i / 4, a1 = a0 + M_PI / 4;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, inner, a0, a1);
        cairo_close_path(cr);
        SetVertical(cr, c - inner, c + inner, Shade(segments[i], 0.15), Shade(segments[i], -0.1));
        // Keeps the path, so the stroke below outlines the same segment.
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xFFF6E0));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_pattern_t* sheen = cairo_pattern_create_radial(c - 90, c - 120, 10, c, c, inner);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
    cairo_arc(cr, c, c, inner, 0, 2 * M_PI);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);
    for (int i = 0; i < 16; ++i) {
        // Studs stand 22.5 degrees apart at radius 332, the middle of the rim band; even ones fall
        // on segment edges.
        const double a = M_PI * i / 8 - M_PI / 2, r = (outer + inner) / 2;
        Glow(cr, c + r * std::cos(a), c + r * std::sin(a), 16, 16, studs, 0.6);
        cairo_arc(cr, c + r * std::cos(a), c + r * std::sin(a), 8, 0, 2 * M_PI);
        SetColor(cr, Shade(studs, 0.5));
        cairo_fill(cr);
    }
    cairo_arc(cr, c, c, 62, 0, 2 * M_PI);
    FillShaded(cr, rim, c - 62, c + 62, 3, 0.4);
    cairo_arc(cr, c, c, 34, 0, 2 * M_PI);
    FillShaded(cr, Shade(rim, 0.3), c - 34, c + 34, 2, 0.4);
    out.Png(path, img);
}

// A red drop pointing down, its tip at the bottom middle.
void Pointer(Output& out) {
    Image img(120, 160);
    cairo_t* cr = img.cr();
    cairo_move_to(cr, 60, 154);
    cairo_curve_to(cr, 30, 110, 8, 80, 8, 56);
    // Runs over the top from (8, 56) to (112, 56), where the two side curves join it.
    cairo_arc(cr, 60, 56, 52, M_PI, 2 * M_PI);
    cairo_curve_to(cr, 112, 80, 90, 110, 60, 154);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xE8544A), 4, 154, 4, 0.3);
    cairo_arc(cr, 60, 56, 20, 0, 2 * M_PI);
    FillShaded(cr, Hex(0xFFD166), 36, 76, 2, 0.4);
    out.Png("Sprites/Daily/WheelPointer.png", img);
}

}  // namespace

void WriteWheelArt(Output& out) {
    const Rgb normal[8] = {Hex(0xF0645A), Hex(0xFFD166), Hex(0x5DADE2), Hex(0x7BD389),
                           Hex(0xB48EDB), Hex(0xFFA45B), Hex(0x4FC3C7), Hex(0xF783AC)};
    const Rgb vip[8] = {Hex(0x6C3FB5), Hex(0xE9B949), Hex(0x8E5FD0), Hex(0xF2D27A),
                        Hex(0x5A2E9E), Hex(0xE0A93B), Hex(0x7B4CC4), Hex(0xF5DC8E)};
    Disc(out, "Sprites/Daily/WheelNormal.png", normal, Hex(0xE9A23B), Hex(0xFFF3C4));
    Disc(out, "Sprites/Daily/WheelVip.png", vip, Hex(0x3B2466), Hex(0xFFE08A));
    Pointer(out);
}

}  // namespace artgen
