#pragma once
// Triangles of an interface element in its rect's local units, with picture coordinates.
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

struct UiVertex {
    Vec2 position;  // local units
    Vec2 uv;        // picture pixels, y down
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // triangles

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // An axis-aligned quad: local corners lo..hi onto picture corners uvLo (top-left) .. uvHi (bottom-right).
    void AddQuad(Vec2 lo, Vec2 hi, Vec2 uvTopLeft, Vec2 uvBottomRight) {
        int b = int(vertices.size());
        vertices.push_back({{lo.x, lo.y}, {uvTopLeft.x, uvBottomRight.y}});
        vertices.push_back({{lo.x, hi.y}, uvTopLeft});
        vertices.push_back({{hi.x, hi.y}, {uvBottomRight.x, uvTopLeft.y}});
        vertices.push_back({{hi.x, lo.y}, uvBottomRight});
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // A convex polygon, as a fan around its first vertex.
    void AddFan(const std::vector<UiVertex>& polygon) {
        if (polygon.size() < 3) return;
        int b = int(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
        for (int i = 1; i + 1 < int(polygon.size()); ++i) indices.insert(indices.end(), {b, b + i, b + i + 1});
    }
};

}  // namespace engine
