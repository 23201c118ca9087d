#pragma once
// A value between a minimum and a maximum set by pressing or dragging along the slider; a fill rect
// and a handle show it.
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

    float value() const { return value_; }
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float n, bool notify = true);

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
