#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <set>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {

namespace {

struct Match {
    std::string file;     // empty when the configuration has no font at all
    bool family = false;  // the file is of the family asked for, not a substitute
};

// The system's font configuration, read at first use and released at exit (fontconfig otherwise leaves
// part of it where leak checkers count it lost).
struct FontConfiguration {
    FontConfiguration() { FcInit(); }
    ~FontConfiguration() { FcFini(); }
};

// The configuration's best font for a family and style; it substitutes another family when it has none.
Match BestMatch(const std::string& family, const std::string& style) {
    static FontConfiguration configuration;
    Match out;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return out;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return out;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch)
        out.file = reinterpret_cast<const char*>(file);
    FcChar8* name = nullptr;
    for (int i = 0; !out.family && FcPatternGetString(found, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        out.family = FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
    FcPatternDestroy(found);
    return out;
}

}  // namespace

std::string FontLibrary::Find(const std::string& family, const std::string& style) {
    if (family.empty()) return {};
    Match m = BestMatch(family, style);
    return m.family ? m.file : std::string();
}

const std::string& FontLibrary::DefaultFile() {
    static const std::string file = [] {
        Match m = BestMatch(kDefaultFamily, "");
        if (m.file.empty())
            Log::Error("Fonts: no font on this machine; text is not drawn");
        else if (!m.family)
            Log::Error("Fonts: no '", kDefaultFamily, "' font on this machine; text uses '", m.file, "'");
        return m.file;
    }();
    return file;
}

TTF_Font* FontLibrary::Emoji() {
    static const std::string file = [] {
        std::string f = Find(kEmojiFamily);
        if (f.empty()) Log::Error("Fonts: no '", kEmojiFamily, "' font on this machine; emoji draw as text");
        return f;
    }();
    return Get(file, kEmojiPixelSize);
}

TTF_Font* FontLibrary::Get(const std::string& file, int pixelSize) {
    // Never destroyed: fonts stay open to the end of the program, reachable from here.
    static auto& open = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    static auto& failed = *new std::set<std::string>;
    if (pixelSize <= 0 || file.empty()) return nullptr;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (failed.count(file)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Fonts: SDL_ttf does not start: ", TTF_GetError());
        failed.insert(file);
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        Log::Error("Font '", file, "' cannot be opened: ", TTF_GetError());
        failed.insert(file);
        return nullptr;
    }
    open.emplace(key, f);
    return f;
}

}  // namespace engine
