/*
 * Keeps a value in a range and mirrors it in the anchors of a fill rect and a handle. A press or
 * drag becomes a fraction of the track in FromPointer, then passes through SetNormalizedValue and
 * SetValue, which notifies, to SetValueWithoutNotify, which limits and stores it. Loading from
 * data enters at that last step, so listeners hear nothing. LateUpdate places the visuals again,
 * so changes to the range or direction show too.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
int Axis(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
}  // namespace

void Slider::SetValueWithoutNotify(float v) {
    // The ends are sorted first, so a range given backwards, such as 10 to 0, still clamps to
    // 0..10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so a drag from 2.1 to 2.4 with whole numbers stays at
    // 2 and notifies nobody.
    if (value_ == before) return;
    // A listener may destroy this slider; the reference then tests false and the member after it
    // is not touched.
    Ref<Slider> self(this);
    onValueChanged.Emit(value_);
    if (self) valueChangedResponses.Invoke(value_);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    // The value jumps to the pressed point at once, without waiting for a drag.
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::FromPointer(Vec2 screen) {
    // Measured along the fill's parent (the fill area) when there is one, else along the slider.
    RectTransform* area = RectTransform::Of(&transform());
    // The fill itself changes size with the value, so measuring along it would feed the result
    // back into the next measurement.
    if (fillRect)
        if (auto* p = RectTransform::Of(fillRect->parent())) area = p;
    if (!area) return;
    Vec3 world = UiSystem::Get().ScreenToWorld(screen);
    world.z = area->position().z;
    Vec3 local = area->InverseTransformPoint(world);
    Rect r = area->rect();
    int axis = Axis(direction);
    // With a left edge at -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75, which a
    // right-to-left slider turns into 0.25. A track without size gives 0.
    float along = axis == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                            : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    along = Mathf::Clamp01(along);
    SetNormalizedValue(Reversed(direction) ? 1 - along : along);
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis(direction);
    bool rev = Reversed(direction);
    // Writes the sliding axis only, leaving the anchors across it as they were laid out.
    auto set = [&](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. The handle has both anchors at one
    // point, 0.3 or 0.7.
    if (fillRect) {
        Vec2 lo = fillRect->anchorMin(), hi = fillRect->anchorMax();
        set(lo, rev ? 1 - n : 0);
        set(hi, rev ? 1 : n);
        if (lo != fillRect->anchorMin() || hi != fillRect->anchorMax()) fillRect->SetAnchors(lo, hi);
    }
    if (handleRect) {
        Vec2 lo = handleRect->anchorMin(), hi = handleRect->anchorMax();
        float at = rev ? 1 - n : n;
        set(lo, at);
        set(hi, at);
        if (lo != handleRect->anchorMin() || hi != handleRect->anchorMax()) handleRect->SetAnchors(lo, hi);
    }
}

ENGINE_ENUM(Slider::Direction, {"LeftToRight", Slider::Direction::LeftToRight},
            {"RightToLeft", Slider::Direction::RightToLeft}, {"BottomToTop", Slider::Direction::BottomToTop},
            {"TopToBottom", Slider::Direction::TopToBottom})

void Slider::Fields(engine::Fields& f) {
    Selectable::Fields(f);
    float v = value_;
    f("minValue", minValue);
    f("maxValue", maxValue);
    f("wholeNumbers", wholeNumbers);
    f("direction", direction);
    f("fillRect", fillRect);
    f("handleRect", handleRect);
    f("value", v);
    f("onValueChanged", valueChangedResponses);
    // Applied last because clamping and rounding need the limits and the whole-number flag already
    // read.
    if (f.reading()) SetValueWithoutNotify(v);
}

ENGINE_COMPONENT(Slider)
ENGINE_METHOD(Slider, SetValue)

}  // namespace engine
