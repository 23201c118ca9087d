#pragma once
// How one camera maps world units to screen pixels in one frame (screen y down, origin top-left).
#include "engine/render/Bounds.h"

namespace engine {

struct View {
    Vec2 center{};                  // world units: the camera's position
    float orthographicSize = 5;     // world units: half the view height
    int width = 540, height = 960;  // pixels

    float aspect() const { return height > 0 ? float(width) / float(height) : 1.0f; }
    float pixelsPerUnit() const {
        return orthographicSize > 0 ? float(height) / (2 * orthographicSize) : 0.0f;
    }

    Vec2 WorldToScreen(Vec2 w) const {
        float k = pixelsPerUnit();
        return {(w.x - center.x) * k + float(width) * 0.5f, float(height) * 0.5f - (w.y - center.y) * k};
    }
    Vec2 ScreenToWorld(Vec2 s) const {
        float k = pixelsPerUnit();
        if (k == 0) return center;
        return {(s.x - float(width) * 0.5f) / k + center.x, (float(height) * 0.5f - s.y) / k + center.y};
    }
    // The world rectangle in sight.
    Bounds worldBounds() const {
        Vec2 half{orthographicSize * aspect(), orthographicSize};
        return {center - half, center + half};
    }
};

}  // namespace engine
