#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the slider; a fill rect
// and a handle show it.
#include "engine/data/Response.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;    // stretched from the start to the value
    Ref<RectTransform> handleRect;  // placed at the value
    Signal<float> onValueChanged;
    ResponseList valueChangedResponses;  // from data ("onValueChanged"), given the new value

    void Fields(engine::Fields& f) override;
    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); tells the listeners when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    bool TakesDrags() const override { return true; }
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void Awake() override { UpdateVisuals(); }
    void LateUpdate() override;

private:
    void FromPointer(Vec2 screen);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
