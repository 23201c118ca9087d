/*
 * Moves a content rect under a view rect, measuring both in the view's local space. A drag records
 * the pointer and content start positions and places the content relative to them. LateUpdate
 * takes over once the pointer is up: it springs, glides or stops, and on the way measures the
 * velocity a release will start with. Both paths ask Offset how far the content has left its
 * bounds. The boxes are recomputed on each call, so layout changes need no notification.
 */
#include "engine/ui/ScrollArea.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled past an edge by overStretch shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.0f : 1.0f;
    // The result nears viewSize but never reaches it. With a view of 200, a pull of 100 gives 1 -
    // 1 / 1.275, about 0.216, so about 43 units show.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards target, settling in about smoothTime seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) with a polynomial, which stays between 0 and 1 even for a very long
    // frame.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop on the target
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

// May give null when this object has no rect, so callers test the result.
RectTransform* ScrollArea::viewRect() const {
    if (viewport) return viewport.get();
    return RectTransform::Of(&transform());
}

ScrollArea::Box ScrollArea::ViewBox() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

ScrollArea::Box ScrollArea::ContentBox() const {
    RectTransform* v = viewRect();
    if (!v || !content) return ViewBox();
    // Starts inside out so that the first corner sets both ends. Taking all the corners through
    // the view's space makes the content's scale and rotation count.
    Box b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec3 c : content->GetWorldCorners()) {
        Vec2 p = v->InverseTransformPoint(c).xy();
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as filling it, grown about its pivot.
    Box view = ViewBox();
    // With a view of 400, content of 300 and a pivot of 0.25, the missing 100 is split into 25
    // below and 75 above. Afterwards the box is at least as large as the view on both axes.
    Vec2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        float diff = At(view.size(), a) - At(b.size(), a);
        if (diff <= 0) continue;
        On(b.min, a) -= diff * At(pivot, a);
        On(b.max, a) += diff * (1 - At(pivot, a));
    }
    return b;
}

Vec2 ScrollArea::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == Movement::Unrestricted) return offset;
    Box view = ViewBox(), c = ContentBox();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        // With a view of 0..100 and content of -20..150, a delta of 30 puts the low edge at 10, so
        // the offset is -10. An axis that is switched off keeps an offset of 0.
        float lo = At(c.min, a) + At(delta, a), hi = At(c.max, a) + At(delta, a);
        if (lo > At(view.min, a))
            On(offset, a) = At(view.min, a) - lo;
        else if (hi < At(view.max, a))
            On(offset, a) = At(view.max, a) - hi;
    }
    return offset;
}

Vec2 ScrollArea::PointerLocal(Vec2 screen) const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Vec3 world = UiSystem::Get().ScreenToWorld(screen);
    // The pointer has no depth of its own, so it takes the view's before the inverse transform.
    world.z = v->position().z;
    return v->InverseTransformPoint(world).xy();
}

void ScrollArea::SetContentPosition(Vec2 p) {
    if (!content) return;
    Vec2 now = content->anchoredPosition();
    // A locked axis keeps its present position, whatever the drag or glide worked out for it.
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    if (p != now) content->SetAnchoredPosition(p);
}

void ScrollArea::OnBeginDrag(const PointerEventData& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = PointerLocal(e.pressPosition);  // follow the finger from where it went down
    contentStart_ = content->anchoredPosition();
}

void ScrollArea::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content) return;
    // Worked out from the drag's start, not added up event by event, so content pulled past an
    // edge meets the finger again on the way back.
    Vec2 position = contentStart_ + (PointerLocal(e.position) - pointerStart_);
    Vec2 offset = Offset(position - content->anchoredPosition());
    position += offset;
    // The offset has just put the content on the edge; part of the pull is now given back. For a
    // pull of 100 in a view of 200 the offset is -100, and the content ends about 43 past the
    // edge.
    if (movementType == Movement::Elastic) {
        Box view = ViewBox();
        for (int a = 0; a < 2; ++a)
            if (At(offset, a) != 0) On(position, a) -= RubberDelta(At(offset, a), At(view.size(), a));
    }
    SetContentPosition(position);
}

void ScrollArea::ShiftContent(Vec2 delta) {
    if (!content) return;
    content->SetAnchoredPosition(content->anchoredPosition() + delta);
    // Without this the next OnDrag would undo the shift, and without the line after it LateUpdate
    // would read the shift as a burst of speed.
    contentStart_ += delta;
    previousPosition_ += delta;
}

void ScrollArea::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // The first LateUpdate after enabling again then takes no velocity from a stale position.
    hasPrevious_ = false;
}

void ScrollArea::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = Offset({});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& speed = On(velocity_, a);
            // Out of bounds, the spring replaces the glide on that axis; the other axis may still
            // be gliding.
            if (movementType == Movement::Elastic && At(offset, a) != 0) {
                float p = At(position, a);
                On(position, a) = SmoothDamp(p, p + At(offset, a), speed, elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate. At a rate of 0.135, a
                // speed of 1000 is about 367 after half a second. Below 1 unit per second it drops
                // to zero so that the motion ends.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                On(position, a) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // A clamped glide that passed an edge is put back on it within the same frame.
        if (movementType == Movement::Clamped) position += Offset(position - content->anchoredPosition());
        SetContentPosition(position);
    }
    Vec2 now = content->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        Vec2 fresh = (now - previousPosition_) / dt;
        // Blending evens out uneven pointer events: a frame of 1/60 s gives the fresh speed a
        // weight of 1/6, and one of 0.1 s or longer replaces the old speed entirely.
        velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10));
    }
    previousPosition_ = now;
    hasPrevious_ = true;
    Vec2 n = normalizedPosition();
    // The stored value begins at (-1, -1), so content that starts within bounds reports its
    // position on the first update.
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.Emit(n);
    }
}

Vec2 ScrollArea::normalizedPosition() const {
    Box view = ViewBox(), c = ContentBox();
    Vec2 n;
    for (int a = 0; a < 2; ++a) {
        float range = At(c.size(), a) - At(view.size(), a);
        // A view of 0..100 over content of -30..170 gives 30 / 100 = 0.3. Content stretched past
        // an edge gives values outside 0..1, and content no larger than the view gives 0.
        On(n, a) = range > 0 ? (At(view.min, a) - At(c.min, a)) / range : 0;
    }
    return n;
}

void ScrollArea::SetNormalizedPosition(Vec2 n) {
    SetNormalizedAxis(0, n.x);
    SetNormalizedAxis(1, n.y);
}

void ScrollArea::SetNormalizedAxis(int axis, float value) {
    if (!content) return;
    Box view = ViewBox(), c = ContentBox();
    float range = At(c.size(), axis) - At(view.size(), axis);
    // The distance the content must move back. At 0.3 with a range of 100, asking for 0.5 gives 50
    // - 30 = 20. The value is not clamped, and the horizontal and vertical switches are not
    // consulted here.
    float offset = value * range - (At(view.min, axis) - At(c.min, axis));
    Vec2 p = content->anchoredPosition();
    On(p, axis) -= offset;
    if (p != content->anchoredPosition()) content->SetAnchoredPosition(p);
    // Stops the glide on both axes, so it cannot carry the content off the requested position.
    velocity_ = {};
}

ENGINE_ENUM(ScrollArea::Movement, {"Unrestricted", ScrollArea::Movement::Unrestricted},
            {"Elastic", ScrollArea::Movement::Elastic}, {"Clamped", ScrollArea::Movement::Clamped})

void ScrollArea::Fields(engine::Fields& f) {
    f("content", content);
    f("viewport", viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity);
    f("inertia", inertia);
    f("decelerationRate", decelerationRate);
}

ENGINE_COMPONENT(ScrollArea)

}  // namespace engine
