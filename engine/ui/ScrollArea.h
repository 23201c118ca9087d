#pragma once
// Content larger than its viewport, dragged with the pointer: it glides on after release and slows down
// (inertia), and pulled past an edge it stretches and springs back (elastic), or stops (clamped).
#include "engine/runtime/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollArea : public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;   // a child of the viewport
    Ref<RectTransform> viewport;  // this object's rect when unset
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second of gliding
    // Normalized position whenever the content moves.
    Signal<Vec2> onValueChanged;

    void Fields(engine::Fields& f) override;
    // Canvas units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // 0..1 on each axis: x 0 shows the left edge, y 0 the bottom edge (1 the top).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 n);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }
    // Moves the content without counting it as movement (a looping list wrapping round).
    void ShiftContent(Vec2 delta);
    RectTransform* viewRect() const;

    bool TakesDrags() const override { return true; }
    void OnDragCandidate(const PointerEventData&) override { StopMovement(); }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData&) override { dragging_ = false; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Box {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Box ViewBox() const;
    Box ContentBox() const;
    // How far the content must move to sit inside the view after moving by delta.
    Vec2 Offset(Vec2 delta) const;
    Vec2 PointerLocal(Vec2 screen) const;
    void SetContentPosition(Vec2 p);
    void SetNormalizedAxis(int axis, float value);

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 pointerStart_, contentStart_;
    Vec2 previousPosition_;
    bool hasPrevious_ = false;
    Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
