#pragma once
// The coin multiplier: an arrow sweeps over the multiplier slots and the reward button reads the coins of
// the slot nearest to it. The button stops the arrow and pays that amount after a rewarded video; close
// goes on without coins. Either way the win popup opens and this one goes.
#include <map>
#include <vector>

#include "core/Popup.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class PopupReward : public Popup {
public:
    static constexpr int kCoinsPerStep = 30;           // coins per multiplier step
    static constexpr float kSweepStartSeconds = 0.8f;  // after Show
    static constexpr float kAnimationDelaySeconds = 0.5f;

    engine::Ref<engine::SkeletonAnimation> frame;  // optional
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::Transform> pontStart;
    engine::Ref<engine::Transform> pointEnd;
    float speedMove = 1;  // seconds per sweep
    std::vector<engine::Ref<engine::Transform>> valueTransforms;
    std::map<const engine::Transform*, int> _dictionaryValue;  // keys only compared, never followed
    std::vector<engine::Ref<engine::Text>> txtValue;
    engine::Ref<engine::Button> btnRewardX;
    engine::Ref<engine::Text> txtBtnValue;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::FadingGroup> slide;

    // Slot k of n: k + 2 up to the middle (n / 2), then back down.
    static int Multiplier(int k, int n);

    void Show(PopupController& controller) override;
    // Takes the dimmer away and destroys the popup at once; the open-popup count stays.
    void Hide() override;

    void SetDictionary();
    void SetText();
    void ArrowMove();
    int GetValueNearest() const;
    void Stop();
    // Once: the win popup opens and this one goes.
    void Continue();
    void OnClickReward();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Routine SetUp();
    engine::Routine SetAnimation();
    engine::Routine SetTxtBtnValue();

    engine::RoutineHandle txtRoutine_;
    engine::Connection rewardClick_, closeClick_;
    bool continued_ = false;
};

}  // namespace game
