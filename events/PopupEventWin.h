#pragma once
// Opens when every object of the event has been found: stops the clock and pays the event's reward,
// then goes back to the menu's events screen. A first win pays the template's list (and marks the event
// won as it pays); a repeat win pays 20 coins, or after a rewarded video two of each booster instead:
// one payout per popup, whichever is taken first.
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/Popup.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Gift.h"

namespace game {

class PopupEventWin : public Popup {
public:
    static constexpr int kRepeatWinCoins = 20;
    static constexpr int kVideoBoosters = 2;     // of each kind
    static constexpr float kVideoAdsDelay = 20;  // seconds the forced interstitial waits longer

    engine::Ref<engine::Button> continueBtn, adsBtn;
    engine::Ref<engine::GameObject> mask;
    bool isFirstTimeRewardReceived = false;  // won before this win
    engine::Ref<GameEvent> pauseCountdownTimer;
    engine::Ref<engine::GameObject> rewardItem;  // the first-win reward row
    engine::Ref<engine::GameObject> rewardCoin;  // the repeat win's coin row
    std::string today;                           // the opening's date, invariant form
    std::vector<Gift> listGift;                  // the first-win reward
    std::vector<Gift> listGiftX2{{TypesGit::LightBulb, kVideoBoosters},
                                 {TypesGit::Magnet, kVideoBoosters},
                                 {TypesGit::MagnifyingGlass, kVideoBoosters}};
    std::vector<engine::Ref<engine::Image>> imgsGift;
    std::vector<engine::Ref<engine::Text>> txtNUmberOffGift;

    void OnContinueBtnClick();
    void OnAdsX2RewardBtnClick();
    void GetReward(const std::vector<Gift>& list);
    void BackToHome();

    bool paid() const { return paid_; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    int eventIndex() const;
    // False when this popup has already paid: the caller stops.
    bool BeginPayout();

    engine::Connection continueClick_, adsClick_;
    bool paid_ = false;
    bool leaving_ = false;
};

}  // namespace game
