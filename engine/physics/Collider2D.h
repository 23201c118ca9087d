#pragma once
// A 2D shape on an object, for point and box tests. Shapes live in the object's local space and follow
// its transform's full matrix, flattened onto the xy plane as the orthographic camera shows it.
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/WorldMatrixCache.h"
#include "engine/runtime/Component.h"

namespace engine {

class Collider2D : public Component {
public:
    Vec2 offset{};  // local units

    void Fields(engine::Fields& f) override;

    // The world box, from the transform whether or not the object is active or the collider enabled.
    virtual Bounds bounds() const;
    // Shape tests only: they ignore enabled, active and layer.
    virtual bool OverlapPoint(Vec2 world) const;
    // Whether the shape touches a world polygon (points in order, convex or not).
    virtual bool OverlapPolygon(const std::vector<Vec2>& world) const;

    // The 2D part of a local-to-world matrix.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty
        Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        // False when the shape is seen edge-on (rotated 90 degrees about x or y).
        bool Invert(Affine& out) const;
    };
    Affine worldAffine() const;

    // Geometry shared by the shapes.
    static bool PointInPolygon(Vec2 p, const std::vector<Vec2>& polygon);
    static bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);
    static float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b);

protected:
    // The shape as a closed polygon in local units, offset included.
    virtual void LocalOutline(std::vector<Vec2>& out) const = 0;
    void WorldOutline(std::vector<Vec2>& out) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable WorldMatrixCache matrix_;
};

}  // namespace engine
