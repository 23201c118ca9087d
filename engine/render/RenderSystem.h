#pragma once
// Draws the loaded scenes through the main camera in the render phase: an SDL renderer on the display's
// window (hardware accelerated when the machine has it), or, headless, a software renderer on a surface
// of the display's size, so both run the same drawing code. Create it once per runtime (the host does)
// with Runtime::Service<RenderSystem>().
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderOrder.h"
#include "engine/runtime/Runtime.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class RenderSystem : public RuntimeService {
public:
    explicit RenderSystem(Runtime& runtime);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;
    static RenderSystem& Get() { return Runtime::Current().Service<RenderSystem>(); }

    // Draws one frame now; the render phase calls this once per frame.
    void Render();
    // Writes the current frame as PNG; false, with an error line, when it cannot.
    bool Screenshot(const std::string& path);
    // A copy of the current frame (SDL_PIXELFORMAT_RGBA32) for the caller to free; null without a target.
    SDL_Surface* ReadPixels();

    SDL_Renderer* renderer() const { return renderer_; }
    bool headless() const { return window_ == nullptr; }
    const DrawList::Stats& stats() const { return list_.stats(); }
    int drawableCount() const { return int(drawables_.size()); }
    long framesDrawn() const { return frames_; }

private:
    bool EnsureTarget();
    bool MakeWindowRenderer(SDL_Window* window);
    bool MakeSurfaceRenderer(int width, int height);
    void DestroyTarget();
    void Draw();

    Runtime& rt_;
    int system_ = 0;
    SDL_Window* window_ = nullptr;    // the display's, not ours
    SDL_Surface* surface_ = nullptr;  // headless target
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;  // display pixels the target was made for
    bool reportedFailure_ = false;
    long frames_ = 0;
    Color clear_ = Color::Black();
    RenderOrder order_;
    std::vector<Drawable*> drawables_;  // this frame's, valid only inside Render
    DrawList list_;
};

}  // namespace engine
