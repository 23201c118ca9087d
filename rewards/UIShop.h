#pragma once
// The shop panel: light bulbs and magnets for coins, coins for a rewarded video and one free gift per
// calendar day with a countdown to the next local midnight. The same panel stands in the menu's shop
// screen and in the level's shop popup; every purchase and gift is granted through the claim popup.
#include <string>
#include <vector>

#include "core/TypesGit.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class UIShop : public engine::Component {
public:
    static constexpr float kRowSlideSeconds = 0.2f;  // each row's slide in, and the step between rows
    static constexpr float kRowStartX = -1000;       // canvas units left of its place
    static constexpr int kDailyCoins = 50;           // the free gift when it draws coins

    int hintPrice = 100;  // coins
    engine::Ref<engine::Text> hintPriceText;
    int magnetPrice = 250;  // coins
    engine::Ref<engine::Text> magnetPriceText;
    int coinAdReward = 40;  // coins a rewarded video pays
    engine::Ref<engine::Text> coinAmount;
    engine::Ref<engine::Button> dailyGiftBtn;
    engine::Ref<engine::GameObject> timeCount;
    engine::Ref<engine::Text> txtTimeCount;
    std::vector<engine::Ref<engine::RectTransform>> content;  // rows, top first

    // The buttons' actions.
    virtual void GiveCoins();
    virtual void BuyMagnet();
    virtual void BuyHint();
    virtual void DailyGift();

    // One of compass, light bulb, magnet and coins, each one chance in four.
    static TypesGit RandomType();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Pays price and grants one kind; with too few coins opens the out-of-coins popup and pays nothing.
    bool Buy(int price, TypesGit kind);
    // Through the claim popup with its gift box, hosted by the panel while it is active.
    static void Grant(const engine::Ref<UIShop>& host, TypesGit kind, int amount);
    void ShowGiftState();
    void StartCountDown();
    engine::Routine CountDown();

    engine::RoutineHandle countDown_;
};

}  // namespace game
