/*
 * Paints the reward and offer pictures, one function per picture or set, each drawing back to
 * front on its own Image and passing it to Output. They share no state, so the order of calls in
 * WriteRewardArt does not matter.
 */
#include "tools/artgen/RewardArt.h"

#include <cmath>
#include <string>

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Icons.h"
#include "tools/artgen/Image.h"
#include "tools/artgen/Output.h"
#include "tools/artgen/Paint.h"

namespace artgen {

namespace {

// Soft light rays behind the rewards, fading outward.
void Rays(Output& out) {
    constexpr int kSize = 512, kRays = 14;
    Image img(kSize, kSize);
    cairo_t* cr = img.cr();
    const double c = kSize / 2.0;
    Glow(cr, c, c, c * 0.75, c * 0.75, Hex(0xFFF1B0), 0.7);
    // Fades to alpha 0 at radius c, where the rays end at the image's edge, so their tips show no
    // hard cut.
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1, 0.96, 0.7, 0.75);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1, 0.96, 0.7, 0);
    for (int i = 0; i < kRays; ++i) {
        // Each ray fills 45% of its step: 14 rays stand about 25.7 degrees apart and are about
        // 11.6 wide, leaving clear gaps.
        double a = i * 2 * M_PI / kRays, half = M_PI / kRays * 0.45;
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, c, a - half, a + half);
        cairo_close_path(cr);
    }
    // The loop only gathers the wedges into one path; this single fill paints them all with the
    // shared fade.
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases ours.
    cairo_pattern_destroy(fade);
    out.Png("Sprites/UI/ClaimRays.png", img);
}

void Sparkle(Output& out) {
    Image img(64, 64);
    Glow(img.cr(), 32, 32, 30, 30, Hex(0xFFFFFF), 0.5);
    DrawSparkle(img.cr(), 32, 32, 60, 1);
    out.Png("Sprites/UI/Sparkle.png", img);
}

// Coins piled in three rows, the back ones first.
void CoinStack(Output& out) {
    Image img(320, 320);
    cairo_t* cr = img.cr();
    Glow(cr, 160, 200, 150, 90, Hex(0xFFE38A), 0.5);
    const double rows[][3] = {{160, 120, 3}, {160, 185, 4}, {160, 250, 5}};  // centre x, y, coins
    for (const auto& r : rows) {
        int n = static_cast<int>(r[2]);
        // Centres the row on r[0]: 3 coins stand at x = 102, 160, 218 and 4 at 73, 131, 189, 247.
        // Dividing by 2.0 keeps the half step an even count needs.
        for (int i = 0; i < n; ++i) DrawCoin(cr, r[0] + (i - (n - 1) / 2.0) * 58, r[1], 96);
    }
    out.Png("Sprites/UI/CoinStack.png", img);
}

// A film frame with a play mark.
void VideoIcon(Output& out) {
    Image img(96, 96);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 6, 16, 84, 64, 14);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_move_to(cr, 38, 32);
    cairo_line_to(cr, 64, 48);
    cairo_line_to(cr, 38, 64);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3B7FC4));
    cairo_fill(cr);
    out.Png("Sprites/UI/IconVideo.png", img);
}

// The offer's light card.
void OfferCell(Output& out) {
    Image img(380, 380);
    cairo_t* cr = img.cr();
    RoundedRect(cr, 6, 6, 368, 368, 40);
    SetVertical(cr, 6, 374, Hex(0xFFF6E2), Hex(0xF6DFB4));
    // Keeps the path for the stroke below, which would otherwise have nothing to draw. The 6 px
    // line covers 3 to 9 at the near edges, so it stays inside the image.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 6);
    SetColor(cr, Hex(0xD9A45E));
    cairo_stroke(cr);
    out.Png("Sprites/UI/OfferCell.png", img);
}

void OfferIcons(Output& out, Glyphs& glyphs) {
    const struct {
        const char* kind;
        const char* emoji;
    } kinds[] = {{"LightBulb", "💡"}, {"Magnet", "🧲"}, {"MagnifyingGlass", "🧭"}};
    // The kind names a folder and the file is 0.png in each, as in PopupBuy/Contend2/Magnet/0.png.
    for (const auto& k : kinds) {
        Image img(240, 240);
        Glow(img.cr(), 120, 120, 116, 116, Hex(0xFFF4C8), 0.6);
        glyphs.Emoji(img.cr(), k.emoji, 120, 120, 200);
        out.Png(std::string("PopupBuy/Contend2/") + k.kind + "/0.png", img);
    }
}

}  // namespace

void WriteRewardArt(Output& out, Glyphs& glyphs) {
    Rays(out);
    Sparkle(out);
    CoinStack(out);
    VideoIcon(out);
    OfferCell(out);
    OfferIcons(out, glyphs);
}

}  // namespace artgen
