#pragma once
// Colour emoji and DejaVu lettering rendered by SDL_ttf and drawn into cairo pictures, cached per text.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>

#include "tools/artgen/Paint.h"

struct _TTF_Font;

namespace artgen {

class Glyphs {
public:
    // Opens both fonts; ok() is false (and error() says which file) when either is missing.
    Glyphs(const std::string& emojiFont, const std::string& letterFont);
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // An emoji centred on (cx, cy), height pixels tall (the font's strike is 128 px tall).
    void Emoji(cairo_t* cr, const std::string& text, double cx, double cy, double height);
    // The same emoji's shape filled with one colour (a silhouette or a recoloured sign).
    void EmojiTinted(cairo_t* cr, const std::string& text, double cx, double cy, double height, Rgb colour,
                     double alpha = 1.0);
    // Bold lettering centred on (cx, cy), its em size px pixels.
    void Text(cairo_t* cr, const std::string& text, double cx, double cy, double px, Rgb colour,
              double alpha = 1.0);

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;

    cairo_surface_t* EmojiSurface(const std::string& text);
    static Surface Render(_TTF_Font* font, const std::string& text);

    std::string error_;
    _TTF_Font* emoji_ = nullptr;
    _TTF_Font* letters_ = nullptr;
    std::map<std::string, Surface> emojiCache_;
    std::map<std::string, Surface> textCache_;
};

}  // namespace artgen
