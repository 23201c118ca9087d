/*
 * Opens fonts on first request and caches them by path and pixel size, so a later call returns the
 * same pointer; callers must not close it.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <utility>

#include "engine/runtime/Log.h"

namespace engine {

TTF_Font* FontLibrary::Get(const std::string& path, int pixelSize) {
    // Never destroyed: fonts stay open to the end of the program, reachable from here.
    static auto& open = *new std::map<std::pair<std::string, int>, TTF_Font*>;
    static auto& failed = *new std::set<std::string>;
    if (pixelSize <= 0 || path.empty()) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    if (auto it = open.find(key); it != open.end()) return it->second;
    // Failure is remembered per path, not per size, so a bad file is tried and logged once. Sizes
    // already open are found before this check and keep working.
    if (failed.count(path)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("Fonts: SDL_ttf does not start: ", TTF_GetError());
        failed.insert(path);
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        Log::Error("Font '", path, "' cannot be opened: ", TTF_GetError());
        failed.insert(path);
        return nullptr;
    }
    open.emplace(key, f);
    return f;
}

}  // namespace engine
