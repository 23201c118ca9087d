#pragma once
// The shape of an interface element in its rect's local units, with picture coordinates: axis-aligned
// quads (simple, sliced and linear fills) and triangles (radial fills).
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

struct UiVertex {
    Vec2 position;  // local units
    Vec2 uv;        // picture pixels, y down
};

struct UiMesh {
    struct Quad {
        Vec2 lo, hi;                    // local corners, bottom-left and top-right
        Vec2 uvTopLeft, uvBottomRight;  // picture pixels
    };
    std::vector<Quad> quads;
    std::vector<UiVertex> triangles;  // every three make one

    void Clear() {
        quads.clear();
        triangles.clear();
    }
    bool Empty() const { return quads.empty() && triangles.empty(); }
    void AddQuad(Vec2 lo, Vec2 hi, Vec2 uvTopLeft, Vec2 uvBottomRight) {
        quads.push_back({lo, hi, uvTopLeft, uvBottomRight});
    }
    // A polygon that every point of it sees from its first vertex, as a fan of triangles.
    void AddFan(const std::vector<UiVertex>& polygon) {
        for (size_t i = 1; i + 1 < polygon.size(); ++i)
            triangles.insert(triangles.end(), {polygon[0], polygon[i], polygon[i + 1]});
    }
};

}  // namespace engine
