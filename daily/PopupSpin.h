#pragma once
// The lucky wheel ("PopupSpin"): eight reward segments, one free spin and two extra spins a day
// (SpinUltility). A weighted draw picks the segment first; the wheel then turns about seven times in
// 4.5 s and stops with it under the pointer, and the claim popup grants it. Closing asks the second
// network's interstitial first.
//
// The two reward sets are template data; a set that does not fit the wheel (not one entry per slot,
// a kind without a picture, a negative weight or no weight at all) is refused at load with an error
// line, and the spin button stays off while it is the set in use.
#include <functional>
#include <string>
#include <vector>

#include "core/Popup.h"
#include "daily/SpinReward.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PopupSpin : public Popup {
public:
    static constexpr float kTurnSeconds = 4.5f;
    static constexpr int kTurnsBack = 2520;  // degrees: seven whole turns
    static constexpr float kReduceInterAdsSeconds = 12;

    static inline engine::Ref<PopupSpin> instance;  // the one made last

    std::vector<SpinReward> spinRewards, spinRewardsVip;      // one per slot, in slot order
    std::vector<engine::Ref<engine::Image>> listRewardsSpin;  // child 0 of each holds the amount text
    std::vector<engine::Ref<engine::Sprite>> spriteGift;      // LightBulb, Magnet, MagnifyingGlass, Coin
    engine::Ref<engine::Transform> spinRoulette;              // turns
    engine::Ref<engine::Button> btnSpin, btnClose;
    engine::Ref<engine::Text> btnSpinText;
    // The turn's ease: keys [time, value] or [time, value, inTangent, outTangent]; none is out-quad.
    std::vector<std::vector<float>> curve;
    engine::Ref<engine::SkeletonAnimation> spinNormal, spinVip;  // "idle" and "spinning"
    engine::Ref<engine::SkeletonAnimation> currentSpin;          // the wheel picture in use

    // The draw's uniform value in [0, 1]; empty: the engine's shared random source.
    std::function<float()> randomValue;

    void SpinButtonPressed();
    void SpinRoulette();
    // An index into the set in use, drawn by weight.
    int GetRandomReward();
    // The entry whose running total of weights first passes draw (in [0, 1]) times the total; entry 0
    // when none does (the draw at the very top).
    static int PickReward(const std::vector<SpinReward>& set, float draw);
    // The end angle (degrees about z) of a turn that stops on segment index.
    static float EndAngle(int index);
    const std::vector<SpinReward>& GetSpinRewards() const;
    void SetUiRewards(const std::vector<SpinReward>& rewards);
    engine::Ref<engine::Sprite> TypeGiftToSprite(TypesGit kind) const;
    void UpdateUISpin();
    void SetCurrentSkeleton();
    void SetStateAminStart(const std::string& state, bool loop);
    // The close button's action: the interstitial, then the hide.
    void Close();

    bool spinning() const { return spinning_; }
    // Whether the set in use was accepted at load.
    bool SetInUseFits() const;

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    void GrantResult();
    void Refresh();

    SpinReward drawn_;
    bool spinning_ = false;
    bool closing_ = false;
    bool normalFits_ = true, vipFits_ = true;
    engine::Connection closeClick_;
};

}  // namespace game
