#pragma once
// Lays a text out in lines and draws it into a picture: words wrapped at a width, aligned, with colour
// emoji from the emoji font and room left for inline icons (rich text "<sprite index=N>").
//
// Results are cached by text and style, so a text that does not change is not drawn again, and equal
// texts (list cells) share one picture.
#include <SDL2/SDL_rect.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/runtime/Math.h"
#include "engine/ui/Alignment.h"

struct SDL_Surface;

namespace engine {

enum class TextOverflow {
    Wrap,      // wrapped at the width; lines past the height still show
    Truncate,  // wrapped; lines that do not fit the height are left out
    Overflow,  // not wrapped: lines break only at line feeds and run past the width
};

struct TextStyle {
    std::string font;  // a font file; the default font when empty
    int pixelSize = 24;
    Color color = Color::White();  // red, green and blue are drawn in; alpha is applied when drawing
    float width = 0;               // pixels to wrap at; 0 for no limit
    float height = 0;              // pixels that fit, for Truncate; 0 for no limit
    TextOverflow overflow = TextOverflow::Wrap;
    Alignment alignment = Alignment::UpperLeft;
    float lineSpacing = 1;  // times the font's line height
    bool richText = true;
    std::vector<float> iconAspects;  // width / height of each inline icon, by index

    bool operator==(const TextStyle&) const = default;
};

struct RenderedText {
    struct Icon {
        int index = 0;
        SDL_FRect box{};  // pixels in the picture, y down
    };
    RenderedText() = default;
    RenderedText(const RenderedText&) = delete;
    RenderedText& operator=(const RenderedText&) = delete;
    ~RenderedText();

    SDL_Surface* surface = nullptr;  // RGBA32; null when nothing shows
    int width = 0, height = 0;       // pixels
    int lines = 0;
    bool truncated = false;
    std::vector<Icon> icons;  // drawn over the picture from the icon sheet
    // The GPU-side picture, made at the first draw and shared by every text showing this one.
    std::shared_ptr<Texture> Picture() const;

private:
    mutable std::shared_ptr<Texture> picture_;
};

class TextLayout {
public:
    static std::shared_ptr<const RenderedText> Render(const std::string& text, const TextStyle& style);
    // Pictures drawn since start (cache misses); lets tests see the cache work.
    static int renders();
    static void ClearCache();
};

}  // namespace engine
