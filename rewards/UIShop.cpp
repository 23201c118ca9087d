/*
 * Runs the shop panel: its rows slide in on enable, its buttons sell boosters, pay for videos and
 * hand out the daily gift. Purchases, video coins and gifts all meet in Grant, which opens the
 * claim popup. DailyGiftUtility decides whether the gift button or the countdown is visible, and
 * the countdown is started both on enable and right after a gift is taken.
 */
#include "rewards/UIShop.h"

#include <cmath>
#include <vector>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "rewards/DailyGiftUtility.h"
#include "rewards/Gift.h"
#include "rewards/PopupGetGift.h"
#include "rewards/RewardHelper.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
GameData* Record() {
    return DataManager::Record();
}

void PlayButton() {
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
}

void Open(PopupName name) {
    if (auto controller = PopupController::Instance()) controller->ShowPopup(name, false, 0);
}
}  // namespace

void UIShop::Fields(engine::Fields& f) {
    f("hintPrice", hintPrice);
    f("hintPriceText", hintPriceText);
    f("magnetPrice", magnetPrice);
    f("magnetPriceText", magnetPriceText);
    f("coinAdReward", coinAdReward);
    f("coinAmount", coinAmount);
    f("dailyGiftBtn", dailyGiftBtn);
    f("timeCount", timeCount);
    f("txtTimeCount", txtTimeCount);
    f("content", content);
}

TypesGit UIShop::RandomType() {
    return RewardHelper::RandomType();
}

void UIShop::OnEnable() {
    for (size_t i = 0; i < content.size(); ++i) {
        if (!content[i]) continue;
        engine::RectTransform& row = *content[i];
        // A slide left over from an earlier enable would fight the new one over the row's
        // position.
        engine::Tween::Kill(row);
        engine::Vec2 at = row.anchoredPosition();
        row.SetAnchoredPosition(engine::Vec2{kRowStartX, at.y});
        // The rows follow one another: row 0 starts at once, while row 2 waits 0.4 s and arrives
        // at 0.6 s.
        engine::UiTween::AnchoredPosition(row, engine::Vec2{0, at.y}, kRowSlideSeconds)
            .SetEase(engine::Ease::OutBack)
            .SetDelay(static_cast<float>(i) * kRowSlideSeconds);
    }
    ShowGiftState();
}

void UIShop::Start() {
    if (hintPriceText) hintPriceText->text = std::to_string(hintPrice);
    if (magnetPriceText) magnetPriceText->text = std::to_string(magnetPrice);
    if (coinAmount) coinAmount->text = "x" + std::to_string(coinAdReward);
    if (dailyGiftBtn) dailyGiftBtn->interactable = true;
}

void UIShop::ShowGiftState() {
    bool available = DailyGiftUtility::Available();
    if (timeCount) timeCount->SetActive(!available);
    if (dailyGiftBtn) {
        dailyGiftBtn->gameObject().SetActive(available);
        dailyGiftBtn->interactable = true;
    }
    if (!available) StartCountDown();
}

void UIShop::StartCountDown() {
    // Stops the previous count first, so two routines do not write the same label.
    StopRoutine(countDown_);
    countDown_ = StartRoutine(CountDown());
}

engine::Routine UIShop::CountDown() {
    co_await engine::EndOfFrame();
    double left = DailyGiftUtility::SecondsToMidnight(DateTimeUtility::GetNow());
    // With 3661.4 s left, whole is 3661: that number is shown, the 0.4 s pass, and from then on
    // each full second takes one off. At zero the loop ends and leaves the button alone;
    // ShowGiftState checks again on the next enable.
    int whole = static_cast<int>(std::floor(left));
    std::string text;
    DateTimeUtility::ToHourMinuteSecond(text, whole);
    if (txtTimeCount) txtTimeCount->text = text;
    co_await engine::WaitSeconds(static_cast<float>(left - whole));
    if (txtTimeCount) txtTimeCount->text = text;
    while (whole > 0) {
        co_await engine::WaitSeconds(1);
        --whole;
        DateTimeUtility::ToHourMinuteSecond(text, whole);
        if (txtTimeCount) txtTimeCount->text = text;
    }
}

bool UIShop::Buy(int price, TypesGit kind) {
    GameData* data = Record();
    if (!data) return false;
    // Having exactly the price is enough: 100 coins at a price of 100 leave 0.
    if (data->coin < price) {
        Open(PopupName::PopupOutOfCoin);
        return false;
    }
    // The coins leave the record before the claim popup starts, so the reward is already paid for
    // while its animation runs.
    data->coin -= price;
    Grant(engine::Ref<UIShop>(this), kind, 1);
    return true;
}

void UIShop::BuyHint() {
    PlayButton();
    Buy(hintPrice, TypesGit::LightBulb);
}

void UIShop::BuyMagnet() {
    PlayButton();
    // This check only logs; Buy compares again and opens the out-of-coins popup.
    if (GameData* data = Record(); data && data->coin < magnetPrice)
        engine::Log::Info("Not enough coins to buy Magnum.");
    Buy(magnetPrice, TypesGit::Magnet);
}

void UIShop::GiveCoins() {
    auto controller = PopupController::Instance();
    if (!controller || !controller->IsInternetAvailable()) return;
    engine::Ref<UIShop> self(this);
    // Copied now because the panel may be gone when the video ends, and the callback must not read
    // its fields then.
    int coins = coinAdReward;
    AdvertisementManager::Instance()->ShowRewardedVideo([self, coins] { Grant(self, TypesGit::Coin, coins); },
                                                        nullptr);
}

void UIShop::DailyGift() {
    PlayButton();
    if (!DailyGiftUtility::Available()) return;
    // Saved before the grant, so another press during the claim animation finds no gift available.
    DailyGiftUtility::SaveLastReceiveTimeAsPresent();
    TypesGit kind = RandomType();
    // Drawn coins come as 50, a drawn booster as a single piece.
    Grant(engine::Ref<UIShop>(this), kind, kind == TypesGit::Coin ? kDailyCoins : 1);
    if (dailyGiftBtn) dailyGiftBtn->gameObject().SetActive(false);
    if (timeCount) timeCount->SetActive(true);
    // The panel stays enabled here, so OnEnable does not run to start the countdown.
    StartCountDown();
}

void UIShop::Grant(const engine::Ref<UIShop>& host, TypesGit kind, int amount) {
    std::vector<Gift> gifts{Gift(kind, amount)};
    if (host)
        PopupGetGift::ClaimWithBox(*host, gifts);
    else
        PopupGetGift::Claim(gifts);  // the panel went during a video: the reward comes without the box
}

ENGINE_COMPONENT(UIShop)

}  // namespace game
