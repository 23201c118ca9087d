/*
 * Tests a circle by its world centre and radius, both derived from the transform on each call, so
 * no inverse matrix is needed.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace engine {

ENGINE_COMPONENT(CircleCollider2D)

void CircleCollider2D::Fields(engine::Fields& f) {
    Collider2D::Fields(f);
    f("radius", radius);
}

Vec2 CircleCollider2D::worldCenter() const {
    return worldAffine().Apply(offset);
}

float CircleCollider2D::worldRadius() const {
    Affine w = worldAffine();
    // The matrix columns are the images of the local x and y axes, so their lengths are the scales
    // whatever the rotation. With scales 2 and 3, a radius of 0.5 becomes 1.5.
    float sx = std::sqrt(w.a * w.a + w.b * w.b), sy = std::sqrt(w.c * w.c + w.d * w.d);
    return std::fabs(radius) * std::max(sx, sy);
}

Bounds CircleCollider2D::bounds() const {
    Vec2 c = worldCenter();
    float r = worldRadius();
    return {c - Vec2{r, r}, c + Vec2{r, r}};
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    float r = worldRadius();
    return (world - worldCenter()).SqrLength() <= r * r;
}

bool CircleCollider2D::OverlapPolygon(const std::vector<Vec2>& poly) const {
    Vec2 c = worldCenter();
    // Catches a circle lying wholly inside the polygon, where no edge need come within the radius.
    if (PointInPolygon(c, poly)) return true;
    float r = worldRadius();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if (DistanceToSegment(c, poly[j], poly[i]) <= r) return true;
    return false;
}

void CircleCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    out.clear();
    for (int i = 0; i < 16; ++i) {
        float a = float(i) * (2 * kPi / 16);
        out.push_back(offset + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

}  // namespace engine
