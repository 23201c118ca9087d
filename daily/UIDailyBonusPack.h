#pragma once
// One day cell of the bonus calendar: its look as the current, a claimed or a later day, its reward
// picture (pulsing on the current day, rising into place when shown) and its localised day label.
#include <functional>
#include <string>

#include "daily/TypeGiftDaily.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class UIDailyBonusPack : public engine::Component {
public:
    static constexpr float kBoxStartY = 200;  // canvas units above its place
    static constexpr float kBoxRiseSeconds = 0.8f;
    static constexpr float kPulseDelay = 1;  // seconds before the first pulse
    static constexpr float kPulseSeconds = 1;

    TypeGiftDaily type = TypeGiftDaily::normal;
    engine::Ref<engine::Image> selectImage;                     // carries the cell's button
    engine::Ref<engine::GameObject> currentImage, normalImage;  // optional backgrounds
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Image> rewardBox;
    engine::Ref<engine::GameObject> Claimbg;        // the claimed mark
    engine::Ref<engine::GameObject> rewardObjects;  // a claimed cell's extras
    engine::Ref<engine::GameObject> tagVip;
    engine::Ref<engine::Sprite> spGiftVip;   // a later vip cell's picture
    engine::LocalizedString localStringDay;  // one argument: the day number
    engine::Ref<engine::RectTransform> rewardBoxRectTransform;

    void SetAsCurrent(const engine::Ref<engine::Sprite>& sprite);
    void SetLock();
    void SetUnLock();
    void SetSprite(const engine::Ref<engine::Sprite>& sprite);
    void SetTextDay(int day);
    void SetTxtDay(const std::string& text);
    // The cell's one click action: a second call replaces the first.
    void SetEventOnclick(std::function<void()> action);
    // Stops the pulse and the rise, with the picture at full size in its place.
    void StopPulse();
    // From kBoxStartY up into place after time seconds.
    engine::Routine AminMoveBoxUp(float time);

    bool vip() const { return type == TypeGiftDaily::vip; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Look(bool current, bool claimed);
    engine::RectTransform* Box();

    engine::Connection click_, day_;
};

}  // namespace game
