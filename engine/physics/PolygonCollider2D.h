#pragma once
// A polygon in local units (plus the offset), convex or not; SetFromSprite makes one from a picture's
// opaque outline.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int kDefaultMaxPoints = 24;

    std::vector<Vec2> points;  // local units, in order around the shape
    // With no points, Awake takes them from the outline of the sprite of a SpriteRenderer on the object.
    float alphaThreshold = 0.5f;  // 0..1
    int maxPoints = kDefaultMaxPoints;

    void Fields(engine::Fields& f) override;

    // The outline of the sprite's opaque pixels (alpha above alphaThreshold, 0..1) in the sprite's local
    // units, simplified to at most maxPoints. Empty, with a warning, when nothing is opaque.
    static std::vector<Vec2> OutlineOf(const Sprite& sprite, float alphaThreshold = 0.5f,
                                       int maxPoints = kDefaultMaxPoints);
    // Replaces points with the sprite's outline; false when it has none.
    bool SetFromSprite(const Sprite& sprite, float alphaThreshold = 0.5f, int maxPoints = kDefaultMaxPoints);

    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;

protected:
    void Awake() override;
    void LocalOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine
