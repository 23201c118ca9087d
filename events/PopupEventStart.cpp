/*
 * Works in two steps: Awake finds the event's index and record and connects the button, then Start
 * uses both to pick the reward row and fill in the picture and texts. The button's handler emits
 * the channel and hides the popup.
 */
#include "events/PopupEventStart.h"

#include "events/EventMenuInfor.h"

#include <string>

#include "core/DataManager.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Preferences.h"

namespace game {

void PopupEventStart::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("btnStart", btnStart);
    f("eventImage", eventImage);
    f("descriptonText", descriptonText);
    f("title", title);
    f("startCoundownTimer", startCoundownTimer);
    f("rewardBooster", rewardBooster);
    f("rewardCoin", rewardCoin);
}

bool PopupEventStart::WonBefore(int eventIndex) {
    // A key never written and the 0 that PopupUnlockEvent stores on a purchase both read as not
    // won. PopupEventWin stores 1 when it pays the first reward.
    return engine::Preferences::Default().GetInt(EventMenuInfor::UnlockKey(eventIndex), 0) > 0;
}

void PopupEventStart::Awake() {
    currentLevelId = DataManager::instance ? DataManager::instance->eventMapIndex : 0;
    currentLevelInfo = ResManager::GetMapCellEventTimeLimitDataSOByIndex(currentLevelId);
    if (btnStart) startClick_ = btnStart->onClick.Connect([this] { onStartButtonClick(); });
}

void PopupEventStart::Start() {
    const bool won = WonBefore(currentLevelId);
    if (rewardBooster) rewardBooster->SetActive(!won);
    if (rewardCoin) rewardCoin->SetActive(won);
    // The reward rows are already set by now, so they are right even when the event has no record.
    if (!currentLevelInfo) return;
    if (eventImage && currentLevelInfo->mapIcon) eventImage->sprite = currentLevelInfo->mapIcon;
    if (descriptonText)
        descriptonText->text = currentLevelInfo->description + " " + currentLevelInfo->winConditionText;
    if (title) title->text = currentLevelInfo->mapName;
}

void PopupEventStart::onStartButtonClick() {
    // A further tap while the popup hides would emit the channel again.
    if (hiding()) return;
    if (startCoundownTimer) startCoundownTimer->Emit();
    Hide();
}

}  // namespace game

ENGINE_COMPONENT(game::PopupEventStart)
