#pragma once
// How the main camera maps world units to screen pixels (screen y down, origin top-left).
#include "engine/runtime/Math.h"

namespace engine {

struct ScreenView {
    Vec2 center{};                  // world units: the camera's position
    float orthographicSize = 5;     // world units: half the view height
    int width = 540, height = 960;  // pixels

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
};

}  // namespace engine
