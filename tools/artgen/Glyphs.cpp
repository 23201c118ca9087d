/*
 * Turns text into cairo images through SDL_ttf and paints them at the size asked for. A string is
 * rendered once per font at a fixed large size, kept in that font's cache, and scaled at each
 * draw. Plain emoji are painted with their own colours, while tinted emoji and lettering serve
 * only as an alpha mask for a colour.
 */
#include "tools/artgen/Glyphs.h"

#include <SDL2/SDL_ttf.h>

#include <cstring>

namespace artgen {

namespace {
constexpr int kEmojiSize = 109;   // the colour font's only bitmap strike
constexpr int kLetterSize = 128;  // px; lettering is rendered once large and scaled down
constexpr double kStrikeHeight = 128;
}  // namespace

// Stops at the first failure, leaving the later font pointers null, and the drawing methods test
// those and draw nothing. If only the letter font fails, emoji can still be drawn although ok() is
// false.
Glyphs::Glyphs(const std::string& emojiFont, const std::string& letterFont) {
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    emoji_ = TTF_OpenFont(emojiFont.c_str(), kEmojiSize);
    if (!emoji_) {
        error_ = emojiFont + ": " + TTF_GetError();
        return;
    }
    letters_ = TTF_OpenFont(letterFont.c_str(), kLetterSize);
    if (!letters_) error_ = letterFont + ": " + TTF_GetError();
}

// Fonts have to be closed before TTF_Quit shuts the library down.
Glyphs::~Glyphs() {
    emojiCache_.clear();
    textCache_.clear();
    if (letters_) TTF_CloseFont(letters_);
    if (emoji_) TTF_CloseFont(emoji_);
    if (TTF_WasInit()) TTF_Quit();
}

// SDL_ttf gives straight-alpha ARGB8888; cairo wants premultiplied ARGB32.
Glyphs::Surface Glyphs::Render(_TTF_Font* font, const std::string& text) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    // A new cairo image is fully transparent, so failed text draws as nothing and callers need no
    // null check. The blank is cached like any other result, so the text is not tried again.
    if (!raw) return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards.
    cairo_surface_flush(out.get());
    unsigned char* dst = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* src = static_cast<const unsigned char*>(argb->pixels) + size_t(y) * size_t(argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            uint32_t p;
            std::memcpy(&p, src + size_t(x) * 4, 4);
            const uint32_t a = p >> 24;
            // Adding 127 rounds to nearest: v 1 at alpha 128 gives 255 / 255 = 1. The result
            // cannot exceed a, as premultiplied colour requires.
            auto pre = [a](uint32_t v) { return (v * a + 127) / 255; };
            const uint32_t q =
                (a << 24) | (pre((p >> 16) & 0xFF) << 16) | (pre((p >> 8) & 0xFF) << 8) | pre(p & 0xFF);
            std::memcpy(dst + size_t(y) * size_t(stride) + size_t(x) * 4, &q, 4);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    cairo_surface_mark_dirty(out.get());
    return out;
}

// The cache keeps ownership, so callers must not destroy the surface. Both of them check emoji_
// first.
cairo_surface_t* Glyphs::EmojiSurface(const std::string& text) {
    auto it = emojiCache_.find(text);
    if (it == emojiCache_.end()) it = emojiCache_.emplace(text, Render(emoji_, text)).first;
    return it->second.get();
}

void Glyphs::Emoji(cairo_t* cr, const std::string& text, double cx, double cy, double height) {
    if (!emoji_) return;
    cairo_surface_t* s = EmojiSurface(text);
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const double k = height / kStrikeHeight;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    // The offset is in surface pixels because the scale is already in force. The filter belongs to
    // the source pattern, so it can only be set after this call.
    cairo_set_source_surface(cr, s, -w / 2, -h / 2);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

namespace {
// Paints colour through the surface's alpha, the surface centred on (cx, cy) and scaled by k.
void MaskCentred(cairo_t* cr, cairo_surface_t* s, double cx, double cy, double k, Rgb colour, double alpha) {
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    cairo_save(cr);
    SetColor(cr, colour, alpha);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, k, k);
    cairo_pattern_t* mask = cairo_pattern_create_for_surface(s);
    cairo_matrix_t m;
    // A pattern matrix maps drawing space to the image, hence the plus signs: the origin reads the
    // image's centre.
    cairo_matrix_init_translate(&m, w / 2, h / 2);
    cairo_pattern_set_matrix(mask, &m);
    cairo_pattern_set_filter(mask, CAIRO_FILTER_BEST);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_restore(cr);
}
}  // namespace

void Glyphs::EmojiTinted(cairo_t* cr, const std::string& text, double cx, double cy, double height,
                         Rgb colour, double alpha) {
    if (emoji_) MaskCentred(cr, EmojiSurface(text), cx, cy, height / kStrikeHeight, colour, alpha);
}

void Glyphs::Text(cairo_t* cr, const std::string& text, double cx, double cy, double px, Rgb colour,
                  double alpha) {
    if (!letters_) return;
    auto it = textCache_.find(text);
    if (it == textCache_.end()) it = textCache_.emplace(text, Render(letters_, text)).first;
    MaskCentred(cr, it->second.get(), cx, cy, px / kLetterSize, colour, alpha);
}

}  // namespace artgen
