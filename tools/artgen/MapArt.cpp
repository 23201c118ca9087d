/*
 * Paints each map as one large picture from its plan, cuts that picture into tiles, and writes the
 * JSON object tree and small sprites that move on top of it. WriteMapArt drives it per map: PlanOf
 * gives the layout, Paint draws it with cairo, WriteMapTiles cuts it, and MapTemplate turns the
 * same plan into vehicles, walkers, train, ducks, fish and animals. Picture and tree agree only
 * because both read one MapPlan. Objects refer to each other by path strings, so a name built in
 * one place must match the name used in another.
 */
#include "tools/artgen/MapArt.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/Random.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/MapCircleArt.h"
#include "tools/artgen/MapPlan.h"
#include "tools/artgen/MenuArt.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

using Json = nlohmann::ordered_json;
constexpr double kTau = 2 * M_PI;
// Whole pixels are needed for the image, so any fraction is cut off here. WriteMapTiles reads the
// size back from the image instead of using these constants.
constexpr int kPictureWidth = int(kMapWidth * kPixelsPerUnit),
              kPictureHeight = int(kMapHeight * kPixelsPerUnit);
// Plan boxes and points are in world units while cairo draws in pixels. Code below multiplies
// lengths by U and sends positions through PixelX and PixelY; bare numbers such as line widths and
// corner radii are already pixels.
constexpr double U = kPixelsPerUnit;  // px per world unit

// The values are filled by position in PaletteOf, so a colour added or moved here must be added or
// moved in each of its returns too, or colours of the same type silently swap roles.
struct Palette {
    Rgb ground, groundDark, road, roadEdge, water, waterLight, soil;
};

// Village shares the default branch, so a theme added without its own case is painted in village
// colours rather than returning nothing.
Palette PaletteOf(Theme t) {
    switch (t) {
        case Theme::Harbour:
            return {Hex(0xE3D3B0), Hex(0xD2BF98), Hex(0xA9A39A), Hex(0x8E877D),
                    Hex(0x3FA2D4), Hex(0x7CC8EC), Hex(0xC9A46A)};
        case Theme::Winter:
            return {Hex(0xEEF4FA), Hex(0xD9E5F0), Hex(0xB9C3CE), Hex(0x9AA6B3),
                    Hex(0x3D7FB0), Hex(0x79B2D9), Hex(0x9C7B63)};
        case Theme::Village:
        default:
            return {Hex(0x8CC65A), Hex(0x78B54C), Hex(0xE6D3A3), Hex(0xC9B27F),
                    Hex(0x4FA9DE), Hex(0x8FD0F0), Hex(0x8A5F3E)};
    }
}

// Emoji the picture scatters, by family: the hidden objects' kin plus a few kinds never hidden.
std::vector<std::string> ClutterOf(Family f) {
    // Starts from the emoji of the objects that can really be hidden, then adds extras that are
    // not objects to find. Heap picks from this list by random index, so it must not come back
    // empty for a family that has heaps.
    std::vector<std::string> out;
    for (const ItemKind* k : ItemsOf(f)) out.push_back(k->emoji);
    switch (f) {
        case Family::Fruit:
            for (const char* e : {"🍉", "🍍", "🥝", "🍈", "🥭"}) out.push_back(e);
            break;
        case Family::Vegetable:
            for (const char* e : {"🥬", "🧄", "🥒", "🫑"}) out.push_back(e);
            break;
        case Family::Tool:
            for (const char* e : {"🔩", "🪜", "🧰", "📎"}) out.push_back(e);
            break;
        case Family::Hat:
            for (const char* e : {"🎓", "👓", "🧦"}) out.push_back(e);
            break;
        case Family::Ball:
            for (const char* e : {"🥎", "🎱", "🏓", "🥏"}) out.push_back(e);
            break;
        case Family::Drink:
            for (const char* e : {"🍸", "🥃", "🍹", "🍼"}) out.push_back(e);
            break;
        case Family::Home:
            for (const char* e : {"📗", "📘", "👞", "🧸", "🖼"}) out.push_back(e);
            break;
        case Family::Beach:
            for (const char* e : {"🪸", "🦐", "🐙", "🏖"}) out.push_back(e);
            break;
        case Family::Winter:
            for (const char* e : {"❄", "🧦", "🎄", "⛷"}) out.push_back(e);
            break;
        case Family::Sweet:
            for (const char* e : {"🍫", "🥧", "🍮", "🎂"}) out.push_back(e);
            break;
        case Family::Count:
            break;
    }
    return out;
}

// World y grows upwards and pixel y downwards, so the box's upper edge y1 gives the top of the
// rectangle. The box is in world units, but the radius is in pixels and does not scale with U.
void Rect(cairo_t* cr, const Box& b, Rgb c, double radius = 0, double alpha = 1) {
    RoundedRect(cr, PixelX(b.x0), PixelY(b.y1), b.w() * U, b.h() * U, radius);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

// Soft blotches that break up a flat ground.
void Blotches(cairo_t* cr, engine::RandomSource& rng, const Box& b, Rgb c, int count, double alpha) {
    // Only the centre of a blotch is kept inside the box, so its ellipse can spill over the
    // border. Callers therefore end the box a little before an edge that should stay crisp, or
    // paint over the spill afterwards.
    for (int i = 0; i < count; ++i) {
        const double x = PixelX(Rand(rng, b.x0, b.x1)), y = PixelY(Rand(rng, b.y0, b.y1));
        Ellipse(cr, x, y, Rand(rng, 40, 140), Rand(rng, 20, 60));
        SetColor(cr, c, alpha);
        cairo_fill(cr);
    }
}

// Only lays down the path and leaves stroking to the caller. cairo_stroke clears the path, so each
// pass over the same road has to call this again.
void Polyline(cairo_t* cr, const std::vector<Point>& pts) {
    for (size_t i = 0; i < pts.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, PixelX(pts[i].x), PixelY(pts[i].y));
}

void Roads(cairo_t* cr, const MapPlan& plan, const Palette& p) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The wider pass draws the edges of all roads before the narrower pass lays any surface.
    // Finishing one road at a time would leave the edge lines of a later road running across an
    // earlier one at crossings. The extra 0.16 units show as a border of 0.08 on each side.
    for (double width : {plan.roadWidth + 0.16, plan.roadWidth}) {
        for (const auto& road : plan.roads) {
            Polyline(cr, road);
            SetColor(cr, width > plan.roadWidth ? p.roadEdge : p.road);
            cairo_set_line_width(cr, width * U);
            cairo_stroke(cr);
        }
    }
    if (plan.theme != Theme::Village) {  // lane marks on the paved roads
        const double dash[] = {60, 50};
        cairo_set_dash(cr, dash, 2, 0);
        for (const auto& road : plan.roads) {
            Polyline(cr, road);
            SetColor(cr, Hex(0xF4F1E6), 0.8);
            cairo_set_line_width(cr, 8);
            cairo_stroke(cr);
        }
        // The dash pattern stays in the cairo context until changed, so without this reset the
        // strokes drawn later, such as swing ropes and skate marks, would come out dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
}

void Rail(cairo_t* cr, const MapPlan& plan) {
    const double y = PixelY(plan.railY);
    // Built from back to front: a 68 px bed centred on railY, then sleepers every 44 px, then two
    // 6 px rails 16 px above and below the middle. The whole track runs straight across the
    // picture, and Paint draws it before the roads so that a road crossing it lies on top.
    cairo_rectangle(cr, 0, y - 34, kPictureWidth, 68);
    SetColor(cr, Hex(0xA89C8C));
    cairo_fill(cr);
    for (double x = 10; x < kPictureWidth; x += 44) {
        cairo_rectangle(cr, x, y - 28, 18, 56);
        SetColor(cr, Hex(0x7A5A3E));
        cairo_fill(cr);
    }
    for (double dy : {-16.0, 16.0}) {
        cairo_rectangle(cr, 0, y + dy - 3, kPictureWidth, 6);
        SetColor(cr, Hex(0x5E6670));
        cairo_fill(cr);
    }
}

void Water(cairo_t* cr, engine::RandomSource& rng, const Box& b, const Palette& p) {
    Rect(cr, b, p.water);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The number of waves follows the area so that a narrow river and a wide sea look equally
    // busy: a 10 by 5 box gets 60 waves. The insets below keep wave centres off the banks, which
    // needs a box wider than 0.4 and higher than 0.3 units.
    const int waves = int(b.w() * b.h() * 1.2);
    for (int i = 0; i < waves; ++i) {
        const double x = PixelX(Rand(rng, b.x0 + 0.2, b.x1 - 0.2)),
                     y = PixelY(Rand(rng, b.y0 + 0.15, b.y1 - 0.15));
        const double w = Rand(rng, 18, 40);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 8, x + w / 2, y - 8, x + w, y);
        SetColor(cr, p.waterLight, 0.7);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
}

void Flowers(cairo_t* cr, Glyphs& g, engine::RandomSource& rng, const Box& b, int count,
             std::initializer_list<const char*> kinds) {
    // Copied into a vector because an initializer_list has no index operator. The upper bound
    // given to Range is the size, so it is treated as exclusive, and the list must hold at least
    // one kind.
    std::vector<const char*> k(kinds);
    for (int i = 0; i < count; ++i)
        g.Emoji(cr, k[size_t(rng.Range(0, int(k.size())))], PixelX(Rand(rng, b.x0, b.x1)),
                PixelY(Rand(rng, b.y0, b.y1)), Rand(rng, 34, 50));
}

Window WindowFor(Theme t) {
    if (t == Theme::Winter) return {Hex(0xFFD97A), Hex(0xF4F1EA), true, Hex(0x7A4B3A)};
    if (t == Theme::Harbour) return {Hex(0x9ED8F0), Hex(0xFFFFFF), true, Hex(0x3C7FB8)};
    return {Hex(0xAEE0F2), Hex(0xFFFDF6), true, Hex(0x4F8A4A)};
}

void Houses(cairo_t* cr, engine::RandomSource& rng, const Box& f, Theme t, int count) {
    static const Rgb walls[] = {Hex(0xF6E3C4), Hex(0xF2C7B0), Hex(0xE8EEF2), Hex(0xFBE7A1), Hex(0xD6E8C9)};
    static const Rgb roofs[] = {Hex(0xC8553D), Hex(0x5B7DB1), Hex(0x8A5A44), Hex(0x3F8F7A), Hex(0xB0483F)};
    // Each house stays in its own equal slot, so neighbours cannot run into each other whatever
    // widths are drawn. In a 400 px slot a factor of 0.6 gives a 240 px house, and (400 - 240) / 2
    // puts 80 px of space on either side.
    const double slot = f.w() * U / count;
    for (int i = 0; i < count; ++i) {
        const double w = slot * Rand(rng, 0.55, 0.7), h = Rand(rng, 190, 260);
        const double x = PixelX(f.x0) + slot * i + (slot - w) / 2;
        const double ground = PixelY(f.y0) - Rand(rng, 10, 60);
        House hs{x, w, h, walls[rng.Range(0, 5)], roofs[rng.Range(0, 5)], 2, 2 + rng.Range(0, 2)};
        if (t == Theme::Winter) hs.roof = Mix(hs.roof, Hex(0xFFFFFF), 0.15);
        DrawHouse(cr, hs, ground, WindowFor(t), Hex(0x7A4E33), 0, rng, 0.8);
        if (t == Theme::Winter) {
            // A snow band shaped like a chevron, following the roof line: it starts 14 px outside
            // the walls, peaks at 0.55 of the width above the wall top, and is 18 px thick at both
            // eaves and peak. It has to come after DrawHouse, or the roof would cover it.
            cairo_move_to(cr, x - 14, ground - h + 4);
            cairo_line_to(cr, x + w / 2, ground - h - w * 0.55);
            cairo_line_to(cr, x + w + 14, ground - h + 4);
            cairo_line_to(cr, x + w + 14, ground - h - 14);
            cairo_line_to(cr, x + w / 2, ground - h - w * 0.55 - 18);
            cairo_line_to(cr, x - 14, ground - h - 14);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
        // A little front path.
        RoundedRect(cr, x + w / 2 - 24, ground, 48, 70, 10);
        SetColor(cr, Hex(0xD8C7A0), 0.9);
        cairo_fill(cr);
    }
}

void Pine(cairo_t* cr, double x, double ground, double h, bool snow) {
    RoundedRect(cr, x - h * 0.05, ground - h * 0.2, h * 0.1, h * 0.2, 4);
    SetColor(cr, Hex(0x7A5238));
    cairo_fill(cr);
    for (int k = 0; k < 3; ++k) {
        // Three tiers, each lower one wider and overlapping the one above. For h = 200 the tiers
        // span 200 to 110, 152 to 70 and 104 to 30 px above the ground, with half widths of 44, 64
        // and 84. Drawing from the top down lets each lower tier hide the flat base of the one
        // above.
        const double top = ground - h + k * h * 0.24, base = ground - h * 0.15 - (2 - k) * h * 0.2;
        const double w = h * (0.22 + 0.1 * k);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + w, base);
        cairo_line_to(cr, x - w, base);
        cairo_close_path(cr);
        SetColor(cr, Shade(Hex(0x2F7D4E), -0.05 * k));
        cairo_fill(cr);
        if (snow) {
            // The cap goes 45% down the tier and is 45% as wide, so its sides lie exactly on the
            // tier's slopes. With these proportions it ends above the next tier's tip, so the next
            // tier does not paint over the snow.
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x + w * 0.45, top + (base - top) * 0.45);
            cairo_line_to(cr, x - w * 0.45, top + (base - top) * 0.45);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
        }
    }
}

void Stall(cairo_t* cr, double x, double ground, double w, Rgb stripe) {
    const double h = 200;
    cairo_rectangle(cr, x + 8, ground - h, 10, h);
    cairo_rectangle(cr, x + w - 18, ground - h, 10, h);
    SetColor(cr, Hex(0x8A5A3C));
    cairo_fill(cr);
    RoundedRect(cr, x, ground - 80, w, 80, 8);
    SetColor(cr, Hex(0xB07A4F));
    cairo_fill(cr);
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // The awning is w + 20 px wide, 10 px over each side of the counter, and split into six
        // stripes. A 300 px stall gets stripes of about 53 px. Each outline runs along the top and
        // down the right side.
        cairo_move_to(cr, x - 10 + (w + 20) * i / n, ground - h);
        cairo_line_to(cr, x - 10 + (w + 20) * (i + 1) / n, ground - h);
        cairo_line_to(cr, x - 10 + (w + 20) * (i + 1) / n, ground - h + 50);
        // The half circle starts at angle 0, which is where the preceding line ended, and runs
        // along the lower side to the left edge, since angles turn clockwise on screen when y
        // points down. Its radius is half a stripe, so the scallops meet without gaps.
        cairo_arc(cr, x - 10 + (w + 20) * (i + 0.5) / n, ground - h + 50, (w + 20) / n / 2, 0, M_PI);
        cairo_close_path(cr);
        SetColor(cr, i % 2 ? Hex(0xFFFFFF) : stripe);
        cairo_fill(cr);
    }
}

void Boat(cairo_t* cr, double x, double y, double w, Rgb hull) {
    // x is the middle of the boat and y the top of the hull, not its bottom. At w = 200 the hull
    // reaches 44 px below y and the mast 140 px above it, so a caller has to leave far more room
    // above than below.
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w * 0.38, y + w * 0.22);
    cairo_line_to(cr, x - w * 0.38, y + w * 0.22);
    cairo_close_path(cr);
    SetColor(cr, hull);
    cairo_fill(cr);
    cairo_rectangle(cr, x - 4, y - w * 0.7, 8, w * 0.7);
    SetColor(cr, Hex(0x6B4A33));
    cairo_fill(cr);
    cairo_move_to(cr, x + 8, y - w * 0.68);
    cairo_line_to(cr, x + w * 0.4, y - 14);
    cairo_line_to(cr, x + 8, y - 14);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFBF8F0));
    cairo_fill(cr);
}

void Parasol(cairo_t* cr, double x, double y, double r, Rgb a, Rgb b) {
    // The pole starts at the centre and is 1.2 r long. The canopy drawn afterwards hides all but
    // the last fifth of a radius.
    cairo_rectangle(cr, x - 3, y, 6, r * 1.2);
    SetColor(cr, Hex(0x8A6A4A));
    cairo_fill(cr);
    for (int i = 0; i < 8; ++i) {
        // Moving to the centre first makes each wedge a pie slice; an arc alone would close along
        // its chord. Eight slices of 45 degrees alternate the two colours, and an even count is
        // needed so that the last and first differ.
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, kTau * i / 8, kTau * (i + 1) / 8);
        cairo_close_path(cr);
        SetColor(cr, i % 2 ? a : b);
        cairo_fill(cr);
    }
}

// The upper part of a lot: what the lot is, drawn under its heaps.
void Feature(cairo_t* cr, Glyphs& g, engine::RandomSource& rng, const Lot& lot, const MapPlan& plan,
             const Palette& p) {
    const Box& b = lot.box;
    // f is the upper half of the lot. Most features stay inside it so that the lower half is free
    // for the heaps, while the sea, the pier and the ice rink measure from the whole box b. Paint
    // draws all features before any heap, so a heap that overlaps a feature covers it.
    const Box f{b.x0, b.y0 + b.h() * 0.5, b.x1, b.y1};
    const bool snow = plan.theme == Theme::Winter;
    switch (lot.kind) {
        case LotKind::Houses:
            Houses(cr, rng, {f.x0, f.y0 + 0.6, f.x1, f.y1}, plan.theme, 3);
            break;
        case LotKind::Orchard:
            for (int r = 0; r < 2; ++r)
                for (int i = 0; i < 4; ++i) {
                    // The second row is shifted by half a step so that its trees stand between
                    // those of the first. In fractions of the width, row 0 lands on 0.11, 0.33,
                    // 0.56 and 0.78, and row 1 on 0.22, 0.44, 0.67 and 0.89.
                    const double x = PixelX(f.x0 + f.w() * (i + 0.5 + 0.5 * r) / 4.5),
                                 ground = PixelY(f.y0 + 0.8 + r * 2.6);
                    RoundTree(cr, x, ground, Rand(rng, 230, 290), Hex(0x4E9A3F));
                    for (int k = 0; k < 6; ++k)
                        g.Emoji(cr, r ? "🍎" : "🍐", x + Rand(rng, -60, 60), ground - Rand(rng, 150, 230), 34);
                }
            break;
        case LotKind::Farm: {
            House barn{PixelX(f.x0 + 0.6), 420, 260, Hex(0xC0392B), Hex(0x7B2D26), 1, 3};
            DrawHouse(cr, barn, PixelY(f.y0 + 1.2), {Hex(0xFFF4D6), Hex(0xFFFFFF), false, {}}, Hex(0xF2E6D0),
                      0, rng);
            for (int i = 0; i < 3; ++i) {
                RoundedRect(cr, PixelX(f.x0 + 6.2 + i * 1.1), PixelY(f.y0 + 2.0), 90, 70, 20);
                SetColor(cr, Hex(0xE8C15A));
                cairo_fill(cr);
            }
            // A fence around the field.
            cairo_rectangle(cr, PixelX(f.x0 + 0.3), PixelY(f.y0 + 0.4), f.w() * U - 60, 10);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            // The posts set no colour of their own: cairo keeps the white chosen for the rail. A
            // SetColor placed between the two would recolour the posts.
            for (double x = PixelX(f.x0 + 0.3); x < PixelX(f.x1 - 0.3); x += 60) {
                cairo_rectangle(cr, x, PixelY(f.y0 + 0.6), 10, 50);
                cairo_fill(cr);
            }
            break;
        }
        case LotKind::Garden:
        case LotKind::Picnic:
        case LotKind::Playground:
            if (lot.kind == LotKind::Garden) {
                for (int i = 0; i < 4; ++i) {
                    // Each bed is 0.75 units high and the next starts 1.15 higher, which leaves a
                    // path of 0.4 between them. The plants are placed on the middle line of their
                    // bed, so changing the row box moves them with it.
                    const Box row{f.x0 + 0.6, f.y0 + 0.8 + i * 1.15, f.x1 - 0.6, f.y0 + 1.55 + i * 1.15};
                    Rect(cr, row, p.soil, 24);
                    for (double x = row.x0 + 0.4; x < row.x1; x += 0.55)
                        g.Emoji(cr, i % 2 ? "🌱" : "🥬", PixelX(x), PixelY(row.cy()), 36);
                }
            } else if (lot.kind == LotKind::Picnic) {
                for (int i = 0; i < 4; ++i)
                    RoundTree(cr, PixelX(f.x0 + 1 + i * 2.8), PixelY(f.y0 + 1.2 + (i % 2) * 2.2), 260,
                              Hex(0x5BA84A));
                Flowers(cr, g, rng, f, 40, {"🌷", "🌼", "🌸"});
            } else {
                Ellipse(cr, PixelX(f.cx()), PixelY(f.cy()), f.w() * U * 0.42, f.h() * U * 0.36);
                SetColor(cr, Hex(0xF0D9A0));
                cairo_fill(cr);
                cairo_set_line_width(cr, 14);
                SetColor(cr, Hex(0xE2574C));
                // The swing is drawn in layers: the A-shaped frame with its top at cx - 1.2, then
                // a thin rope hanging from that same top, then the seat laid over the rope's end.
                // These x values depend on each other and have to move together.
                cairo_move_to(cr, PixelX(f.cx() - 2), PixelY(f.y0 + 1));
                cairo_line_to(cr, PixelX(f.cx() - 1.2), PixelY(f.y0 + 4));
                cairo_line_to(cr, PixelX(f.cx() - 0.4), PixelY(f.y0 + 1));
                cairo_stroke(cr);
                cairo_move_to(cr, PixelX(f.cx() - 1.2), PixelY(f.y0 + 4));
                cairo_line_to(cr, PixelX(f.cx() - 1.2), PixelY(f.y0 + 2));
                SetColor(cr, Hex(0x4A4A4A));
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
                Rect(cr, {f.cx() - 1.45, f.y0 + 1.7, f.cx() - 0.95, f.y0 + 2.0}, Hex(0x3B7DD8), 6);
                cairo_move_to(cr, PixelX(f.cx() + 1), PixelY(f.y0 + 3.6));
                cairo_line_to(cr, PixelX(f.cx() + 2.8), PixelY(f.y0 + 1));
                SetColor(cr, Hex(0xF2B134));
                cairo_set_line_width(cr, 40);
                cairo_stroke(cr);
            }
            break;
        case LotKind::Market:
        case LotKind::BeachBar: {
            static const Rgb stripes[] = {Hex(0xE2574C), Hex(0x3B7DD8), Hex(0x3FA34D), Hex(0xF2A33A)};
            const int n = 3;
            for (int i = 0; i < n; ++i)
                Stall(cr, PixelX(f.x0 + 0.4 + i * f.w() / n), PixelY(f.y0 + 1.2), f.w() / n * U - 80,
                      stripes[(i + plan.map) % 4]);
            if (lot.kind == LotKind::BeachBar)
                for (int i = 0; i < 3; ++i)
                    Palm(cr, PixelX(f.x0 + 1.2 + i * 3.6), PixelY(f.y0 + 3.8), 320, 0.1);
            break;
        }
        case LotKind::Workshop: {
            House shed{PixelX(f.x0 + 1), 520, 240, Hex(0xB78B5E), Hex(0x5E4636), 1, 3};
            DrawHouse(cr, shed, PixelY(f.y0 + 1.4), {Hex(0xCFE6EE), Hex(0xEEE4D0), false, {}}, Hex(0x4B3526),
                      0, rng);
            for (int i = 0; i < 9; ++i) {
                // Nine log ends in a 3 by 3 stack: i % 3 gives the column and i / 3 the row. Log
                // 5, for example, sits in column 2 of row 1.
                const double x = PixelX(f.x0 + 7.0 + (i % 3) * 0.5), y = PixelY(f.y0 + 1.2 + (i / 3) * 0.45);
                cairo_arc(cr, x, y, 24, 0, kTau);
                SetColor(cr, Hex(0x9C6B43));
                cairo_fill(cr);
                cairo_arc(cr, x, y, 14, 0, kTau);
                SetColor(cr, Hex(0xE0B98A));
                cairo_fill(cr);
            }
            break;
        }
        case LotKind::Sea:
            for (int i = 0; i < 3; ++i)
                Boat(cr, PixelX(Rand(rng, b.x0 + 1.5, b.x1 - 1.5)), PixelY(b.y0 + 2.5 + i * 3.6),
                     Rand(rng, 200, 280), i % 2 ? Hex(0xE2574C) : Hex(0x2F5C8A));
            for (int i = 0; i < 6; ++i)
                g.Emoji(cr, i % 2 ? "🪨" : "🛟", PixelX(Rand(rng, b.x0 + 0.5, b.x1 - 0.5)),
                        PixelY(Rand(rng, b.y0 + 1, b.y1 - 1)), 50);
            break;
        case LotKind::Pier: {
            // The deck is centred on the lot, begins 0.2 units below its lower edge so that it
            // meets the shore without a gap, and runs 10.4 units in all. Planks, posts and the
            // moored boat are all placed from this box.
            const Box deck{b.cx() - 2.2, b.y0 - 0.2, b.cx() + 2.2, b.y0 + 10.2};
            Rect(cr, deck, Hex(0xB98A5A), 16);
            for (double y = deck.y0 + 0.3; y < deck.y1; y += 0.3) {
                cairo_rectangle(cr, PixelX(deck.x0), PixelY(y), deck.w() * U, 3);
                SetColor(cr, Hex(0x8D6640));
                cairo_fill(cr);
            }
            for (double y = deck.y0 + 0.6; y < deck.y1; y += 1.6)
                for (double x : {deck.x0 - 0.05, deck.x1 + 0.05}) {
                    cairo_arc(cr, PixelX(x), PixelY(y), 16, 0, kTau);
                    SetColor(cr, Hex(0x6B4A33));
                    cairo_fill(cr);
                }
            Boat(cr, PixelX(deck.x1 + 1.2), PixelY(deck.y0 + 5), 240, Hex(0xF2A33A));
            break;
        }
        case LotKind::Beach:
            for (int i = 0; i < 3; ++i) {
                const double x = PixelX(f.x0 + 1.5 + i * 3.2), y = PixelY(f.y0 + 1.5 + (i % 2) * 2);
                Box towel{f.x0 + 0.8 + i * 3.2, f.y0 + 0.6 + (i % 2) * 2, f.x0 + 2.2 + i * 3.2,
                          f.y0 + 1.4 + (i % 2) * 2};
                Rect(cr, towel, i % 2 ? Hex(0x3B7DD8) : Hex(0xE2574C), 10);
                Parasol(cr, x + 90, y - 80, 90, Hex(0xFFFFFF), i % 2 ? Hex(0xF2A33A) : Hex(0x3FA34D));
            }
            Palm(cr, PixelX(f.x1 - 0.8), PixelY(f.y0 + 4.8), 340, -0.12);
            break;
        case LotKind::Forest:
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 5; ++i)
                    Pine(cr, PixelX(f.x0 + 0.8 + i * 2.2 + (r % 2) * 1.1 + Rand(rng, -0.2, 0.2)),
                         PixelY(f.y0 + 0.6 + r * 1.8), Rand(rng, 220, 280), snow);
            break;
        case LotKind::IceRink:
            Ellipse(cr, PixelX(b.cx()), PixelY(b.cy() + 0.2), b.w() * U * 0.45, b.h() * U * 0.28);
            SetColor(cr, Hex(0xBFE3F5));
            cairo_fill(cr);
            cairo_set_line_width(cr, 4);
            for (int i = 0; i < 14; ++i) {
                const double x = PixelX(b.cx() + Rand(rng, -3.5, 3.5)),
                             y = PixelY(b.cy() + Rand(rng, -2, 2.2));
                // The start angle is at most 3 and the end angle at least 3, so the end never lies
                // before the start. cairo would otherwise add full turns to the end and draw
                // nearly a circle instead of a short skate mark.
                cairo_arc(cr, x, y, Rand(rng, 40, 120), Rand(rng, 0, 3), Rand(rng, 3, 6));
                SetColor(cr, Hex(0xFFFFFF), 0.8);
                cairo_stroke(cr);
            }
            for (int i = 0; i < 6; ++i) Pine(cr, PixelX(b.x0 + 0.6 + i * 1.9), PixelY(b.y1 - 0.4), 200, true);
            break;
        case LotKind::SledHill:
            cairo_move_to(cr, PixelX(f.x0), PixelY(f.y0));
            cairo_curve_to(cr, PixelX(f.x0 + 2), PixelY(f.y1 + 0.3), PixelX(f.x1 - 2), PixelY(f.y1 + 0.3),
                           PixelX(f.x1), PixelY(f.y0));
            cairo_close_path(cr);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            for (int i = 0; i < 3; ++i) {
                cairo_move_to(cr, PixelX(f.cx() + i - 1), PixelY(f.y1 - 0.6));
                // The multipliers grow down the slope, so the three tracks fan out from the top.
                // The left one goes from cx - 1 through cx - 2 and cx - 3 to cx - 4, the middle
                // one stays on cx, and the right one mirrors the left.
                cairo_curve_to(cr, PixelX(f.cx() + i * 2 - 2), PixelY(f.cy()), PixelX(f.cx() + i * 3 - 3),
                               PixelY(f.y0 + 1), PixelX(f.cx() + i * 4 - 4), PixelY(f.y0 + 0.2));
                SetColor(cr, Hex(0xC9DCEB));
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }
            break;
    }
}

// The ground under a heap, by family: crates, beds, benches, rugs, tables.
void PatchBase(cairo_t* cr, const Patch& pt, Theme t) {
    // Drawn for every patch before any heap, so a base never covers the emoji of a neighbouring
    // heap. Tables, rugs and ellipses may differ slightly in size from the box, but the heap
    // itself is always laid out from pt.box.
    const Box& b = pt.box;
    switch (pt.family) {
        case Family::Fruit:
            // Crates are clipped to the box, and the loops stop 0.3 before its end so that no thin
            // sliver is drawn. In a box from 0 to 3 the crates start at 0, 1.1 and 2.2, and the
            // last one is cut at 3 instead of reaching 3.25.
            for (double x = b.x0; x < b.x1 - 0.3; x += 1.1)
                for (double y = b.y0; y < b.y1 - 0.3; y += 1.0)
                    Rect(cr, {x + 0.05, y + 0.05, std::min(x + 1.05, b.x1), std::min(y + 0.95, b.y1)},
                         Hex(0xC4935C), 10);
            break;
        case Family::Vegetable:
            Rect(cr, b, Hex(0x8A5F3E), 40);
            break;
        case Family::Tool:
        case Family::Sweet:
        case Family::Drink:
            Rect(cr, {b.x0 - 0.15, b.y0 - 0.15, b.x1 + 0.15, b.y1 + 0.15}, Hex(0x8D6640), 24);
            Rect(cr, b,
                 pt.family == Family::Tool    ? Hex(0xB78B5E)
                 : pt.family == Family::Sweet ? Hex(0xF7D6E0)
                                              : Hex(0xF4F1E6),
                 20);
            break;
        case Family::Hat:
        case Family::Home:
            Rect(cr, b, pt.family == Family::Hat ? Hex(0xB24A6A) : Hex(0x4A7AB0), 30);
            Rect(cr, {b.x0 + 0.2, b.y0 + 0.2, b.x1 - 0.2, b.y1 - 0.2},
                 pt.family == Family::Hat ? Hex(0xD77A94) : Hex(0x78A4D2), 24);
            break;
        case Family::Ball:
            // The factor 0.55 is taken from the full width and height rather than from half of
            // them, so the ellipse reaches past the middle of each side and leaves little of the
            // heap's corners uncovered.
            Ellipse(cr, PixelX(b.cx()), PixelY(b.cy()), b.w() * U * 0.55, b.h() * U * 0.55);
            SetColor(cr, t == Theme::Village ? Hex(0x6DAE45) : Hex(0xF2DCA0));
            cairo_fill(cr);
            break;
        case Family::Beach:
            Ellipse(cr, PixelX(b.cx()), PixelY(b.cy()), b.w() * U * 0.56, b.h() * U * 0.56);
            SetColor(cr, Hex(0xF7E6B5));
            cairo_fill(cr);
            break;
        case Family::Winter:
            Ellipse(cr, PixelX(b.cx()), PixelY(b.cy()), b.w() * U * 0.56, b.h() * U * 0.56);
            SetColor(cr, Hex(0xFFFFFF));
            cairo_fill(cr);
            break;
        case Family::Count:
            break;
    }
}

// A heap: look-alikes on a jittered grid, about one per 0.6 units, a few of other families mixed in.
void Heap(cairo_t* cr, Glyphs& g, engine::RandomSource& rng, const Patch& pt) {
    const auto own = ClutterOf(pt.family);
    // Strays come from the family three places further on in the enum, wrapping round at the end.
    // The modulo relies on Count being the last enumerator, directly after the real families.
    const auto other = ClutterOf(Family((int(pt.family) + 3) % int(Family::Count)));
    const Box& b = pt.box;
    // Rows run from the top down so that lower emoji overlap the ones behind them. A 3 by 2 box
    // with its corner at 0 gives rows at 1.7, 1.08 and 0.46 and five columns from 0.3 to 2.78, so
    // 15 emoji. The jitter of 0.15 is well under half a step, so neighbours keep at least 0.32
    // apart along the grid.
    for (double y = b.y1 - 0.3; y > b.y0 + 0.2; y -= 0.62) {
        for (double x = b.x0 + 0.3; x < b.x1 - 0.2; x += 0.62) {
            // About one emoji in eight comes from the other family. The draw is made for each cell
            // whatever its result, and it decides which pool the next draw indexes.
            const bool stray = Rand(rng, 0, 1) < 0.12;
            const auto& pool = stray ? other : own;
            const std::string& e = pool[size_t(rng.Range(0, int(pool.size())))];
            const double px = PixelX(x + Rand(rng, -0.15, 0.15)), py = PixelY(y + Rand(rng, -0.15, 0.15));
            cairo_save(cr);
            // Moving the origin to the emoji first makes it turn about its own centre. Without the
            // save and restore, the shifts and turns would add up from one emoji to the next.
            cairo_translate(cr, px, py);
            cairo_rotate(cr, Rand(rng, -0.35, 0.35));
            g.Emoji(cr, e, 0, 0, Rand(rng, 56, 80));
            cairo_restore(cr);
        }
    }
}

void Paint(Image& img, Glyphs& g, const MapPlan& plan) {
    cairo_t* cr = img.cr();
    const Palette p = PaletteOf(plan.theme);
    // One generator, seeded from the map number, feeds every step below in turn, so a map starts
    // from the same sequence on each run. Adding, removing or reordering a single random draw
    // changes everything painted after it, down to the heaps.
    engine::RandomSource rng(0xA11CE000u + uint64_t(plan.map));
    const Box all{-kMapWidth / 2, -kMapHeight / 2, kMapWidth / 2, kMapHeight / 2};
    // Painting goes from back to front and nothing is cleared later, so the order of the steps is
    // the stacking order: ground, water, rail, roads, bridges, lot features, heap bases, heaps and
    // last the small plants.
    Rect(cr, all, p.ground);
    if (plan.theme == Theme::Harbour) {  // the beach below the lower road
        Rect(cr, {all.x0, all.y0, all.x1, -6.4}, Hex(0xF2DC9B));
        // The blotch centres stop at -7, while the sand reaches -6.4, which keeps most of the
        // spill off the ground above. The surf is painted afterwards and covers what spills into
        // it at the bottom.
        Blotches(cr, rng, {all.x0, all.y0, all.x1, -7}, Hex(0xE8CD85), 160, 0.6);
        Blotches(cr, rng, {all.x0, -6, all.x1, 6}, p.groundDark, 120, 0.5);
        // Surf along the bottom edge.
        Rect(cr, {all.x0, all.y0, all.x1, all.y0 + 0.9}, p.water);
        Rect(cr, {all.x0, all.y0 + 0.9, all.x1, all.y0 + 1.05}, Hex(0xFFFFFF), 0, 0.8);
    } else {
        Blotches(cr, rng, all, p.groundDark, 420, 0.55);
    }
    if (plan.water.w() > 0) Water(cr, rng, plan.water, p);
    if (plan.theme == Theme::Village) {  // grassy banks and bridges
        for (double y : {plan.water.y0, plan.water.y1})
            Rect(cr, {all.x0, y - 0.08, all.x1, y + 0.08}, Hex(0x5E9A3A));
    }
    Rail(cr, plan);
    Roads(cr, plan, p);
    if (plan.theme == Theme::Village)
        for (double x : {-5.4, 5.4}) {
            // The bridges come after the roads so that their planks lie on top, and they reach 0.2
            // units past the water at both ends to cover the banks. Each is 1.5 units wide with a
            // 0.15 rail along each side. They are fixed at x = -5.4 and 5.4, so the plan's roads
            // have to cross the river there.
            Rect(cr, {x - 0.75, plan.water.y0 - 0.2, x + 0.75, plan.water.y1 + 0.2}, Hex(0xB98A5A), 14);
            Rect(cr, {x - 0.75, plan.water.y0 - 0.2, x - 0.6, plan.water.y1 + 0.2}, Hex(0x8D6640));
            Rect(cr, {x + 0.6, plan.water.y0 - 0.2, x + 0.75, plan.water.y1 + 0.2}, Hex(0x8D6640));
        }
    for (const Lot& lot : plan.lots) Feature(cr, g, rng, lot, plan, p);
    for (const Patch& pt : plan.patches) PatchBase(cr, pt, plan.theme);
    for (const Patch& pt : plan.patches) Heap(cr, g, rng, pt);
    // Small life between the lots.
    for (const Lot& lot : plan.lots) {
        if (lot.kind == LotKind::Sea || lot.kind == LotKind::Pier) continue;
        // A band from 44% to 52% of the lot's height, between the heaps below and the feature
        // above. For a lot from y = 0 to 10 it spans 4.4 to 5.2. MapTemplate sends its walkers
        // along 48%, the middle of this band. Lots of open water are skipped above.
        const Box strip{lot.box.x0 + 0.3, lot.box.y0 + lot.box.h() * 0.44, lot.box.x1 - 0.3,
                        lot.box.y0 + lot.box.h() * 0.52};
        if (plan.theme == Theme::Village)
            Flowers(cr, g, rng, strip, 16, {"🌷", "🌻", "🌼", "🌿"});
        else if (plan.theme == Theme::Harbour)
            Flowers(cr, g, rng, strip, 10, {"🌿", "🪨", "🌺"});
        else
            Flowers(cr, g, rng, strip, 10, {"❄", "🌲", "🪨"});
    }
}

// Decorations ------------------------------------------------------------------------------------------

struct Deco {
    std::string name, emoji;
    double height;  // px
    bool flip = false;
};

Json Pos(double x, double y) {
    // Rounds to two decimals so that the files stay short and stable: 1.237 becomes 1.24. z is
    // always 0, since what lies in front is decided by the sorting order and not by depth in
    // space.
    return Json::array({std::round(x * 100) / 100, std::round(y * 100) / 100, 0});
}

// The depth rule: lower objects are drawn in front.
int Depth(double y) {
    // Ten steps per unit, rounded to the nearest: y = 3.2 gives -32 and y = -3.2 gives 32, which
    // is drawn later. The picture sits at -1000, so objects stay above it as long as their y is
    // below 100.
    return int(std::lround(-10 * y));
}

// The points become children named P0, P1 and so on, in travel order. Movers refer to the parent
// by its path, so the name given here has to equal the last part of their waypoints string.
Json PathObject(const std::string& name, const std::vector<Point>& pts) {
    Json children = Json::array();
    for (size_t i = 0; i < pts.size(); ++i)
        children.push_back(
            {{"name", "P" + std::to_string(i)}, {"transform", {{"localPosition", Pos(pts[i].x, pts[i].y)}}}});
    return {{"name", name}, {"children", children}};
}

// The y passed in only sets the sorting order and may differ from where the object stands. Ducks
// and fish pass the lower edge of their area, so they keep one depth wherever they swim.
Json Sprite(const std::string& path, double y, bool flip = false) {
    Json s = {{"type", "SpriteRenderer"}, {"sprite", path}, {"sortingOrder", Depth(y)}};
    if (flip) s["flipX"] = true;
    return s;
}

Json Clip(double length, Json curves, Json events = Json::array()) {
    return {{"length", length}, {"curves", std::move(curves)}, {"events", std::move(events)}};
}

Json Curve(const std::string& path, const std::string& property, Json keys) {
    return {{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

// These controllers are shared by all maps and written once. Lists are spelled out as Json::array
// because the JSON library turns a bare brace list into an object when all its elements are pairs
// that start with a string.
void WriteDecoControllers(Output& out) {
    // Keys are pairs of time and value. The first and last values match, so the loop restarts
    // without a jump. The same holds for the rocking and idle curves below.
    const Json bob = Json::array({Curve(
        "", "scale.y", Json::array({Json::array({0, 1}), Json::array({0.2, 1.06}), Json::array({0.4, 1})}))});
    out.Json(
        "Animations/Deco/Walker.json",
        {{"parameters", Json::array({{{"name", "isMoving"}, {"type", "bool"}}})},
         {"defaultState", "Stand"},
         {"states", Json::array({{{"name", "Stand"}, {"clip", Clip(1, Json::array())}, {"loop", true}},
                                 {{"name", "Walk"}, {"clip", Clip(0.4, bob)}, {"loop", true}}})},
         {"transitions",
          Json::array({{{"from", "Stand"},
                        {"to", "Walk"},
                        {"conditions", Json::array({{{"parameter", "isMoving"}, {"mode", "if"}}})}},
                       {{"from", "Walk"},
                        {"to", "Stand"},
                        {"conditions", Json::array({{{"parameter", "isMoving"}, {"mode", "ifNot"}}})}}})}});
    // Ducks: the emoji faces left, so facing right mirrors it.
    auto face = [](double sx) {
        // Two equal keys hold scale.x at 1 or -1 for the whole clip, so the mirroring belongs to
        // the state and is not blended over time. The parameter starts as true to agree with the
        // default state; otherwise the duck would flip as soon as it appears.
        return Json::array(
            {Curve("", "scale.x", Json::array({Json::array({0, sx}), Json::array({0.6, sx})})),
             Curve("", "rotation.z",
                   Json::array({Json::array({0, -6}), Json::array({0.3, 6}), Json::array({0.6, -6})}))});
    };
    out.Json("Animations/Deco/Duck.json",
             {{"parameters", Json::array({{{"name", "isLeft"}, {"type", "bool"}, {"default", true}}})},
              {"defaultState", "Left"},
              {"states", Json::array({{{"name", "Left"}, {"clip", Clip(0.6, face(1))}, {"loop", true}},
                                      {{"name", "Right"}, {"clip", Clip(0.6, face(-1))}, {"loop", true}}})},
              {"transitions",
               Json::array({{{"from", "Left"},
                             {"to", "Right"},
                             {"conditions", Json::array({{{"parameter", "isLeft"}, {"mode", "ifNot"}}})}},
                            {{"from", "Right"},
                             {"to", "Left"},
                             {"conditions", Json::array({{{"parameter", "isLeft"}, {"mode", "if"}}})}}})}});
    out.Json("Animations/Deco/Idle.json",
             {{"defaultState", "Idle"},
              {"states",
               Json::array(
                   {{{"name", "Idle"},
                     {"clip",
                      Clip(1.6, Json::array(
                                    {Curve("", "scale.y",
                                           Json::array({Json::array({0, 1}), Json::array({0.8, 1.08}),
                                                        Json::array({1.6, 1})})),
                                     Curve("", "rotation.z",
                                           Json::array({Json::array({0, 0}), Json::array({0.4, 4}),
                                                        Json::array({1.2, -4}), Json::array({1.6, 0})}))}))},
                     {"loop", true}}})}});
    // The train sounds its horn once per round trip and pause (about 30 s).
    out.Json("Animations/Deco/Train.json",
             {{"defaultState", "Run"},
              {"states",
               Json::array({{{"name", "Run"},
                             {"clip", Clip(30, Json::array(),
                                           Json::array({{{"time", 1.0}, {"function", "InitTrainSound"}}}))},
                             {"loop", true}}})}});
}

void WriteDecoSprites(Output& out, Glyphs& g, const std::string& folder, const std::vector<Deco>& decos) {
    for (const Deco& d : decos) {
        // The canvas is 1.3 times the emoji size so that glyphs reaching past their nominal size
        // are not cut. A height of 96 gives int(124.8) = 124 px, 14 px of margin on each side.
        const int side = int(d.height * 1.3);
        Image img(side, side);
        g.Emoji(img.cr(), d.emoji, side / 2.0, side / 2.0, d.height);
        out.Png(folder + d.name + ".png", img);
    }
}

// Locomotive and two carriages in one picture, facing left.
void WriteTrain(Output& out, Glyphs& g, const std::string& folder) {
    // One sprite for the whole train means a single mover can carry it. The parts are centred 115
    // px apart, so a further carriage needs a wider canvas as well as a new x.
    Image img(360, 110);
    g.Emoji(img.cr(), "🚂", 55, 55, 100);
    g.Emoji(img.cr(), "🚃", 170, 58, 96);
    g.Emoji(img.cr(), "🚃", 285, 58, 96);
    out.Png(folder + "Train.png", img);
}

// The map picture as a grid of tiles, so its decode spreads over the loader's threads. Each file keeps
// one pixel of its neighbours on every inner side, left out by its ".meta" rect, so smooth scaling shows
// no seams. Returns the tile objects, each centred where its part of the picture lies.
constexpr int kTileColumns = 4, kTileRows = 4;

Json WriteMapTiles(Output& out, const Image& picture, const std::string& folder) {
    const int w = picture.width(), h = picture.height();
    Json tiles = Json::array();
    for (int r = 0; r < kTileRows; ++r)
        for (int c = 0; c < kTileColumns; ++c) {
            // Multiplying before dividing makes the end of one tile the start of the next, even
            // when the width does not divide evenly: a width of 10 gives the edges 0, 2, 5, 7 and
            // 10. Rounding a tile size first would lose pixels at the far side.
            const int x0 = c * w / kTileColumns, x1 = (c + 1) * w / kTileColumns;
            const int y0 = r * h / kTileRows, y1 = (r + 1) * h / kTileRows;
            // With a picture 400 px wide, column 1 covers 100 to 200, so the file holds 99 to 201
            // and its rect starts at 1 with width 100. Column 0 has no left neighbour: the clamp
            // keeps px0 at 0 and its rect starts at 0.
            const int px0 = std::max(0, x0 - 1), px1 = std::min(w, x1 + 1);
            const int py0 = std::max(0, y0 - 1), py1 = std::min(h, y1 + 1);
            Image tile(px1 - px0, py1 - py0);
            // Copies the pixels as they are, alpha included, instead of blending them over the
            // empty tile. The negative offset slides the wanted part of the picture to the tile's
            // corner.
            cairo_set_operator(tile.cr(), CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(tile.cr(), picture.surface(), -px0, -py0);
            cairo_paint(tile.cr());
            const std::string name = "R" + std::to_string(r) + "C" + std::to_string(c);
            out.Png(folder + "Picture/" + name + ".png", tile);
            out.Json(folder + "Picture/" + name + ".png.meta",
                     {{"rect", Json::array({x0 - px0, y0 - py0, x1 - x0, y1 - y0})}});
            // Turns the pixel centre into world units from the middle of the picture, with y
            // flipped. In a 400 px picture, 100 to 200 is centred 50 px left of the middle, so cx
            // is -50 / U. Unlike Pos, this does not round, because a rounded centre could open a
            // seam between tiles.
            const double cx = ((x0 + x1) / 2.0 - w / 2.0) / U, cy = (h / 2.0 - (y0 + y1) / 2.0) / U;
            tiles.push_back({{"name", name},
                             {"transform", {{"localPosition", Json::array({cx, cy, 0})}}},
                             {"components", Json::array({{{"type", "SpriteRenderer"},
                                                          {"sprite", folder + "Picture/" + name},
                                                          {"sortingOrder", -1000}}})}});
        }
    return tiles;
}

}  // namespace

// Builds the whole object tree for one map without writing files. The map number has to be 1 or
// more, as it indexes tables through (map - 1) % 3, and each road needs at least one point because
// front() and back() are read.
Json MapTemplate(const MapPlan& plan, const MapNames& names) {
    const std::string& deco = names.decorations;
    Json children = Json::array();
    // Has to stay the first child: WriteMapArt replaces children[0] with the tiles, so anything
    // inserted before it would be overwritten instead.
    children.push_back(
        {{"name", "Picture"},
         {"components",
          Json::array({{{"type", "SpriteRenderer"}, {"sprite", names.picture}, {"sortingOrder", -1000}}})}});
    Json paths = Json::array(), cars = Json::array(), walkers = Json::array();
    // Vehicles: one per road, driving most of its length.
    static const char* kVehicles[3][4] = {
        {"Tractor", "Car", "Van"}, {"Bus", "Car", "Taxi", "Van"}, {"Bus", "Car", "Taxi", "Van"}};
    for (size_t i = 0; i < plan.roads.size() && i < 4; ++i) {
        const auto& r = plan.roads[i];
        const Point a = r.front(), b = r.back();
        // Only the two ends of a road are read, so a car drives the straight line between them.
        // Cars keep 0.25 units off the centre line, below it on a horizontal road and to the right
        // on others. A road from (-10, 2) to (10, 2) gives stops at x = -7.6, 0 and 7.6 with y =
        // 1.75.
        const bool horizontal = std::abs(a.y - b.y) < 0.01;
        const double lane = 0.25;
        std::vector<Point> pts;
        for (double t : {0.12, 0.5, 0.88})
            pts.push_back({a.x + (b.x - a.x) * t + (horizontal ? 0 : lane),
                           a.y + (b.y - a.y) * t - (horizontal ? lane : 0)});
        const std::string name = "Car" + std::to_string(i + 1);
        paths.push_back(PathObject(name + "Path", pts));
        const char* kind = kVehicles[(plan.map - 1) % 3][i];
        // The first row names three vehicles, which leaves its fourth entry null, so a fourth road
        // on that map has a path but no car. The loop's limit of four matches the width of the
        // table.
        if (!kind) continue;
        cars.push_back({{"name", name},
                        {"transform", {{"localPosition", Pos(pts[0].x, pts[0].y)}}},
                        {"components", Json::array({Sprite(deco + kind, pts[0].y),
                                                    {{"type", "CarMoveTween"},
                                                     {"minTravelDura", horizontal ? 9 : 12},
                                                     {"maxtravelDura", horizontal ? 12 : 15},
                                                     {"mindelayDura", 4},
                                                     {"maxdelayDura", 8},
                                                     {"waypoints", "Paths/" + name + "Path"}}})}});
    }
    // Walkers along the lots' edges.
    int w = 0;
    for (const Lot& lot : plan.lots) {
        if (lot.kind == LotKind::Sea || lot.kind == LotKind::Pier || w >= 4) continue;
        // The distance between the lot's address and the start of the vector is its index, so
        // walkers go to every second lot at most. This works only while the loop variable is a
        // reference; a copy would have an unrelated address.
        if ((&lot - plan.lots.data()) % 2 != 0) continue;
        const Box& b = lot.box;
        const double y = b.y0 + b.h() * 0.48;
        std::vector<Point> pts = {{b.x0 + 1, y}, {b.cx(), y + 0.3}, {b.x1 - 1, y}};
        // The counter goes up only when a lot really gets a walker, so the names have no gaps. The
        // pictures repeat after three: the fourth walker uses Walker1 again.
        const std::string name = "Walker" + std::to_string(++w);
        paths.push_back(PathObject(name + "Path", pts));
        walkers.push_back(
            {{"name", name},
             {"transform", {{"localPosition", Pos(pts[0].x, pts[0].y)}}},
             {"components", Json::array({Sprite(deco + "Walker" + std::to_string((w - 1) % 3 + 1), y),
                                         {{"type", "Animator"}, {"controller", "Animations/Deco/Walker"}},
                                         {{"type", "CharacterMoveTween"},
                                          {"minTravelDuration", 6},
                                          {"maxTravelDuration", 9},
                                          {"minDelay", 0.5},
                                          {"maxDelay", 3},
                                          {"isCharacterChangeSortingOrderWhileMoving", true},
                                          {"waypoints", "Paths/" + name + "Path"}}})}});
    }
    // The train runs the railway end to end.
    const std::vector<Point> rail = {
        {-17.5, plan.railY + 0.2}, {0, plan.railY + 0.2}, {17.5, plan.railY + 0.2}};
    paths.push_back(PathObject("TrainPath", rail));
    children.push_back({{"name", "Paths"}, {"children", paths}});
    children.push_back({{"name", "Cars"}, {"children", cars}});
    children.push_back({{"name", "Walkers"}, {"children", walkers}});
    children.push_back(
        {{"name", "Train"},
         {"transform", {{"localPosition", Pos(rail[0].x, rail[0].y)}}},
         {"components", Json::array({Sprite(deco + "Train", plan.railY),
                                     {{"type", "Animator"}, {"controller", "Animations/Deco/Train"}},
                                     {{"type", "TrainSound"}},
                                     {{"type", "CarMoveTween"},
                                      {"minTravelDura", 16},
                                      {"maxtravelDura", 20},
                                      {"mindelayDura", 6},
                                      {"maxdelayDura", 10},
                                      {"waypoints", "Paths/TrainPath"}}})}});
    // Ducks (penguins on the winter rink): each wanders in the plan's rectangle.
    const Box& d = plan.duckArea;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Ducks" + std::to_string(i + 1);
        const double y = d.cy() + (i ? -0.3 : 0.3);
        // The mover finds its parts by path, so the strings have to match the child names below.
        // PosMax takes the left x with the upper y and PosMin the right x with the lower y, the
        // same pairing as top and bot in the fish bounds. The condition reads as (winter or first
        // duck), so only a second duck outside winter gets Move2Direction.
        children.push_back(
            {{"name", name},
             {"components",
              Json::array({{{"type", "DuckMoveControl"},
                            {"duck", name + "/Duck"},
                            {"posMax", name + "/PosMax"},
                            {"posMin", name + "/PosMin"},
                            {"speed", 0.6 + 0.2 * i},
                            {"amin", name + "/Duck#Animator"},
                            {"moveType",
                             plan.theme == Theme::Winter || i == 0 ? "Move4Direction" : "Move2Direction"}}})},
             {"children",
              Json::array({{{"name", "Duck"},
                            {"transform", {{"localPosition", Pos(d.cx() + (i ? 1 : -1), y)}}},
                            {"components",
                             Json::array({Sprite(deco + "Duck", d.y0),
                                          {{"type", "Animator"}, {"controller", "Animations/Deco/Duck"}}})}},
                           {{"name", "PosMax"}, {"transform", {{"localPosition", Pos(d.x0, d.y1)}}}},
                           {{"name", "PosMin"}, {"transform", {{"localPosition", Pos(d.x1, d.y0)}}}}})}});
    }
    // Fish in the river or sea, wrapping around the picture's sides.
    Json fish = Json::array(), fishRefs = Json::array();
    const Box& wa = plan.water;
    const int fishCount = plan.theme == Theme::Village ? 4 : 7;
    // A generator of its own, seeded by the map number, keeps the fish independent of Paint:
    // changing how the picture is drawn does not move them, and the template can be built without
    // painting.
    engine::RandomSource rng(0xF15Au + uint64_t(plan.map));
    for (int i = 0; i < fishCount; ++i) {
        const std::string name = "Fish" + std::to_string(i + 1);
        // Fish start 0.3 units inside the water's edges, the same margin WriteMapArt uses for
        // FishBounds. The water has to be more than 0.6 units high for the range to run in order.
        const double x = Rand(rng, -14, 14), y = Rand(rng, wa.y0 + 0.3, wa.y1 - 0.3);
        fish.push_back(
            {{"name", name},
             {"transform", {{"localPosition", Pos(x, y)}}},
             {"components", Json::array({Sprite(deco + "Fish" + std::to_string(i % 3 + 1), wa.y0)})}});
        fishRefs.push_back("Fish/" + name);
    }
    children.push_back({{"name", "Fish"},
                        {"components", Json::array({{{"type", "SpawnFishManager"},
                                                     {"fishPrefab", fishRefs},
                                                     {"Boundery", names.fishBounds}}})},
                        {"children", fish}});
    // Animals playing their idle out of step.
    Json animals = Json::array();
    static const char* kAnimals[3][4] = {
        {"Cow", "Sheep", "Pig", "Hen"}, {"Gull", "Cat", "Gull", "Dog"}, {"Deer", "Dog", "Deer", "Cat"}};
    // The animals live on one lot chosen by index, so the order of plan.lots matters here: a
    // harbour plan needs at least eight lots and a village plan at least three, or this reads past
    // the end.
    const Lot& home = plan.lots[plan.theme == Theme::Village ? 2 : plan.theme == Theme::Harbour ? 7 : 0];
    for (int i = 0; i < 4; ++i) {
        // Spreads four animals evenly with 1.4 units free at each side. A lot 11.8 wide gives
        // steps of 3, so they stand at 1.4, 4.4, 7.4 and 10.4 from its left edge. The number added
        // to the name keeps two of the same kind apart, as in Gull1 and Gull3.
        const double x = home.box.x0 + 1.4 + i * (home.box.w() - 2.8) / 3,
                     y = home.box.y0 + home.box.h() * 0.6 + (i % 2) * 0.5;
        animals.push_back(
            {{"name", std::string(kAnimals[(plan.map - 1) % 3][i]) + std::to_string(i + 1)},
             {"transform", {{"localPosition", Pos(x, y)}}},
             {"components", Json::array({Sprite(deco + kAnimals[(plan.map - 1) % 3][i], y),
                                         {{"type", "Animator"}, {"controller", "Animations/Deco/Idle"}},
                                         {{"type", "StartAnimRandomly"}}})}});
    }
    children.push_back({{"name", "Animals"}, {"children", animals}});
    return {{"name", names.root}, {"children", children}};
}

void WriteDecorationPictures(Output& out, Glyphs& glyphs, const std::string& folder, Theme theme,
                             const std::set<std::string>& only) {
    // The names become file names and have to match what MapTemplate builds from the same folder.
    // A vehicle, walker or animal renamed in only one of the two places would point at a picture
    // that is not written here.
    std::vector<Deco> decos = {{"Car", "🚗", 90},      {"Taxi", "🚕", 90},     {"Van", "🚚", 96},
                               {"Bus", "🚌", 110},     {"Tractor", "🚜", 96},  {"Walker1", "🚶", 100},
                               {"Walker2", "🏃", 100}, {"Walker3", "💃", 100}, {"Fish1", "🐟", 60},
                               {"Fish2", "🐠", 60},    {"Fish3", "🐡", 56}};
    decos.push_back({"Duck", theme == Theme::Winter ? "🐧" : "🦆", 70});
    for (auto [name, emoji] : {std::pair{"Cow", "🐄"},
                               {"Sheep", "🐑"},
                               {"Pig", "🐖"},
                               {"Hen", "🐓"},
                               {"Gull", "🐦"},
                               {"Cat", "🐈"},
                               {"Dog", "🐕"},
                               {"Deer", "🦌"}})
        decos.push_back({name, emoji, 96});
    // An empty set means everything, not nothing. The train is checked separately below, because
    // its picture is put together by WriteTrain and it is not in this list.
    if (!only.empty())
        decos.erase(std::remove_if(decos.begin(), decos.end(),
                                   [&only](const Deco& d) { return !only.count(d.name); }),
                    decos.end());
    WriteDecoSprites(out, glyphs, folder, decos);
    if (only.empty() || only.count("Train")) WriteTrain(out, glyphs, folder);
}

// Gives other code the painting step without tiles or files. Paint works in full map pixels and
// does not scale, so the image should be kPictureWidth by kPictureHeight to hold the whole map.
void PaintMapPicture(Image& img, Glyphs& glyphs, const MapPlan& plan) {
    Paint(img, glyphs, plan);
}

void WriteMapArt(Output& out, Glyphs& glyphs) {
    WriteDecoControllers(out);
    for (int m = 1; m <= 3; ++m) {
        const MapPlan plan = PlanOf(m);
        const std::string folder = "StreamingAssets/map" + std::to_string(m) + "/";
        Image img(kPictureWidth, kPictureHeight);
        // Has to run before the tiles, the card pictures and the circle, since all three are cut
        // from this one finished image.
        Paint(img, glyphs, plan);
        Json tiles = WriteMapTiles(out, img, folder);
        WriteMapCardPictures(out, m, img);
        if (m > 1) WriteMapCircle(out, img, m);  // shown on the card of the map before
        WriteDecorationPictures(out, glyphs, folder + "Deco/", plan.theme);
        const Box& w = plan.water;
        // The bounds are the water's edges moved in by 0.3 and rounded to one decimal: y1 = 2
        // gives (20 - 3) / 10 = 1.7. Sideways they reach 16.5, beyond the 14 within which fish
        // start.
        out.Json(folder + "FishBounds.json",
                 {{"type", "Boundery"},
                  {"fields",
                   {{"top", Json::array({-16.5, std::round(w.y1 * 10 - 3) / 10, 0})},
                    {"bot", Json::array({16.5, std::round(w.y0 * 10 + 3) / 10, 0})}}}});
        const std::string name = "Map" + std::to_string(m);
        Json map = MapTemplate(plan, {name, folder + name, folder + "Deco/", folder + "FishBounds"});
        // The replacement also drops the single picture's SpriteRenderer, so the path folder +
        // name passed above for that picture does not reach the written file. The tiles were given
        // the same sorting order of -1000, so everything else still lies above them.
        map["children"][0] = {{"name", "Picture"},
                              {"children", std::move(tiles)}};  // the tiles replace the one picture
        out.Json(folder + name + ".json", map);
    }
}

}  // namespace artgen
