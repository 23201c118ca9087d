/*
 * Draws one map's picture, centred and shrunk, through a circular clip, then strokes a cream ring
 * over the cut edge and hands the image to Output.
 */
#include "tools/artgen/MapCircleArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {
constexpr double kSize = 320, kRim = 10;  // pixels
}  // namespace

void WriteMapCircle(Output& out, const Image& mapPicture, int map) {
    Image img(static_cast<int>(kSize), static_cast<int>(kSize));
    cairo_t* cr = img.cr();
    // A stroke straddles its path, so r = 160 - 5 = 155 puts the ring's outer edge at 160, on the
    // image border.
    const double c = kSize / 2, r = c - kRim / 2;
    // The middle of the map, its shorter side filling the circle.
    const double scale = 2 * r / std::min(mapPicture.width(), mapPicture.height());
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, mapPicture.surface(), -mapPicture.width() / 2.0, -mapPicture.height() / 2.0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    // Drops the clip and the scale; under them the ring would lose its outer half and shrink with
    // the map.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, kRim);
    SetColor(cr, Hex(0xFFF6E0));
    cairo_stroke(cr);
    out.Png("Sprites/UI/MapCircle" + std::to_string(map) + ".png", img);
}

}  // namespace artgen
