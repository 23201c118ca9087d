/*
 * Saves a PNG from one SDL surface, which comes from the render system's ReadPixels or, when that
 * gives none, from a black surface made here. Both sources then share the same write, error line
 * and release.
 */
#include "engine/platform/Screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/platform/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The render system's frame; without one, an opaque black picture of the display's size.
bool CaptureFrame(Runtime& runtime, const std::string& path) {
    const Display& display = runtime.Service<Display>();
    RenderSystem* render = runtime.FindService<RenderSystem>();
    SDL_Surface* frame = render ? render->ReadPixels() : nullptr;
    // Null covers both a runtime without a RenderSystem and a ReadPixels that returned nothing.
    if (!frame) {
        frame = SDL_CreateRGBSurfaceWithFormat(0, display.width, display.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!frame) {
            Log::Error("Screenshot ", path, ": cannot make a ", display.width, " x ", display.height,
                       " frame: ", SDL_GetError());
            return false;
        }
        SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 0, 0, 0, 255));
    }
    bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot ", path, ": cannot write: ", SDL_GetError());
    // Runs after a failed write too: the surface is released here whichever source made it.
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace engine
