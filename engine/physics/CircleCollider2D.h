#pragma once
// A circle around the offset. It stays round: the radius scales by the larger of the object's x and y
// scales (as drawn), and the centre follows the transform.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;  // local units

    void Fields(engine::Fields& f) override;
    Vec2 worldCenter() const;
    float worldRadius() const;

    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;
    bool OverlapPolygon(const std::vector<Vec2>& world) const override;

protected:
    void LocalOutline(std::vector<Vec2>& out) const override;  // a 16-gon, for anything generic
};

}  // namespace engine
