#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
int Axis(Slider::Direction d) { return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1; }
}  // namespace

void Slider::SetValue(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Emit(value_);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value_); }

void Slider::SetNormalizedValue(float n, bool notify) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(n)), notify);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FromPointer(e.position);
}

void Slider::FromPointer(Vec2 screen) {
    // Measured along the fill's parent (the fill area) when there is one, else along the slider.
    RectTransform* area = dynamic_cast<RectTransform*>(&transform());
    if (fillRect)
        if (auto* p = dynamic_cast<RectTransform*>(fillRect->parent())) area = p;
    if (!area) return;
    Vec3 world = UiSystem::Get().ScreenToWorld(screen);
    world.z = area->position().z;
    Vec3 local = area->InverseTransformPoint(world);
    Rect r = area->rect();
    int axis = Axis(direction);
    float along = axis == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0) : (r.height > 0 ? (local.y - r.y) / r.height : 0);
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
    auto set = [&](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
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

}  // namespace engine
