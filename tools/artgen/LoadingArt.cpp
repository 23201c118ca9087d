/*
 * Draws five looping loading animations as numbered transparent frames, then a strip of six tip
 * icons with a JSON file of its cells. Frames drives each loop: it turns the frame index into a
 * phase t in [0, 1) and hands a fresh image to a draw function, which works out the whole pose
 * from t. No state passes from frame to frame, so a loop closes smoothly only because the motions
 * come back at t = 1 to their values at t = 0.
 */
#include "tools/artgen/LoadingArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

constexpr int kFrameSize = 360;  // px, square, transparent
constexpr double kTau = 2 * M_PI;

// Height of a hop over one loop: 0 on the ground at t = 0 and 1, 1 at the top (t in [0, 1)).
double Hop(double t) {
    // A parabola: t = 0.25 gives 0.75 of the height, t = 0.5 gives 1.
    return 4 * t * (1 - t);
}

// A squash on landing, a stretch in the air: (x scale, y scale) keeping the area.
void Squash(double t, double& sx, double& sy) {
    const double ground = std::max(0.0, 1 - std::min(t, 1 - t) * 8);  // 1 at touch-down, 0 from 1/8 on
    const double air = std::sin(M_PI * t);
    // At t = 0 sy is 0.84 and sx about 1.19; at t = 0.5 they are 1.06 and about 0.94.
    sy = 1 - 0.16 * ground + 0.06 * air;
    sx = 1 / sy;
}

// lift runs from 0 to 1; at the top the shadow has shrunk to 55% and its opacity halved to 0.225.
void GroundShadow(cairo_t* cr, double cx, double y, double width, double lift) {
    const double k = 1 - 0.45 * lift;
    Glow(cr, cx, y, width * k, width * 0.16 * k, Hex(0x2A1F3A), 0.45 * (1 - 0.5 * lift));
}

void Frames(Output& out, const std::string& name, int count, void (*draw)(cairo_t*, Glyphs&, double),
            Glyphs& glyphs) {
    for (int i = 0; i < count; ++i) {
        Image img(kFrameSize, kFrameSize);
        // The cast keeps the division from truncating to 0. With 12 frames t ends at 11/12, since
        // t = 1 would repeat frame 0.
        draw(img.cr(), glyphs, double(i) / count);
        out.Png("Sprites/Loading/" + name + "/" + std::to_string(i) + ".png", img);
    }
}

void BouncingMagnifier(cairo_t* cr, Glyphs&, double t) {
    const double lift = Hop(t);
    double sx, sy;
    Squash(t, sx, sy);
    GroundShadow(cr, 180, 318, 92, lift);
    cairo_save(cr);
    // The origin sits at the feet, so the squash presses towards the ground; the drawing is
    // centred half its size, 92, above it.
    cairo_translate(cr, 180, 312 - 120 * lift);
    cairo_scale(cr, sx, sy);
    cairo_rotate(cr, 0.18 * std::sin(kTau * t));
    DrawMagnifier(cr, 0, -92, 184);
    cairo_restore(cr);
}

void SpinningCompass(cairo_t* cr, Glyphs& glyphs, double t) {
    // The needle turns once per loop with a little lag and overshoot, the case rocks gently.
    const double needle = kTau * t + 0.25 * std::sin(kTau * t);
    cairo_save(cr);
    cairo_translate(cr, 180, 186);
    cairo_rotate(cr, 0.08 * std::sin(kTau * t));
    DrawCompass(cr, glyphs, 0, 0, 300, needle);
    cairo_restore(cr);
    GroundShadow(cr, 180, 344, 100, 0);
}

void SwingingLantern(cairo_t* cr, Glyphs&, double t) {
    const double angle = 0.32 * std::sin(kTau * t);
    // Two flickers per swing; a whole number of cycles keeps the loop seamless.
    const double flame = 0.5 + 0.5 * std::sin(2 * kTau * t);
    cairo_save(cr);
    // Rope and lantern turn together about this point, which the disc drawn after the restore
    // covers.
    cairo_translate(cr, 180, 8);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 26);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0x4A4560));
    cairo_stroke(cr);
    DrawLantern(cr, 0, 24 + 160, 320, flame);
    cairo_restore(cr);
    cairo_arc(cr, 180, 8, 6, 0, kTau);
    SetColor(cr, Hex(0x4A4560));
    cairo_fill(cr);
}

void HoppingCat(cairo_t* cr, Glyphs& glyphs, double t) {
    const double lift = Hop(t);
    double sx, sy;
    Squash(t, sx, sy);
    GroundShadow(cr, 180, 318, 100, lift);
    cairo_save(cr);
    cairo_translate(cr, 180, 312 - 130 * lift);
    cairo_scale(cr, sx, sy);
    cairo_rotate(cr, -0.12 * std::sin(kTau * t));
    glyphs.Emoji(cr, "🐈", 0, -92, 190);
    cairo_restore(cr);
}

void TurningKey(cairo_t* cr, Glyphs&, double t) {
    const double turn = std::cos(kTau * t);
    const double bob = 8 * std::sin(kTau * t);
    // fabs makes front and back cast the same shadow; edge-on it narrows from 110 to 55.
    GroundShadow(cr, 180, 318, 110 * (0.5 + 0.5 * std::fabs(turn)), 0.3);
    DrawKey(cr, 180, 180 + bob, 320, turn);
    // Sparkles come and go around the key, each at its own phase.
    const double spots[3][3] = {{70, 100, 0.0}, {290, 120, 0.35}, {250, 270, 0.7}};
    for (const auto& s : spots) {
        // The negative half of the sine is cut off, so a sparkle shows for half the loop.
        const double a = std::max(0.0, std::sin(kTau * (t + s[2])));
        if (a > 0.01) DrawSparkle(cr, s[0], s[1], 64 * a, a);
    }
}

void TipIcons(Output& out, Glyphs& glyphs) {
    constexpr int kCell = 128, kCells = 6;
    Image img(kCell * kCells, kCell);
    cairo_t* cr = img.cr();
    auto centre = [](int i) { return kCell * i + kCell / 2.0; };
    DrawMagnifier(cr, centre(0), 64, 116);
    glyphs.Emoji(cr, "🎧", centre(1), 64, 110);
    glyphs.Emoji(cr, "🍹", centre(2), 64, 110);
    // A darker copy, 2 px right and down, goes first as a shadow.
    glyphs.EmojiTinted(cr, "🎵", centre(3) + 2, 66, 104, Hex(0x5A3E9A), 0.5);
    glyphs.EmojiTinted(cr, "🎵", centre(3), 64, 104, Hex(0x8E6BD6));
    DrawChest(cr, centre(4), 64, 120);
    DrawWheel(cr, centre(5), 64, 122, 0.2);
    out.Png("Sprites/Loading/TipIcons.png", img);
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int i = 0; i < kCells; ++i)
        cells.push_back({{"x", kCell * i}, {"y", 0}, {"w", kCell}, {"h", kCell}});
    // Cells are listed in drawing order, so moving an icon above changes what an index shows.
    out.Json("Sprites/Loading/TipIcons.json", {{"cells", cells}});
}

}  // namespace

void WriteLoadingArt(Output& out, Glyphs& glyphs) {
    Frames(out, "loading", 12, BouncingMagnifier, glyphs);
    Frames(out, "loading2", 12, SpinningCompass, glyphs);
    Frames(out, "loading3", 12, SwingingLantern, glyphs);
    Frames(out, "loading4", 10, HoppingCat, glyphs);
    Frames(out, "loading5", 12, TurningKey, glyphs);
    TipIcons(out, glyphs);
}

}  // namespace artgen
