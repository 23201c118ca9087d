/*
 * Paints four full loading pictures, a sunny town, a desert, a haunted night street and a seaside,
 * and writes each to its own PNG. Each scene function creates its own image and its own random
 * source with a constant seed, then paints from back to front: sky, distance, middle ground,
 * foreground. Later paint covers earlier paint, so the order of calls is part of the composition.
 * The helpers share one cairo context, where colour, line width and caps stay set until changed,
 * and one random source per scene, so adding or removing a random draw shifts the later ones in
 * that scene. Positions are pixels with y growing downwards, so ground - h lies above the ground.
 */
#include "tools/artgen/LoadingBackgrounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/runtime/Random.h"
#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Scenery.h"

namespace artgen {

namespace {

constexpr int kW = kSceneWidth, kH = kSceneHeight;
constexpr double kTau = 2 * M_PI;

// LoadingBg1: a sunny town with a clock tower.

void ClockTower(cairo_t* cr, double cx, double ground, Rgb wall, Rgb roof) {
    // ground is the foot of the wall; with ground = 1330 the wall starts at 770, the roof peaks at
    // 580 and the finial ends at 540.
    const double w = 150, top = ground - 560;
    RoundedRect(cr, cx - w / 2, top, w, ground - top, 6);
    SetVertical(cr, top, ground, Shade(wall, 0.1), Shade(wall, -0.1));
    cairo_fill(cr);
    // The eaves overhang the wall by 18 px a side and start 6 px below its top, so no gap opens
    // between wall and roof.
    cairo_move_to(cr, cx - w / 2 - 18, top + 6);
    cairo_line_to(cr, cx, top - 190);
    cairo_line_to(cr, cx + w / 2 + 18, top + 6);
    cairo_close_path(cr);
    SetColor(cr, roof);
    cairo_fill(cr);
    // The left half of the roof is painted again in a lighter tone, which turns the flat triangle
    // into two faces.
    cairo_move_to(cr, cx - w / 2 - 18, top + 6);
    cairo_line_to(cr, cx, top - 190);
    cairo_line_to(cr, cx, top + 6);
    cairo_close_path(cr);
    SetColor(cr, Shade(roof, 0.15));
    cairo_fill(cr);
    cairo_move_to(cr, cx, top - 190);
    cairo_line_to(cr, cx, top - 230);
    SetColor(cr, Hex(0xE3A53A));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Clock face at ten past ten.
    const double fy = top + 95;
    // A disc of radius 52 under one of radius 44 leaves an 8 px gold rim.
    cairo_arc(cr, cx, fy, 52, 0, kTau);
    SetColor(cr, Hex(0xE3A53A));
    cairo_fill(cr);
    cairo_arc(cr, cx, fy, 44, 0, kTau);
    SetColor(cr, Hex(0xFFFBEF));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x4A3A5A));
    // The hour hand is short and thick, about 24 px long; the minute hand after it is thinner and
    // about 34 px long.
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx - 20, fy - 14);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, fy);
    cairo_line_to(cr, cx + 26, fy - 22);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Three arched windows, 110 px apart. The arc from pi to 2 pi passes over the top because y
    // grows downwards, so it joins the left side to the right one.
    for (int i = 0; i < 3; ++i) {
        const double y = top + 200 + i * 110;
        cairo_move_to(cr, cx - 22, y + 70);
        cairo_line_to(cr, cx - 22, y + 22);
        cairo_arc(cr, cx, y + 22, 22, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 22, y + 70);
        cairo_close_path(cr);
        SetColor(cr, Hex(0x7C6C9C));
        cairo_fill(cr);
    }
}

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, engine::RandomSource& rng) {
    const Rgb flags[] = {Hex(0xF0645A), Hex(0xFFD166), Hex(0x5DADE2), Hex(0x7BD389), Hex(0xB48EDB)};
    // Point on the cord at t in [0, 1]: the straight line between the ends plus a parabola that is
    // 0 at both ends and the full sag in the middle. From y 1300 to 1300 with sag 110, the middle
    // hangs at 1410.
    auto at = [&](double t, double& x, double& y) {
        x = x0 + (x1 - x0) * t;
        y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
    };
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= 40; ++i) {
        double x, y;
        at(i / 40.0, x, y);
        cairo_line_to(cr, x, y);
    }
    SetColor(cr, Hex(0x6B5A7A));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // One pennant per 52 px of straight distance, rounded down: 860 px gives 16. Ends closer than
    // 52 px give n = 0, so only the cord is drawn and the divisions by n are not reached.
    const int n = int(std::hypot(x1 - x0, y1 - y0) / 52);
    for (int i = 0; i < n; ++i) {
        double ax, ay, bx, by;
        // A pennant takes the middle 70% of its slot, leaving a gap to the next; both upper
        // corners lie on the curve, so it tilts with the cord.
        at((i + 0.15) / n, ax, ay);
        at((i + 0.85) / n, bx, by);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, (ax + bx) / 2, (ay + by) / 2 + 44);
        cairo_close_path(cr);
        // The colour advances with i plus a small random shift, so the sequence is not strictly
        // regular and neighbours may match; % 5 keeps the index inside flags.
        SetColor(cr, flags[(i + rng.Range(0, 2)) % 5]);
        cairo_fill(cr);
    }
}

void LampPost(cairo_t* cr, double x, double ground, double h) {
    const Rgb metal = Hex(0x3E5A6E);
    RoundedRect(cr, x - 6, ground - h, 12, h, 4);
    SetColor(cr, metal);
    cairo_fill(cr);
    // The foot is filled in the same metal colour, as cairo keeps its source after a fill.
    RoundedRect(cr, x - 16, ground - 20, 32, 20, 6);
    cairo_fill(cr);
    // The glow goes down before the glass, so it shines around the lantern and does not veil it.
    Glow(cr, x, ground - h - 26, 60, 60, Hex(0xFFF2B0), 0.35);
    cairo_move_to(cr, x - 22, ground - h);
    cairo_line_to(cr, x + 22, ground - h);
    cairo_line_to(cr, x + 14, ground - h - 48);
    cairo_line_to(cr, x - 14, ground - h - 48);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFF0B8));
    cairo_fill(cr);
    cairo_move_to(cr, x - 26, ground - h - 46);
    cairo_line_to(cr, x + 26, ground - h - 46);
    cairo_line_to(cr, x, ground - h - 72);
    cairo_close_path(cr);
    SetColor(cr, metal);
    cairo_fill(cr);
}

void Flowers(cairo_t* cr, double x, double y, double w, engine::RandomSource& rng) {
    const Rgb petals[] = {Hex(0xF783AC), Hex(0xFFD166), Hex(0xFFFFFF), Hex(0xF0645A), Hex(0xB48EDB)};
    RoundedRect(cr, x, y - 30, w, 34, 14);
    SetColor(cr, Hex(0x6DBE5C));
    cairo_fill(cr);
    // One blossom per 16 px of width, so a 72 px box gets 4. Centres keep 8 px from the sides,
    // enough for the radius of 6. Below 16 px the loop does not run, so Rand gets no upper bound
    // below 0.
    for (int i = 0; i < int(w / 16); ++i) {
        const double fx = x + 8 + Rand(rng, 0, w - 16), fy = y - 22 + Rand(rng, -10, 10);
        cairo_arc(cr, fx, fy, 6, 0, kTau);
        SetColor(cr, petals[rng.Range(0, 5)]);
        cairo_fill(cr);
    }
}

// Sky, hills, and a paler back row of houses around the clock tower.
void TownSkyline(cairo_t* cr, engine::RandomSource& rng) {
    Sky(cr, Hex(0x6FBDEB), Hex(0xA9DCF4), 700, Hex(0xE2F5FB), 1150);
    Sun(cr, 820, 320, 92, Hex(0xFFD95A));
    Cloud(cr, 260, 440, 380, Hex(0xFFFFFF), 0.95);
    Cloud(cr, 760, 640, 300, Hex(0xFFFFFF), 0.9);
    Cloud(cr, 130, 800, 240, Hex(0xFFFFFF), 0.85);
    Cloud(cr, 960, 900, 220, Hex(0xFFFFFF), 0.8);
    Ridge(cr, 1110, 50, 1.2, 0.4, 25, 3.1, 1.0, 1500, Hex(0xC4E6B6), Hex(0xAAD89C));
    Ridge(cr, 1200, 40, 0.8, 2.2, 20, 2.4, 0.3, 1500, Hex(0xA3D68F), Hex(0x8CCB7A));
    // Back row, paled towards the sky for depth.
    const Rgb haze = Hex(0xCFEAF5);
    const Window farWin{Mix(Hex(0xFFF4C9), haze, 0.3), Mix(Hex(0xFFFFFF), haze, 0.3), false, {}};
    const Rgb farWalls[] = {Hex(0xF7D9B5), Hex(0xDCE9F7), Hex(0xF8E7A6), Hex(0xF6CBD2), Hex(0xD7EBC8)};
    const Rgb farRoofs[] = {Hex(0xD98A6E), Hex(0x8FA6CF), Hex(0xC98B6B), Hex(0xA58BC8), Hex(0x7FB08A)};
    double x = -30;
    // Houses are set from left to right until the picture's width is filled. Size and gap are
    // drawn for a skipped house too, so x keeps moving and the loop ends.
    for (int i = 0; x < kW; ++i) {
        const double w = Rand(rng, 110, 160), h = Rand(rng, 150, 230);
        // Keeps x 450 to 630 free for the clock tower, whose wall spans 465 to 615 around its
        // centre at 540.
        if (x + w < 450 || x > 630) {
            // The roof index is shifted by 2 against the wall index, so the first wall colour goes
            // with the third roof colour.
            House hs{x, w, h, Mix(farWalls[i % 5], haze, 0.3), Mix(farRoofs[(i + 2) % 5], haze, 0.3), 2, 2};
            DrawHouse(cr, hs, 1320, farWin, Mix(Hex(0x9A6A4C), haze, 0.3), 0, rng);
        }
        x += w + Rand(rng, 6, 30);
    }
    ClockTower(cr, 540, 1330, Mix(Hex(0xE8D7C0), haze, 0.15), Mix(Hex(0x7E66B0), haze, 0.15));
}

// The front row with trees and flower boxes, the pavement and a cobbled street, lamps and bunting.
void TownStreet(cairo_t* cr, engine::RandomSource& rng) {
    const Window win{Hex(0xBFE6F7), Hex(0xFFFFFF), true, Hex(0x6F9FCF)};
    const House front[] = {{-40, 230, 400, Hex(0xF6C6A0), Hex(0xD9735B), 2, 2},
                           {200, 200, 330, Hex(0xBFD9F2), Hex(0x5E8FBF), 2, 2},
                           {420, 240, 440, Hex(0xF7E3A1), Hex(0xC46A52), 3, 2},
                           {680, 190, 350, Hex(0xF3B7C0), Hex(0x8E6BB0), 2, 2},
                           {880, 240, 410, Hex(0xC9E4B4), Hex(0xD9735B), 2, 2}};
    for (const House& hs : front) {
        // Works on a copy, so the shutters can follow the colour of each roof while win stays the
        // shared template.
        Window w = win;
        w.shutter = Shade(hs.roof, 0.1);
        DrawHouse(cr, hs, 1520, w, Hex(0x8A5A3C), 0, rng);
    }
    RoundTree(cr, 190, 1530, 260, Hex(0x74C163));
    RoundTree(cr, 880, 1530, 230, Hex(0x63B35A));
    // A box is 30% of the house's width, at most 90 px. It reaches from y 1494 to 1528, and the
    // pavement painted next from 1520 covers its lower edge, so these two steps must keep their
    // order.
    for (const House& hs : front) Flowers(cr, hs.x + 20, 1524, std::min(90.0, hs.w * 0.3), rng);
    // Pavement, then a cobbled street.
    cairo_rectangle(cr, 0, 1520, kW, 70);
    SetVertical(cr, 1520, 1590, Hex(0xF1E6D0), Hex(0xE2D3B6));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 1590, kW, kH - 1590);
    SetVertical(cr, 1590, kH, Hex(0xDCC8A4), Hex(0xCBB38C));
    cairo_fill(cr);
    for (int row = 0; row < 10; ++row) {
        // Rows get taller and further apart towards the viewer: row 0 is at 1604 and 22 px high,
        // row 9 at about 1941 and about 30 px high.
        const double y = 1604 + row * 32 + row * row * 0.6, h = 22 + row * 0.9;
        // Odd rows start 30 px further right, about half a stone, so the joints are staggered. The
        // step is 62 + row and the stone 54 + row wide, which keeps the gap at 8 px in each row.
        for (double cx = (row % 2) * 30 - 20; cx < kW; cx += 62 + row) {
            RoundedRect(cr, cx, y, 54 + row, h, 10);
            SetColor(cr, Hex(0xFFFFFF), 0.16);
            cairo_fill(cr);
        }
    }
    LampPost(cr, 110, 1580, 230);
    LampPost(cr, 970, 1580, 230);
    // The ends at y 1300 meet the lamps' caps, which reach from 1278 to 1304 for posts of height
    // 230 on ground 1580. Moving or resizing the lamps means moving the bunting too.
    Bunting(cr, 110, 1300, 970, 1300, 110, rng);
}

void Town(Output& out) {
    // Both halves draw from this one source, so a change in the number of draws in the skyline
    // also alters the street.
    engine::RandomSource rng(101);
    Image img(kW, kH);
    TownSkyline(img.cr(), rng);
    TownStreet(img.cr(), rng);
    out.Png("Sprites/Loading/LoadingBg1.png", img);
}

// LoadingBg2: desert with pyramids and an oasis.

void Pyramid(cairo_t* cr, double apexX, double apexY, double base, double halfW, double ridgeX, Rgb lit,
             Rgb shade) {
    // The lit and the shaded face share the edge from the apex to (ridgeX, base). Moving ridgeX
    // away from apexX turns the pyramid: the wider face is the one seen more from the front.
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, apexX - halfW, base);
    cairo_line_to(cr, ridgeX, base);
    cairo_close_path(cr);
    SetVertical(cr, apexY, base, Shade(lit, 0.1), lit);
    cairo_fill(cr);
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, ridgeX, base);
    cairo_line_to(cr, apexX + halfW, base);
    cairo_close_path(cr);
    SetVertical(cr, apexY, base, shade, Shade(shade, -0.08));
    cairo_fill(cr);
    // Stone courses.
    cairo_save(cr);
    cairo_move_to(cr, apexX, apexY);
    cairo_line_to(cr, apexX - halfW, base);
    cairo_line_to(cr, apexX + halfW, base);
    cairo_close_path(cr);
    // The course lines below run the full width of the base at each height, and this clip trims
    // them to the silhouette. It is set inside a save and restore, since a clip left in place
    // would cut off whatever is drawn afterwards.
    cairo_clip(cr);
    // The first line is 40 px below the apex, then one follows each 36 px: an apex at 620 and a
    // base at 1250 give 17 lines. They collect in one path and are stroked once.
    for (double y = apexY + 40; y < base; y += 36) {
        cairo_move_to(cr, apexX - halfW, y);
        cairo_line_to(cr, apexX + halfW, y);
    }
    SetColor(cr, Shade(shade, -0.3), 0.18);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Desert(Output& out, Glyphs& glyphs) {
    engine::RandomSource rng(202);
    Image img(kW, kH);
    cairo_t* cr = img.cr();
    Sky(cr, Hex(0x74BFEA), Hex(0xB9E1F1), 650, Hex(0xFCE5B4), 1180);
    Sun(cr, 250, 330, 100, Hex(0xFFE07A));
    Cloud(cr, 760, 420, 280, Hex(0xFFFFFF), 0.75);
    Cloud(cr, 520, 560, 200, Hex(0xFFFFFF), 0.6);
    Ridge(cr, 1170, 30, 1.5, 0.8, 12, 4.0, 0.2, 1300, Hex(0xF5DCAE), Hex(0xF0D0A0));
    // The small pyramids are mixed with the sky's horizon colour, this one by 0.4 and the right
    // one by 0.2, so they seem further off than the plain coloured large one.
    Pyramid(cr, 140, 960, 1210, 180, 180, Mix(Hex(0xF3D39C), Hex(0xFCE5B4), 0.4),
            Mix(Hex(0xDDAA6E), Hex(0xFCE5B4), 0.4));
    Pyramid(cr, 640, 620, 1250, 470, 760, Hex(0xF6CF8E), Hex(0xD89F62));
    Pyramid(cr, 985, 930, 1250, 200, 1020, Mix(Hex(0xF3CF92), Hex(0xFCE5B4), 0.2),
            Mix(Hex(0xD9A468), Hex(0xFCE5B4), 0.2));
    Ridge(cr, 1290, 35, 0.9, 0.2, 15, 2.7, 1.4, 1500, Hex(0xF7D9A0), Hex(0xF0C98A));
    // The camels stand at x 700, 805 and 910 with sizes 96, 90 and 84, so the line recedes to the
    // right. They come before the next ridge, which is laid in front of them.
    for (int i = 0; i < 3; ++i) glyphs.Emoji(cr, "🐪", 700 + i * 105, 1238 + i * 2, 96 - i * 6);
    Ridge(cr, 1430, 45, 0.6, 2.5, 18, 2.0, 0.5, 1700, Hex(0xF0C583), Hex(0xE8B570));
    // Oasis.
    Ellipse(cr, 250, 1440, 200, 46);
    // The gradient runs over the pool's exact height, 1440 minus and plus 46.
    SetVertical(cr, 1394, 1486, Hex(0x7FD3E8), Hex(0x3FA8CC));
    cairo_fill(cr);
    Ellipse(cr, 220, 1428, 120, 12);
    SetColor(cr, Hex(0xFFFFFF), 0.35);
    cairo_fill(cr);
    for (double bx : {70.0, 150.0, 380.0, 450.0}) {
        Ellipse(cr, bx, 1462, 46, 26);
        SetColor(cr, Hex(0x6DBE5C));
        cairo_fill(cr);
    }
    Palm(cr, 120, 1460, 360, 0.25);
    Palm(cr, 400, 1460, 300, -0.3);
    Palm(cr, 480, 1470, 230, 0.2);
    // This dune is painted after the oasis and so lies in front of it; the ripples need it beneath
    // them.
    Ridge(cr, 1650, 40, 0.5, 1.2, 15, 1.7, 2.2, kH, Hex(0xEBBB76), Hex(0xD99F5C));
    // Ripples in the sand.
    for (int i = 0; i < 14; ++i) {
        // Starting at most at kW - 140 with a width of up to 140 keeps a ripple inside the right
        // edge.
        const double x = Rand(rng, 40, kW - 140), y = Rand(rng, 1720, 1880), w = Rand(rng, 60, 140);
        cairo_move_to(cr, x, y);
        // With both control points 10 px up, the curve itself rises only three quarters of that,
        // 7.5 px.
        cairo_curve_to(cr, x + w * 0.3, y - 10, x + w * 0.7, y - 10, x + w, y);
        SetColor(cr, Hex(0xFFF1D0), 0.4);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    out.Png("Sprites/Loading/LoadingBg2.png", img);
}

// LoadingBg3: a spooky town at night.

void Branch(cairo_t* cr, double x, double y, double len, double angle, double width, int depth,
            engine::RandomSource& rng) {
    // Strokes one straight piece, then calls itself from the end of it with shorter, thinner
    // pieces until depth reaches 0. Angles are in radians with -pi/2 pointing up. Colour and round
    // caps come from the caller, and the caps hide the joints where pieces of different width
    // meet.
    const double ex = x + len * std::cos(angle), ey = y + len * std::sin(angle);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    if (depth == 0) return;
    // The thick lower levels fork in two; from depth 2 down the number is random, which makes the
    // crown irregular.
    const int n = depth > 2 ? 2 : rng.Range(2, 4);
    for (int i = 0; i < n; ++i) {
        // The children fan out evenly around the parent's direction, 0.7 rad apart: two sit at
        // -0.35 and 0.35, three at -0.7, 0 and 0.7. A random turn of up to 0.2 is added to each.
        const double spread = (i - (n - 1) / 2.0) * 0.7 + Rand(rng, -0.2, 0.2);
        Branch(cr, ex, ey, len * Rand(rng, 0.6, 0.78), angle + spread, width * 0.62, depth - 1, rng);
    }
}

void BareTree(cairo_t* cr, double x, double ground, double h, Rgb c, engine::RandomSource& rng) {
    SetColor(cr, c);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The trunk is 38% of h and leans slightly right. For h = 330 it is about 125 px long and 30
    // px wide; five levels at 0.62 each bring the last twigs down to about 2.7 px.
    Branch(cr, x, ground, h * 0.38, -M_PI / 2 + 0.05, h * 0.09, 5, rng);
}

void Tombstone(cairo_t* cr, double x, double ground, double w, double h, bool cross) {
    const Rgb stone = Hex(0x6A6390);
    // Either branch only builds a path; the gradient and the fill after it serve both shapes.
    if (cross) {
        RoundedRect(cr, x - w * 0.14, ground - h, w * 0.28, h, 4);
        RoundedRect(cr, x - w * 0.5, ground - h * 0.78, w, w * 0.28, 4);
    } else {
        cairo_move_to(cr, x - w / 2, ground);
        // The sides stop w / 2 below the top, where a half circle of that radius takes over: a
        // stone 80 wide and 120 high has 80 px of straight side.
        cairo_line_to(cr, x - w / 2, ground - h + w / 2);
        cairo_arc(cr, x, ground - h + w / 2, w / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w / 2, ground);
        cairo_close_path(cr);
    }
    SetVertical(cr, ground - h, ground, Shade(stone, 0.15), Shade(stone, -0.3));
    cairo_fill(cr);
    // The dark ellipse comes after the stone and overlaps its foot, which seats it in the ground.
    Ellipse(cr, x, ground, w * 0.7, 8);
    SetColor(cr, Hex(0x1C1830), 0.6);
    cairo_fill(cr);
}

void Manor(cairo_t* cr, double cx, double ground, const Window& win, engine::RandomSource& rng) {
    const Rgb wall = Hex(0x2E2650), roof = Hex(0x221C3E);
    // x is the middle of the tower. The roof's tip sits 6 px right of it, so the towers look
    // crooked, and the roof is 1.4 times as high as the wall is wide.
    auto tower = [&](double x, double w, double h) {
        cairo_rectangle(cr, x - w / 2, ground - h, w, h);
        SetColor(cr, wall);
        cairo_fill(cr);
        cairo_move_to(cr, x - w / 2 - 10, ground - h);
        cairo_line_to(cr, x + 6, ground - h - w * 1.4);
        cairo_line_to(cr, x + w / 2 + 10, ground - h);
        cairo_close_path(cr);
        SetColor(cr, roof);
        cairo_fill(cr);
        // Windows start 30 px below the roof, 70 px apart, and stop 60 px above the ground: a
        // height of 330 gives four, 270 gives three.
        for (double y = ground - h + 30; y < ground - 60; y += 70) {
            Window w2 = win;
            // About two in five tower windows are dark. The copy keeps win lit for the next one.
            if (Rand(rng, 0, 1) > 0.6) w2.glass = Hex(0x1A1530);
            DrawWindow(cr, x - 12, y, 24, 36, w2);
        }
    };
    cairo_rectangle(cr, cx - 150, ground - 200, 300, 200);
    SetColor(cr, wall);
    cairo_fill(cr);
    cairo_move_to(cr, cx - 170, ground - 200);
    cairo_line_to(cr, cx, ground - 300);
    cairo_line_to(cr, cx + 170, ground - 200);
    cairo_close_path(cr);
    SetColor(cr, roof);
    cairo_fill(cr);
    // The towers come after the main block and overlap its sides; the left one is centred on the
    // block's edge, so half of it stands out.
    tower(cx - 150, 80, 330);
    tower(cx + 130, 70, 270);
    for (int i = 0; i < 4; ++i) {
        Window w2 = win;
        // The second window on the main block is dark by choice, not by chance, so it does not use
        // a random draw.
        if (i == 1) w2.glass = Hex(0x1A1530);
        DrawWindow(cr, cx - 90 + i * 52, ground - 160, 28, 44, w2);
    }
    cairo_arc(cr, cx, ground - 235, 22, 0, kTau);
    SetColor(cr, win.glass);
    cairo_fill(cr);
}

// Stars, the moon with bats before it, drifting clouds.
void NightSky(cairo_t* cr, Glyphs& glyphs, engine::RandomSource& rng) {
    Sky(cr, Hex(0x15123A), Hex(0x35296A), 800, Hex(0x6E4E8E), 1300);
    for (int i = 0; i < 150; ++i) {
        const double x = Rand(rng, 0, kW), y = Rand(rng, 0, 1050), r = Rand(rng, 1.2, 3.2);
        cairo_arc(cr, x, y, r, 0, kTau);
        // Random opacity as well as random size makes some stars look fainter than others.
        cairo_set_source_rgba(cr, 1, 0.97, 0.88, Rand(rng, 0.4, 0.95));
        cairo_fill(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double x = Rand(rng, 40, kW - 40), y = Rand(rng, 60, 900);
        Star(cr, x, y, 12, 2.5, 4);
        cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.9);
        cairo_fill(cr);
    }
    // Halo first, then the disc over it, which also hides the stars that fell behind the moon. The
    // clouds and bats further down must follow the disc to pass in front of it.
    Glow(cr, 720, 420, 420, 420, Hex(0xCFC0F0), 0.35);
    cairo_arc(cr, 720, 420, 150, 0, kTau);
    SetVertical(cr, 270, 570, Hex(0xFFFBE8), Hex(0xF2E2B8));
    cairo_fill(cr);
    // Centre x, centre y and radius of each crater; these are picture positions, so they have to
    // move along with the moon at (720, 420).
    const double craters[4][3] = {{670, 370, 26}, {780, 460, 34}, {700, 500, 16}, {790, 350, 14}};
    for (const auto& c : craters) {
        cairo_arc(cr, c[0], c[1], c[2], 0, kTau);
        SetColor(cr, Hex(0xD9C79C), 0.45);
        cairo_fill(cr);
    }
    Cloud(cr, 600, 560, 340, Hex(0x5C4A8A), 0.7);
    Cloud(cr, 230, 300, 300, Hex(0x4A3C7A), 0.55);
    const double bats[5][3] = {
        {540, 300, 70}, {880, 250, 56}, {930, 560, 64}, {380, 500, 48}, {650, 190, 40}};
    for (const auto& b : bats) glyphs.EmojiTinted(cr, "🦇", b[0], b[1], b[2], Hex(0x1C1733));
}

// The manor on its hill, then the crooked street in front of it.
void HauntedStreet(cairo_t* cr, Glyphs& glyphs, engine::RandomSource& rng) {
    cairo_move_to(cr, -20, 1330);
    cairo_curve_to(cr, 60, 1000, 420, 980, 620, 1330);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x2A2248));
    cairo_fill(cr);
    // Warm glass in a dark frame without shutters; both the manor and the street houses use it.
    const Window lit{Hex(0xFFCF5C), Hex(0x1F1A36), false, {}};
    Glow(cr, 270, 870, 220, 160, Hex(0xFFC85C), 0.12);
    Manor(cr, 280, 1060, lit, rng);
    BareTree(cr, 560, 1190, 330, Hex(0x231D3C), rng);
    Ridge(cr, 1330, 20, 1.0, 0.5, 8, 3.0, 1.2, 1500, Hex(0x3A2F62), Hex(0x2E2650));
    const House row[] = {{-30, 210, 330, Hex(0x40366A), Hex(0x2A2248), 2, 2},
                         {200, 170, 260, Hex(0x4A3C74), Hex(0x2E2650), 2, 1},
                         {390, 230, 380, Hex(0x3C3264), Hex(0x251F42), 3, 2},
                         {640, 180, 290, Hex(0x463A70), Hex(0x2A2248), 2, 2},
                         {840, 250, 350, Hex(0x3E3468), Hex(0x241E40), 2, 2}};
    // One lean per house, matched by index with row, so a new house needs an entry here and a
    // higher loop bound. The signs alternate, making neighbours tilt in opposite directions.
    const double skews[] = {-0.04, 0.05, -0.02, 0.045, -0.035};
    for (int i = 0; i < 5; ++i) {
        // The faint light is centred at half the house's height and laid down before the house, so
        // it shows only around the walls.
        Glow(cr, row[i].x + row[i].w / 2, 1480 - row[i].h / 2, row[i].w * 0.9, row[i].h * 0.7, Hex(0xFFC85C),
             0.06);
        DrawHouse(cr, row[i], 1490, lit, Hex(0x2A2040), skews[i], rng, 0.65);
    }
    glyphs.EmojiTinted(cr, "🐈", 505, 1005, 70, Hex(0x161229));
}

// Fog, a fenced graveyard with a path through it, and pumpkins.
void Graveyard(cairo_t* cr, Glyphs& glyphs, engine::RandomSource& rng) {
    // The ground starts at 1480, 10 px above the line the houses stand on, and so covers their
    // lowest edge.
    cairo_rectangle(cr, 0, 1480, kW, kH - 1480);
    SetVertical(cr, 1480, kH, Hex(0x2F2750), Hex(0x1A1630));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i)
        Glow(cr, Rand(rng, 0, kW), Rand(rng, 1420, 1560), Rand(rng, 260, 420), 60, Hex(0xB4A4DC), 0.22);
    // The path is 260 px wide at the bottom of the picture and narrows to 60 px at y 1490, which
    // gives the graveyard depth.
    cairo_move_to(cr, 420, kH);
    cairo_curve_to(cr, 470, 1750, 620, 1640, 560, 1490);
    cairo_line_to(cr, 620, 1490);
    cairo_curve_to(cr, 700, 1640, 620, 1760, 680, kH);
    cairo_close_path(cr);
    SetVertical(cr, 1490, kH, Hex(0x4A4070), Hex(0x3C3460));
    cairo_fill(cr);
    for (double x = 0; x < kW; x += 34) {
        // Leaves out the pickets where the path crosses; the two rails below stop at the same 380
        // and 700, so a change to the opening has to be made in both places.
        if (x > 380 && x < 700) continue;
        cairo_move_to(cr, x, 1560);
        cairo_line_to(cr, x, 1500);
        // A separate small chevron forms the picket's point. Pickets, points and rails all gather
        // in one path that is stroked once at the end.
        cairo_move_to(cr, x - 6, 1510);
        cairo_line_to(cr, x, 1496);
        cairo_line_to(cr, x + 6, 1510);
    }
    cairo_move_to(cr, 0, 1520);
    cairo_line_to(cr, 380, 1520);
    cairo_move_to(cr, 700, 1520);
    cairo_line_to(cr, kW, 1520);
    SetColor(cr, Hex(0x17132A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Tombstone(cr, 110, 1640, 80, 120, false);
    Tombstone(cr, 250, 1600, 70, 110, true);
    Tombstone(cr, 860, 1610, 80, 116, false);
    Tombstone(cr, 990, 1660, 70, 104, true);
    // The candlelight is laid under the pumpkin, so it spills around it onto the ground.
    Glow(cr, 190, 1780, 120, 70, Hex(0xFF9A3C), 0.35);
    glyphs.Emoji(cr, "🎃", 190, 1770, 130);
    Glow(cr, 910, 1800, 90, 55, Hex(0xFF9A3C), 0.3);
    glyphs.Emoji(cr, "🎃", 910, 1795, 96);
}

void Spooky(Output& out, Glyphs& glyphs) {
    engine::RandomSource rng(303);
    Image img(kW, kH);
    // The order matters: the hill and houses cover the lower sky, and the graveyard's ground then
    // covers the feet of the houses.
    NightSky(img.cr(), glyphs, rng);
    HauntedStreet(img.cr(), glyphs, rng);
    Graveyard(img.cr(), glyphs, rng);
    out.Png("Sprites/Loading/LoadingBg3.png", img);
}

// LoadingBg4: seaside with a lighthouse.

void Sailboat(cairo_t* cr, double x, double y, double s, Rgb hull, Rgb sail) {
    // x is the mast and y the top edge of the hull; s scales the lengths and the mast's thickness
    // alike, so a boat can be made smaller without changing its look.
    cairo_move_to(cr, x - 50 * s, y);
    cairo_line_to(cr, x + 50 * s, y);
    cairo_line_to(cr, x + 36 * s, y + 18 * s);
    cairo_line_to(cr, x - 38 * s, y + 18 * s);
    cairo_close_path(cr);
    SetColor(cr, hull);
    cairo_fill(cr);
    cairo_move_to(cr, x, y - 4 * s);
    cairo_line_to(cr, x, y - 110 * s);
    SetColor(cr, Hex(0x7A5A48));
    cairo_set_line_width(cr, 4 * s);
    cairo_stroke(cr);
    // The big sail bulges to the right of the mast and the small straight one lies to its left,
    // each 4 * s away so the mast stays visible.
    cairo_move_to(cr, x + 4 * s, y - 108 * s);
    cairo_curve_to(cr, x + 40 * s, y - 70 * s, x + 46 * s, y - 30 * s, x + 44 * s, y - 8 * s);
    cairo_line_to(cr, x + 4 * s, y - 8 * s);
    cairo_close_path(cr);
    SetVertical(cr, y - 108 * s, y, Shade(sail, 0.3), sail);
    cairo_fill(cr);
    cairo_move_to(cr, x - 4 * s, y - 92 * s);
    cairo_line_to(cr, x - 4 * s, y - 10 * s);
    cairo_line_to(cr, x - 34 * s, y - 10 * s);
    cairo_close_path(cr);
    SetColor(cr, Shade(sail, -0.05));
    cairo_fill(cr);
}

void Lighthouse(cairo_t* cr, double cx, double base, double top) {
    const double wb = 76, wt = 50;  // half widths at base and top
    // Half width of the tower at height y, in a straight taper from 76 at the base to 50 at the
    // top: between 1230 and 660 the middle, 945, gives 63. base and top must differ, as their
    // distance is the divisor.
    auto halfAt = [&](double y) { return wb + (wt - wb) * (base - y) / (base - top); };
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        // Bands are counted from the base upwards, 95 px each for a tower of 570. Neighbours take
        // their shared edge from the same halfAt value, so the outline runs on without steps. Even
        // bands are red, which puts red at the foot and cream under the gallery.
        const double y0 = base - (base - top) * i / bands, y1 = base - (base - top) * (i + 1) / bands;
        cairo_move_to(cr, cx - halfAt(y0), y0);
        cairo_line_to(cr, cx - halfAt(y1), y1);
        cairo_line_to(cr, cx + halfAt(y1), y1);
        cairo_line_to(cr, cx + halfAt(y0), y0);
        cairo_close_path(cr);
        SetColor(cr, i % 2 == 0 ? Hex(0xF0645A) : Hex(0xFFF8EE));
        cairo_fill(cr);
    }
    // Shade the right side as one soft band.
    cairo_move_to(cr, cx + wb * 0.35, base);
    cairo_line_to(cr, cx + wt * 0.35, top);
    cairo_line_to(cr, cx + wt, top);
    cairo_line_to(cr, cx + wb, base);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3A3060), 0.12);
    cairo_fill(cr);
    RoundedRect(cr, cx - wt - 18, top - 14, 2 * wt + 36, 16, 5);
    SetColor(cr, Hex(0x3E4A66));
    cairo_fill(cr);
    // The light is painted before the lantern room, so the halo surrounds the glass and the bars
    // stay crisp.
    Glow(cr, cx, top - 60, 110, 110, Hex(0xFFF0A0), 0.5);
    RoundedRect(cr, cx - wt + 8, top - 88, 2 * wt - 16, 76, 6);
    SetVertical(cr, top - 88, top - 12, Hex(0xFFFBD8), Hex(0xFFD86A));
    cairo_fill(cr);
    for (double x : {cx - 12, cx + 12}) {
        cairo_move_to(cr, x, top - 88);
        cairo_line_to(cr, x, top - 12);
    }
    SetColor(cr, Hex(0x3E4A66));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - wt, top - 86);
    // The control points lie at top - 140, but the dome only reaches about top - 126; the ball
    // centred at top - 132 with radius 8 therefore overlaps its crown and does not float.
    cairo_curve_to(cr, cx - wt, top - 140, cx + wt, top - 140, cx + wt, top - 86);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xD9534C));
    cairo_fill(cr);
    cairo_arc(cr, cx, top - 132, 8, 0, kTau);
    SetColor(cr, Hex(0x3E4A66));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 16, base - 70, 32, 54);
    SetColor(cr, Hex(0x3E4A66));
    cairo_fill(cr);
}

// Rounded, faceted boulders: a body and a lighter top face each.
void Rocks(cairo_t* cr, double cx, double y, double w, engine::RandomSource& rng) {
    const Rgb stone = Hex(0x8E90AC);
    for (int i = 0; i < 5; ++i) {
        // Centres are a quarter of w apart: w = 320 around 860 gives 700, 780, 860, 940 and 1020
        // before the jitter. With radii from 55 to 85 the boulders overlap into one heap, the
        // later ones in front.
        const double x = cx - w / 2 + w * i / 4 + Rand(rng, -14, 14), r = Rand(rng, 55, 85);
        const double by = y + Rand(rng, -8, 16);
        cairo_move_to(cr, x - r, by + r * 0.4);
        cairo_line_to(cr, x - r * 0.8, by - r * 0.45);
        cairo_line_to(cr, x - r * 0.15, by - r * 0.85);
        cairo_line_to(cr, x + r * 0.6, by - r * 0.6);
        cairo_line_to(cr, x + r, by - r * 0.05);
        cairo_line_to(cr, x + r * 0.9, by + r * 0.45);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 18);
        SetVertical(cr, by - r, by + r * 0.5, Shade(stone, 0.1), Shade(stone, -0.25));
        // A thick stroke with round joins in the fill's own gradient rounds off the corners and
        // adds 9 px all round. The preserving call keeps the path, which the fill still needs.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_move_to(cr, x - r * 0.72, by - r * 0.42);
        cairo_line_to(cr, x - r * 0.15, by - r * 0.8);
        cairo_line_to(cr, x + r * 0.55, by - r * 0.57);
        cairo_line_to(cr, x + r * 0.05, by - r * 0.2);
        cairo_close_path(cr);
        // The same rounding with a thinner line for the lighter top face, so its corners match the
        // body's.
        cairo_set_line_width(cr, 10);
        SetColor(cr, Shade(stone, 0.3));
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

void Umbrella(cairo_t* cr, double x, double ground) {
    // The pole leans: its foot is at x, its top 24 px to the left, and the canopy is centred on
    // the top. The pole is drawn first, so the canopy covers its upper part.
    const double cx = x - 24, top = ground - 330, rimY = ground - 235, r = 180;
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, cx, top + 10);
    SetColor(cr, Hex(0xF2F2F2));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // Dome with a scalloped hem; stripes are wedges from the apex, clipped to it.
    const int n = 6;
    cairo_move_to(cr, cx - r, rimY);
    cairo_curve_to(cr, cx - r, rimY - 70, cx - r * 0.5, top, cx, top);
    cairo_curve_to(cr, cx + r * 0.5, top, cx + r, rimY - 70, cx + r, rimY);
    // Goes back from the right end of the rim to the left one in six arcs of 60 px, closing the
    // dome's outline. The control points 26 px above the rim pull each arc up by about 20 px,
    // which forms the scallops.
    for (int i = n; i > 0; --i) {
        const double x0 = cx - r + 2 * r * i / n, x1 = cx - r + 2 * r * (i - 1) / n;
        cairo_curve_to(cr, x0 - 8, rimY - 26, x1 + 8, rimY - 26, x1, rimY);
    }
    cairo_close_path(cr);
    cairo_save(cr);
    // Keeps the outline as the current path, so the cream fill can use it; the stripes and the
    // shade that follow are cut to the dome by the clip.
    cairo_clip_preserve(cr);
    SetColor(cr, Hex(0xFFF8EE));
    cairo_fill(cr);
    // Every second of six wedges is red. They start 40 px above the apex and spread to 1.3 times
    // the radius 40 px below the rim, so they overshoot the dome and the clip gives them their
    // edges.
    for (int i = 0; i < n; i += 2) {
        cairo_move_to(cr, cx, top - 40);
        cairo_line_to(cr, cx - r * 1.3 + 2.6 * r * i / n, rimY + 40);
        cairo_line_to(cr, cx - r * 1.3 + 2.6 * r * (i + 1) / n, rimY + 40);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xF0645A));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, cx, top - 10, r + 10, rimY - top + 20);
    SetColor(cr, Hex(0x3A3060), 0.1);
    cairo_fill(cr);
    // Lifts the clip before the knob, whose upper half sticks out above the dome.
    cairo_restore(cr);
    cairo_arc(cr, cx, top, 8, 0, kTau);
    SetColor(cr, Hex(0xF2F2F2));
    cairo_fill(cr);
}

// Sky with gulls, the sea with boats, and the lighthouse on its rocks.
void SeaAndSky(cairo_t* cr, engine::RandomSource& rng) {
    Sky(cr, Hex(0x62BCEC), Hex(0xA6DCF3), 600, Hex(0xE6F6FB), 960);
    Sun(cr, 230, 300, 90, Hex(0xFFE07A));
    Cloud(cr, 640, 360, 320, Hex(0xFFFFFF), 0.9);
    Cloud(cr, 900, 560, 220, Hex(0xFFFFFF), 0.8);
    Cloud(cr, 180, 680, 200, Hex(0xFFFFFF), 0.75);
    for (int i = 0; i < 5; ++i) {
        const double x = Rand(rng, 300, 900), y = Rand(rng, 420, 820), s = Rand(rng, 10, 18);
        // Two shallow curves that meet in a dip at (x, y) form the gull's wings.
        cairo_move_to(cr, x - s, y);
        cairo_curve_to(cr, x - s * 0.6, y - s * 0.6, x - s * 0.2, y - s * 0.5, x, y);
        cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.6, x + s, y);
        SetColor(cr, Hex(0x56607A));
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Far headland, then the sea.
    cairo_move_to(cr, -10, 962);
    cairo_curve_to(cr, 60, 880, 240, 890, 380, 962);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x9CC9B8));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 960, kW, 480);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 960, 0, 1440);
    cairo_pattern_add_color_stop_rgb(sea, 0, 0.18, 0.58, 0.78);
    cairo_pattern_add_color_stop_rgb(sea, 0.6, 0.3, 0.74, 0.84);
    cairo_pattern_add_color_stop_rgb(sea, 1, 0.56, 0.86, 0.85);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from
    // creation; without it the pattern would leak.
    cairo_pattern_destroy(sea);
    for (int i = 0; i < 26; ++i) {
        // Waves widen towards the viewer: the factor is about 0.64 at y 985 and 1.2 at 1380. The
        // width is fixed first, because the range for x below depends on it to stay inside the
        // picture.
        const double y = Rand(rng, 985, 1380), w = Rand(rng, 30, 90) * (0.6 + (y - 960) / 700);
        const double x = Rand(rng, 0, kW - w);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 6, x + w * 0.7, y - 6, x + w, y);
        SetColor(cr, Hex(0xFFFFFF), 0.45);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Nine bars of sunlight on the water, scattered around x 230, directly below the sun. They
    // shrink from 90 to 42 px going down, so moving the sun means moving them too.
    for (int i = 0; i < 9; ++i) {
        const double y = 975 + i * 14, w = 90 - i * 6;
        RoundedRect(cr, 230 - w / 2 + Rand(rng, -20, 20), y, w, 4, 2);
        SetColor(cr, Hex(0xFFF6C8), 0.55);
        cairo_fill(cr);
    }
    Sailboat(cr, 520, 1010, 0.9, Hex(0xF0645A), Hex(0xFFFFFF));
    Sailboat(cr, 300, 1080, 0.65, Hex(0x5DADE2), Hex(0xFFF3C8));
    // One heap goes behind the lighthouse and one in front, so the tower stands among the rocks;
    // swapping these calls would lose that.
    Rocks(cr, 860, 1260, 320, rng);
    Lighthouse(cr, 870, 1230, 660);
    Rocks(cr, 900, 1330, 260, rng);
}

// Foam, wet sand, dry sand; a palm, a towel under an umbrella, starfish and shells.
void Beach(cairo_t* cr) {
    // Foam, wet sand and dry sand are each filled from a wavy upper edge down to the bottom of the
    // picture, and each next layer starts lower, so only a strip of the one before remains. The
    // foam's edge stays at or above 1436, so it hides the straight lower end of the sea at 1440.
    cairo_move_to(cr, 0, 1440);
    for (int x = 0; x <= kW; x += 10) cairo_line_to(cr, x, 1420 + 16 * std::sin(x * 0.012 + 0.6));
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFFFFF), 0.9);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 1460);
    for (int x = 0; x <= kW; x += 10) cairo_line_to(cr, x, 1440 + 18 * std::sin(x * 0.011 + 0.2));
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    SetVertical(cr, 1420, 1540, Hex(0xE6C890), Hex(0xF2D9A6));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 1540);
    // A slower wave than the two above, so the dry sand's edge does not run parallel to the
    // waterline.
    for (int x = 0; x <= kW; x += 10) cairo_line_to(cr, x, 1520 + 20 * std::sin(x * 0.008 + 1.4));
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    SetVertical(cr, 1500, kH, Hex(0xF9E4B4), Hex(0xF0CE92));
    cairo_fill(cr);
    Palm(cr, 60, 1640, 440, 0.3);
    cairo_save(cr);
    // The towel is drawn around its own centre, so the small turn tilts cloth and stripes
    // together.
    cairo_translate(cr, 690, 1730);
    cairo_rotate(cr, 0.1);
    RoundedRect(cr, -150, -60, 300, 120, 10);
    SetColor(cr, Hex(0x5DADE2));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -150 + 40 + i * 90, -60, 30, 120);
        SetColor(cr, Hex(0xFFFFFF), 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The shadow lies under the middle of the canopy, which is 24 px left of the pole's foot at
    // 660, and is painted first so that the pole stands on it.
    Glow(cr, 640, 1690, 200, 44, Hex(0x8A6A40), 0.25);
    Umbrella(cr, 660, 1690);
    const double stars[2][3] = {{250, 1790, 0.3}, {960, 1840, -0.4}};
    for (const auto& s : stars) {
        // The last value in each row turns the starfish. The thick round-joined stroke in the same
        // colour blunts its points before the fill closes the middle.
        Star(cr, s[0], s[1], 34, 14, 5, s[2]);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetColor(cr, Hex(0xFF9A5A));
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_arc(cr, s[0], s[1], 5, 0, kTau);
        SetColor(cr, Hex(0xFFC08A));
        cairo_fill(cr);
    }
    const double shells[4][2] = {{400, 1860}, {470, 1690}, {880, 1620}, {1000, 1720}};
    for (const auto& sh : shells) {
        const double x = sh[0], y = sh[1];
        cairo_move_to(cr, x, y + 14);
        // From the hinge point the arc sweeps over the top between 1.15 pi and 1.85 pi, and
        // closing the path gives a fan.
        cairo_arc(cr, x, y + 14, 22, M_PI * 1.15, M_PI * 1.85);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xFBD3DA));
        cairo_fill(cr);
        for (int k = 0; k < 5; ++k) {
            // Five ribs at 1.2 pi to 1.8 pi stay inside the fan's sides, and their length of 20
            // stays inside its radius of 22.
            const double a = M_PI * (1.2 + 0.15 * k);
            cairo_move_to(cr, x, y + 14);
            cairo_line_to(cr, x + 20 * std::cos(a), y + 14 + 20 * std::sin(a));
        }
        SetColor(cr, Hex(0xE7A5B2));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void Seaside(Output& out) {
    engine::RandomSource rng(404);
    Image img(kW, kH);
    // Only the sea and sky use random draws; the beach has fixed positions, so changes there leave
    // the gulls, waves and rocks as they are.
    SeaAndSky(img.cr(), rng);
    Beach(img.cr());
    out.Png("Sprites/Loading/LoadingBg4.png", img);
}

}  // namespace

void WriteLoadingBackgrounds(Output& out, Glyphs& glyphs) {
    // The scenes share no image or random source, so one can be changed or reordered without
    // touching the others' pictures. Only the desert and the haunted street need glyphs, for their
    // emoji.
    Town(out);
    Desert(out, glyphs);
    Spooky(out, glyphs);
    Seaside(out);
}

}  // namespace artgen
