#pragma once
// Fonts found by family through the system's font configuration, and opened once per file and pixel
// size, for the life of the program. Main thread only.
#include <string>

struct _TTF_Font;

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDefaultFamily = "DejaVu Sans";
    static constexpr const char* kEmojiFamily = "Noto Color Emoji";
    static constexpr int kEmojiPixelSize =
        109;  // the colour font's one bitmap size; glyphs are scaled from it

    // The file of the installed font of that family, in the style nearest to the one asked for ("Bold";
    // the regular face when empty); empty when the system has no font of the family.
    static std::string Find(const std::string& family, const std::string& style = "");
    // The font of a text that names none, and the stand-in for a font that cannot be found: the default
    // family, else the system's nearest font (with one error line). Found once.
    static const std::string& DefaultFile();

    // Null, with one error line per file, when the font cannot be opened.
    static _TTF_Font* Get(const std::string& file, int pixelSize);
    // Null, with one error line, when the system has no colour emoji font.
    static _TTF_Font* Emoji();
};

}  // namespace engine
