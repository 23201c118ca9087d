#pragma once
// A transform that places its object inside the parent's rectangle: anchors, pivot, anchored position
// and size delta. Units are the canvas's (reference pixels).
//
// The local position it implies is recomputed when its inputs or the parent's rectangle change. A direct
// change of the local or world position (a tween, re-parenting with the world position kept) is read back
// as a new anchored position, so both views always agree.
#include <array>
#include <typeinfo>

#include "engine/runtime/Transform.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Transform {
public:
    // The transform as a rect transform, or null; cheaper than a dynamic_cast on hot paths.
    static RectTransform* Of(Transform* t) {
        if (!t) return nullptr;
        if (&typeid(*t) == &typeid(RectTransform)) return static_cast<RectTransform*>(t);
        if (&typeid(*t) == &typeid(Transform)) return nullptr;
        return dynamic_cast<RectTransform*>(t);
    }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets the size along one axis (0 x, 1 y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Stretches over the whole parent rect with no margins.
    void StretchToParent();

    // In local units, relative to the pivot.
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Whether a world point, projected onto this rect's plane, lies inside it.
    bool ContainsWorldPoint(Vec3 world) const;

    // Brings this rect and everything below it up to date with their parents.
    void UpdateTree();
    // Bumped whenever the rect's size or pivot changes (what children are placed from).
    uint64_t rectVersion() const { return rectVersion_; }

    void Fields(engine::Fields& f) override;

private:
    void Validate() const;
    void Place() const;
    void Changed();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};

    // What the last placement was computed from.
    mutable Vec2 anchoredPosition_{};
    mutable Vec2 anchorRef_{};  // the anchor reference point in parent-local units
    mutable Vec2 size_{100, 100};
    mutable Ref<Transform> placedParent_;
    mutable bool placed_ = false;
    mutable bool hadParent_ = false;
    mutable uint64_t parentRectVersion_ = 0;
    mutable uint64_t writtenVersion_ = 0;  // the transform version after our own write
    mutable uint64_t rectVersion_ = 1;
    mutable bool dirty_ = true;
};

}  // namespace engine
