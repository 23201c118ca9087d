/*
 * Offers a player who lost an event more time for a rewarded video, or the way back to the events
 * screen. Awake reads the event from DataManager, and Start fills the texts and connects the
 * buttons. The video path runs through OnBtnAdsClick to GiveMoreTime, which emits the extra
 * seconds; the skip path runs through LoseEvent to the menu scene. Both test hiding(), so a second
 * outcome is ignored once the popup is closing.
 */
#include "events/PopupEventLose.h"

#include <sstream>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "menu/UIMenu.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
bool OnEventMap() {
    return DataManager::instance && DataManager::instance->isEventMap;
}
}  // namespace

void PopupEventLose::Fields(engine::Fields& f) {
    // Popup's own fields need this call; the list below holds just the added ones.
    Popup::Fields(f);
    f("btnAds", btnAds);
    f("btnSkip", btnSkip);
    f("descriptonText", descriptonText);
    f("title", title);
    f("rewardText", rewardText);
    f("onReplayEvent", onReplayEvent);
    f("replayTime", replayTime);
}

void PopupEventLose::Awake() {
    if (!OnEventMap()) return;
    currentLevelId = DataManager::instance->eventMapIndex;
    currentLevelInfo = ResManager::GetMapCellEventTimeLimitDataSOByIndex(currentLevelId);
}

void PopupEventLose::Start() {
    if (auto audio = AudioSystem::Instance()) {
        audio->StopMusic();
        audio->Play(audio->Sfx(AudioSystem::kSfxEventLost), 1);
    }
    if (!OnEventMap()) return;
    std::ostringstream seconds;
    // std::to_string would print a floating-point value as 30.000000.
    seconds << replayTime;  // 30 reads 30
    if (rewardText) rewardText->text = "+" + seconds.str() + "s";
    if (currentLevelInfo) {
        if (descriptonText)
            descriptonText->text = currentLevelInfo->description + currentLevelInfo->winConditionText;
        if (title) title->text = currentLevelInfo->mapName;
    }
    if (btnAds) adsClick_ = btnAds->onClick.Connect([this] { OnBtnAdsClick(); });
    if (btnSkip) skipClick_ = btnSkip->onClick.Connect([this] { OnBtnSkipClick(); });
}

void PopupEventLose::OnBtnAdsClick() {
    if (hiding() || videoPending_) return;
    auto popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) return;
    // Set before the call, so a failure reported at once still clears it; set afterwards, it would
    // stay true and block further tries.
    videoPending_ = true;
    AdvertisementManager::Instance()->ShowRewardedVideo([this] { GiveMoreTime(); },
                                                        [this] {
                                                            videoPending_ = false;
                                                            engine::Log::Info("fail to show full ad");
                                                        },
                                                        engine::Ref<engine::Object>(this));
}

void PopupEventLose::GiveMoreTime() {
    // Skip stays usable while a video is pending, so the reward can come after the popup began to
    // hide; it is then dropped.
    if (hiding()) return;
    if (onReplayEvent) onReplayEvent->Emit({replayTime, 0});
    Hide();
}

void PopupEventLose::OnBtnSkipClick() {
    LoseEvent();
}

void PopupEventLose::LoseEvent() {
    if (hiding()) return;
    Hide();  // with the button sound
    BackToEventsScreen();
}

void PopupEventLose::BackToEventsScreen() {
    auto loader = LoadSceneManager::Instance();
    if (!loader) {
        engine::Log::Error("event: no LoadSceneManager, so no way back to the menu");
        return;
    }
    // The callback captures nothing of this popup, which may be gone by then, and looks up the
    // menu itself.
    loader->LoadScene(LoadSceneManager::kSceneMenu, kToMenuSeconds, true, [] {
        auto menu = UIMenu::Instance();
        if (!menu) return;
        menu->MenuViewChange(kEventsScreen);
        if (menu->mainView) menu->mainView->SetPositionStart(kEventsScreen);
    });
}

}  // namespace game

ENGINE_COMPONENT(game::PopupEventLose)
