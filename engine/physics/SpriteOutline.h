#pragma once
// The outline of a picture's opaque part, as a polygon of a modest number of points.
#include <SDL2/SDL_rect.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/runtime/Math.h"

namespace engine {

class SpriteOutline {
public:
    // The outer edge of the largest 4-connected region of pixels whose alpha is above threshold (0..1),
    // in pixels relative to rect's top-left (y down), following pixel edges. Empty when nothing is opaque.
    static std::vector<Vec2> Trace(const Texture& texture, SDL_Rect rect, float alphaThreshold);
    // Fewer points along the same shape (Douglas-Peucker with the smallest tolerance that fits), at least 3.
    static std::vector<Vec2> Simplify(const std::vector<Vec2>& closed, int maxPoints);
    // Signed area (positive when counter-clockwise with y up).
    static float Area(const std::vector<Vec2>& polygon);
};

}  // namespace engine
