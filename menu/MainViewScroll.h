#pragma once
// The home menu's pager: full-screen screens side by side on one sliding container. It rests on screen
// 2 (home) at start; a slide brings any target screen in as the direct neighbour of the shown one (from
// the left when its index is lower), so every slide moves one screen distance. Only the shown screen,
// and during a slide the one being left, stay active.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace game {

class MainViewScroll : public engine::Component {
public:
    static constexpr int kHomeScreen = 2;
    static constexpr float kWidthFactor = 1.8f;    // screen widths between two screens
    static constexpr float kSlideSeconds = 0.35f;  // ease in-out cubic

    float widthScreent = 0;  // canvas units between two screens
    int currentNumber = kHomeScreen;
    float currentPos = 0;                              // the container's target anchored x
    engine::Ref<engine::RectTransform> rectTransform;  // the sliding container; this object's when unset
    std::vector<engine::Ref<engine::RectTransform>> screens;  // the container's children in order
    engine::Ref<engine::RectTransform> currentScreent;        // shown when the last slide ended
    float _posTarget = 0;

    // Slides to screen numberTarget; an index outside the screens is refused with a warning. Builds the
    // screens first when the pager has not started yet (a scene-change action reaching in early).
    void SetPositionStart(int numberTarget);
    bool sliding() const { return slide_.IsActive(); }

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void Build();
    void EndSlide(const engine::Ref<engine::RectTransform>& target);
    bool built_ = false;
    engine::TweenHandle slide_;
};

}  // namespace game
