/*
 * Takes the win popup from opening to the scene change. Start reads once whether the event was won
 * before, and that decides the rows shown and what the continue button pays. Both buttons lead to
 * BeginPayout, which lets a single payout through, and PopupGetGift::Claim then receives the gifts
 * with BackToHome as its callback.
 */
#include "events/PopupEventWin.h"

#include "events/EventMenuInfor.h"

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "daily/DailyTaskManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Preferences.h"
#include "engine/render/Camera.h"
#include "events/PopupEventLose.h"
#include "events/PopupEventStart.h"
#include "level_screen/UIGame.h"
#include "rewards/PopupGetGift.h"
#include "rewards/RewardHelper.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr float kWinVolume = 0.75f;
}  // namespace

void PopupEventWin::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("continueBtn", continueBtn);
    f("adsBtn", adsBtn);
    f("mask", mask);
    f("pauseCountdownTimer", pauseCountdownTimer);
    f("rewardItem", rewardItem);
    f("rewardCoin", rewardCoin);
    f("listGift", listGift);
    f("imgsGift", imgsGift);
    f("txtNUmberOffGift", txtNUmberOffGift);
}

int PopupEventWin::eventIndex() const {
    return DataManager::instance ? DataManager::instance->eventMapIndex : 0;
}

void PopupEventWin::Awake() {
    today = DateTimeUtility::GetNow().ToInvariantString();
    if (mask) mask->SetActive(false);
    if (continueBtn) continueClick_ = continueBtn->onClick.Connect([this] { OnContinueBtnClick(); });
    if (adsBtn) adsClick_ = adsBtn->onClick.Connect([this] { OnAdsX2RewardBtnClick(); });
}

// The three lists are matched by index. A gift past the end of the images or texts is just not
// drawn there, but GetReward still passes the whole list on.
void PopupEventWin::OnEnable() {
    auto res = ResManager::Get();
    for (size_t i = 0; i < listGift.size(); ++i) {
        if (i < imgsGift.size() && imgsGift[i] && res)
            imgsGift[i]->sprite = RewardHelper::ChangeTypeGiftToSprite(listGift[i].type, *res);
        if (i < txtNUmberOffGift.size() && txtNUmberOffGift[i])
            txtNUmberOffGift[i]->text = "x" + std::to_string(listGift[i].numberOff);
    }
}

void PopupEventWin::Start() {
    if (pauseCountdownTimer) pauseCountdownTimer->Emit();
    // Kept in a field because GetReward stores 1 under the same key: asking WonBefore again after
    // the payout would turn a first win into a repeat win.
    isFirstTimeRewardReceived = PopupEventStart::WonBefore(eventIndex());
    if (rewardItem) rewardItem->SetActive(!isFirstTimeRewardReceived);
    if (rewardCoin) rewardCoin->SetActive(isFirstTimeRewardReceived);
    // The video offer is for repeat wins only, so a first win can be paid only through the
    // continue button.
    if (adsBtn) adsBtn->gameObject().SetActive(isFirstTimeRewardReceived);
    if (auto audio = AudioSystem::Instance()) {
        audio->StopMusic();
        engine::Ref<engine::Camera> cam = engine::Camera::main();
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxWin), cam ? cam->transform().position() : engine::Vec3{},
                         kWinVolume, 1);
    }
    // Reported as the popup starts, whatever is paid later, for first and repeat wins alike.
    DailyTaskManager::Report(TypeTask::Complete1Event);
}

// Tests and sets paid_ before anything is granted, so whichever payout comes second is refused.
// Disabling the buttons is not enough for this, because the video's callback pays without a button
// press.
bool PopupEventWin::BeginPayout() {
    if (paid_ || hiding()) return false;
    paid_ = true;
    if (adsBtn) adsBtn->interactable = false;
    if (continueBtn) continueBtn->interactable = false;
    return true;
}

void PopupEventWin::OnContinueBtnClick() {
    // BeginPayout must not be called before this branch: GetReward calls it itself, and a second
    // call would return false and leave the first win unpaid.
    if (!isFirstTimeRewardReceived) return GetReward(listGift);
    if (!BeginPayout()) return;
    PopupGetGift::Claim({Gift(TypesGit::Coin, kRepeatWinCoins)}, [this] { BackToHome(); });
}

void PopupEventWin::GetReward(const std::vector<Gift>& list) {
    if (!BeginPayout()) return;
    // The event counts as won once its reward is paid, not when the popup opens.
    if (!isFirstTimeRewardReceived)
        engine::Preferences::Default().SetInt(EventMenuInfor::UnlockKey(eventIndex()), 1);
    if (DataManager::instance && DataManager::instance->gameData)
        DataManager::instance->gameData->finishedEventDay.push_back(today);
    PopupGetGift::Claim(list, [this] { BackToHome(); });
}

void PopupEventWin::OnAdsX2RewardBtnClick() {
    // Only tests paid_ and does not set it. Until the video's callback pays, the continue button
    // stays usable and can still pay the coins.
    if (paid_ || hiding()) return;
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
    auto popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) return;
    AdvertisementManager::Instance()->ShowRewardedVideo(
        [this] {
            if (paid_) return;  // the coins were taken while the video played
            if (auto screen = UIGame::Instance()) screen->ReduceInterAdsTime(kVideoAdsDelay);
            GetReward(listGiftX2);
            if (adsBtn) adsBtn->gameObject().SetActive(false);
        },
        nullptr, engine::Ref<engine::Object>(this));
}

void PopupEventWin::BackToHome() {
    // A second call would hide the popup and start the scene change again.
    if (leaving_) return;
    leaving_ = true;
    Hide();  // with the button sound
    PopupEventLose::BackToEventsScreen();
}

}  // namespace game

ENGINE_COMPONENT(game::PopupEventWin)
