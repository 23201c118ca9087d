#pragma once
// The 21-day bonus calendar, a panel of the menu's daily screen (the scene shows and hides it; it is
// not a framework popup). One claim per calendar date pays the next cell in order: the plain claim
// (its button or a tap on a cell) or the doubled claim after a rewarded video. Between claims a
// countdown shows the time to the next local midnight; after the 21st claim nothing is paid again.
#include <vector>

#include "core/TypesGit.h"
#include "daily/MidnightCountdown.h"
#include "daily/UIDailyBonusPack.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "rewards/Gift.h"

namespace game {

class PopupDailyBonus : public engine::Component {
public:
    static constexpr int kCoinAmount = 50;  // a coin day, whichever claim
    static constexpr int kVipFactor = 3;
    static constexpr int kTwoGiftDay = 9;       // the tenth day also pays the kind at index 10
    static constexpr float kBoxUpStep = 0.05f;  // seconds between the cells' rises

    engine::Ref<engine::Transform> packTransform;    // the cells' parent
    engine::Ref<engine::GameObject> nextRewardTime;  // its first text shows the countdown
    engine::Ref<engine::Button> claimBtn, claimBtnX2;
    std::vector<engine::Ref<UIDailyBonusPack>> dailyBonusUIPack;

    void ClaimButtonPressed();
    void X2BonusPressed();
    void Close();
    void ReceiveDailyBonus(int multiplier);
    // Tests availability and shows the buttons or the countdown, then the cells.
    void Show();
    void UpdateDailyBonusUIPack();
    void SetUpSpriteGift();
    void RandomTypeGitToList();
    static engine::Ref<engine::Sprite> ChangeTypeGiftToSprite(TypesGit type);

    // The result of the last availability test.
    bool available() const { return available_; }
    const std::vector<TypesGit>& kinds() const { return _listTypeGift; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    // Available today and a cell left to pay.
    bool CanClaim() const;
    // Pays the current cell with multiplier and moves on a day.
    void Claim(int multiplier);
    void OnVideoRewarded();
    UIDailyBonusPack* Cell(int index) const;

    std::vector<TypesGit> _listTypeGift;
    std::vector<engine::Connection> clicks_;
    bool available_ = false;
    bool started_ = false;
};

}  // namespace game
