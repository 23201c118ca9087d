/*
 * Answers queries for a rectangle: bounds carries its four corners into the world, while
 * OverlapPoint carries the point into local space and compares it with half the size.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider2D)

void BoxCollider2D::Fields(engine::Fields& f) {
    Collider2D::Fields(f);
    f("size", size);
}

Bounds BoxCollider2D::bounds() const {
    Affine w = worldAffine();
    Vec2 h = size * 0.5f;
    Bounds b = Bounds::Empty();
    // All four corners are needed because rotation can make any of them the extreme: a 1 x 1 box
    // turned 45 degrees has bounds about 1.41 wide.
    for (Vec2 p : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        b.Encapsulate(w.Apply(offset + p));
    return b;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Affine inv;
    if (!worldAffine().Invert(inv)) return false;
    Vec2 p = inv.Apply(world) - offset;
    const float slack = 1e-6f;  // edges count as inside, as for polygons
    // fabs lets a negative size cover the same area as a positive one.
    return std::fabs(p.x) <= std::fabs(size.x) * 0.5f + slack &&
           std::fabs(p.y) <= std::fabs(size.y) * 0.5f + slack;
}

void BoxCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    Vec2 h = size * 0.5f;
    out = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
           offset + Vec2{-h.x, h.y}};
}

}  // namespace engine
