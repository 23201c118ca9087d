/*
 * Lays one white radial picture over the whole view, with the falloff in its alpha and the colour
 * in the quad's tint. Submit reads the shared Vignette settings, redraws the cached picture if it
 * no longer fits them, then adds the quad. sortingKey is worked out from the canvases at each
 * call, so it follows those that come, go or change order.
 */
#include "engine/anim/VignetteOverlay.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cstdint>

#include "engine/anim/Vignette.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
constexpr int kTop = std::numeric_limits<int>::max();

std::shared_ptr<Texture> Draw(float smoothness) {
    const int n = VignetteOverlay::kPictureSize;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < n; ++x) {
            // Samples sit at pixel centres, and y is flipped because surface rows run downwards:
            // the first pixel of row 0 maps to about (0.004, 0.996).
            Vec2 viewport{(float(x) + 0.5f) / float(n), 1 - (float(y) + 0.5f) / float(n)};
            float a = Vignette::Shape(viewport, smoothness);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = uint8_t(a * 255 + 0.5f);
        }
    }
    auto texture = Texture::FromSurface(s, "vignette");
    SDL_FreeSurface(s);
    return texture;
}
}  // namespace

SortingKey VignetteOverlay::sortingKey() const {
    SortingKey top{kTop, kTop};
    if (Vignette::Get().placement == Vignette::Placement::AboveInterface) return top;
    // Just under the lowest root canvas; over everything without one.
    SortingKey lowest = top;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) lowest = std::min(lowest, c->sortingKey());
    if (lowest == top) return top;
    // A lowest canvas at {2, 10} puts the overlay at {2, 9}. Subtracting from the smallest int
    // would overflow, so that case takes the top of the layer below.
    if (lowest.order > std::numeric_limits<int>::min()) return {lowest.layer, lowest.order - 1};
    return {lowest.layer - 1, kTop};
}

void VignetteOverlay::Submit(DrawList& list) {
    Vignette& v = Vignette::Get();
    float alpha = v.effectiveIntensity() * v.color.a;
    if (alpha <= 0) return;
    // Only the smoothness shapes the pixels, so colour and intensity changes reuse the picture.
    // After a failed draw picture_ is null and the next call tries again.
    if (!picture_ || pictureSmoothness_ != v.smoothness()) {
        picture_ = Draw(v.smoothness());
        pictureSmoothness_ = v.smoothness();
    }
    if (!picture_) return;
    const View& view = list.view();
    float w = float(view.width), h = float(view.height);
    const float n = float(kPictureSize);
    list.AddQuad(picture_, SDL_FRect{0, 0, n, n}, {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}},
                 Color{v.color.r, v.color.g, v.color.b, alpha});
}

}  // namespace engine
