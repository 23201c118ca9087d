#pragma once
// A region of a picture with its size in world units, its pivot and optional 9-slice borders.
#include <SDL2/SDL_rect.h>

#include <memory>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace engine {

// 9-slice borders: picture pixels at each edge that keep their size when the sprite stretches.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    using Border = SpriteBorder;

    // The whole picture, or a region of it (pixels, y down), with pivot (0..1, (0,0) at bottom-left).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, SDL_Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, Border border = {});
    // The whole picture of a file (shared through the texture cache); null when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    std::string name;
    std::shared_ptr<Texture> texture;
    SDL_Rect rect{};  // picture pixels, y down
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    Border border;

    // World units at scale 1.
    Vec2 size() const { return {float(rect.w) / pixelsPerUnit, float(rect.h) / pixelsPerUnit}; }
    // The quad around the pivot, local units.
    Bounds localBounds() const;
    // A pixel of rect (x right, y down from rect's top-left) in local units.
    Vec2 PixelToLocal(Vec2 pixel) const;
};

}  // namespace engine
