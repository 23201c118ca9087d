#pragma once
// Fonts opened once per file and pixel size, for the life of the program. Main thread only.
#include <string>

struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    static constexpr int kEmojiPixelSize =
        109;  // the colour font's one bitmap size; glyphs are scaled from it

    // Null, with one error line per file, when the font cannot be opened.
    static _TTF_Font* Get(const std::string& path, int pixelSize);
    static _TTF_Font* Emoji() { return Get(kEmojiFont, kEmojiPixelSize); }
};

}  // namespace engine
