#pragma once
// A rectangle of size (local units) centred on the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void Fields(engine::Fields& f) override;
    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;

protected:
    void LocalOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine
