/*
 * Turns what the main camera sees into a picture in each render phase. Render first makes sure of
 * a target that fits the display, then collects the drawables, lets them fill the draw list and
 * flushes that list through SDL. The list and the clear colour are kept after the frame, so
 * ReadPixels can draw it again without asking the scene. Textures hold tiles that belong to one
 * renderer, so a renderer is only ever destroyed through DestroyTarget, which gives those tiles up
 * first.
 */
#include "engine/render/RenderSystem.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
constexpr float kSoftwarePieceSize = 256;  // pixels; keeps SDL's software triangles clear of overflow
Uint8 Byte(float v) {
    // Clamped before the cast, so 1.2 gives 255 instead of wrapping round; 0.5 becomes 127.5 and
    // rounds to 128.
    return Uint8(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

RenderSystem::RenderSystem(Runtime& runtime) : rt_(runtime) {
    rt_.Service<Display>();  // made first, so it goes after us
    system_ = rt_.AddSystem(Phase::Render, [this] { Render(); });
}

RenderSystem::~RenderSystem() {
    rt_.RemoveSystem(system_);
    DestroyTarget();
}

void RenderSystem::DestroyTarget() {
    if (renderer_) {
        // SDL_DestroyRenderer frees the renderer's textures as well, so the tiles must go before
        // it; afterwards their pointers would dangle.
        Texture::ReleaseAll(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    // The software renderer draws into this surface, so it has to outlive the renderer.
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
    window_ = nullptr;
}

bool RenderSystem::MakeWindowRenderer(SDL_Window* window) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Log::Warning("Render: no hardware renderer (", SDL_GetError(), "); drawing in software");
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        // A failure would come back every frame, so the flag holds it to one error line until
        // EnsureTarget has made a new target.
        if (!reportedFailure_)
            Log::Error("Render: cannot create a renderer for the window: ", SDL_GetError());
        reportedFailure_ = true;
        return false;
    }
    window_ = window;
    return true;
}

bool RenderSystem::MakeSurfaceRenderer(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                              SDL_PIXELFORMAT_RGB888);  // opaque, like a screen
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        if (!reportedFailure_)
            Log::Error("Render: cannot create a ", width, "x", height,
                       " offscreen renderer: ", SDL_GetError());
        reportedFailure_ = true;
        // Frees the surface if only the renderer failed, so the next attempt starts from nothing.
        DestroyTarget();
        return false;
    }
    return true;
}

bool RenderSystem::EnsureTarget() {
    const Display& d = rt_.Service<Display>();
    if (d.width <= 0 || d.height <= 0) {
        if (!reportedFailure_)
            Log::Error("Render: display size ", d.width, "x", d.height, " cannot be drawn");
        reportedFailure_ = true;
        return false;
    }
    SDL_Window* want = d.headless ? nullptr : d.window;
    // A window's renderer survives a resize because its scale is set again below. A surface has a
    // fixed size, so going from 800x600 to 1024x768 headless makes a new one.
    bool sameTarget = renderer_ && window_ == want && (want || (width_ == d.width && height_ == d.height));
    if (!sameTarget) {
        DestroyTarget();
        if (!(want ? MakeWindowRenderer(want) : MakeSurfaceRenderer(d.width, d.height))) return false;
        reportedFailure_ = false;
    }
    width_ = d.width;
    height_ = d.height;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Asked of the renderer itself, since a window can end up with a software one too.
    list_.SetMaxPieceSize(info.flags & SDL_RENDERER_SOFTWARE ? kSoftwarePieceSize : 0);
    if (window_) {
        // Draw in display pixels whatever the window's output size (high-density screens).
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        // A 1280x720 display on a 2560x1440 output gets a scale of 2 on both axes. Set on each
        // frame, so a change of either size is picked up.
        SDL_RenderSetScale(renderer_, float(ow) / float(width_), float(oh) / float(height_));
    }
    return true;
}

void RenderSystem::Render() {
    if (!EnsureTarget()) return;
    Ref<Camera> camera = Camera::main();
    View view;
    view.width = width_;
    view.height = height_;
    if (camera) view = camera->view();
    list_.Begin(view);
    drawables_.clear();
    if (camera) {
        order_.Collect(rt_, drawables_);
        for (Drawable* d : drawables_) d->Submit(list_);
    }
    // Without a camera the frame is still cleared, to black, then presented and counted.
    clear_ = camera ? camera->backgroundColor : Color::Black();
    Draw();
    if (window_) SDL_RenderPresent(renderer_);
    ++frames_;
}

void RenderSystem::Draw() {
    // A clip rectangle stays set on a renderer until it is changed, so one left from earlier would
    // cut this frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), Byte(clear_.a));
    SDL_RenderClear(renderer_);
    list_.Flush(renderer_);
}

SDL_Surface* RenderSystem::ReadPixels() {
    // Draws a new frame only when there is none yet or no renderer; otherwise the caller gets the
    // last frame, even if the scene has changed since.
    if (frames_ == 0 || !renderer_) Render();
    if (!renderer_) return nullptr;
    if (window_) Draw();  // a presented back buffer is undefined: draw the kept list again
    int w = 0, h = 0;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // At scale 1 the read covers real output pixels, so a 1280x720 display on a 2560x1440 output
    // gives a 2560x1440 picture. The old scale is put back before returning, whether or not the
    // read worked.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Log::Error("Render: cannot read the frame: ", SDL_GetError());
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_RenderSetScale(renderer_, sx, sy);
    return out;
}

bool RenderSystem::Screenshot(const std::string& path) {
    SDL_Surface* frame = ReadPixels();
    if (!frame) {
        Log::Error("Render: no frame to write to '", path, "'");
        return false;
    }
    bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok) Log::Error("Render: cannot write '", path, "': ", IMG_GetError());
    SDL_FreeSurface(frame);
    return ok;
}

}  // namespace engine
