/*
 * Sells one event. Init picks the event and the price, Start connects the buttons, and the unlock
 * handler checks the save record, the event and the coins before it changes anything. The channel
 * is emitted last before hiding, so its listeners already find the key and the new balance.
 */
#include "events/PopupUnlockEvent.h"

#include "core/DataManager.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Preferences.h"
#include "engine/runtime/Log.h"
#include "events/EventMenuInfor.h"

namespace game {

void PopupUnlockEvent::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("unlockButton", unlockButton);
    f("closeButton", closeButton);
    f("onUnlockButtonClick", onUnlockButtonClick);
    f("titleText", titleText);
    f("price", price);
}

void PopupUnlockEvent::Init(int id) {
    thisEventId = id;
    // Replaces whatever price held, including a value bound through Fields.
    price = kPrice;
    thisEvent = ResManager::GetMapCellEventTimeLimitDataSOByIndex(id);
    if (!thisEvent) engine::Log::Warning("PopupUnlockEvent: no card for event ", id);
    if (titleText && thisEvent) titleText->text = thisEvent->mapName;
}

void PopupUnlockEvent::Start() {
    if (unlockButton) unlockClick_ = unlockButton->onClick.Connect([this] { OnUnlockButtonClick(); });
    if (closeButton) closeClick_ = closeButton->onClick.Connect([this] { Hide(); });
}

void PopupUnlockEvent::OnUnlockButtonClick() {
    if (hiding()) return;
    auto& dm = DataManager::instance;
    if (!dm || !dm->gameData || !thisEvent) {
        engine::Log::Warning("PopupUnlockEvent: no save record or no event ", thisEventId,
                             ", nothing bought");
        return;
    }
    // A balance equal to the price is enough: 250 coins buy at 250 and leave 0, while 249 open the
    // other popup and this one stays open.
    if (dm->gameData->coin < price) {
        if (popupController) popupController->ShowPopup(PopupName::PopupOutOfCoin, false, 0);
        return;
    }
    // WonBefore tests for more than 0, so a bought event still offers its first-win reward.
    engine::Preferences::Default().SetInt(EventMenuInfor::UnlockKey(thisEvent->mapIndex), 0);
    dm->gameData->coin -= price;
    dm->SaveGame();
    if (onUnlockButtonClick) onUnlockButtonClick->Emit();
    Hide();
}

ENGINE_COMPONENT(PopupUnlockEvent)

}  // namespace game
