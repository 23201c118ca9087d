#pragma once
// Buys a locked event for coins: the key "MapEvent<n>" (0: bought, not won yet) and the payment are
// saved together, the unlock channel tells the cells, and the popup hides. Too few coins: the
// out-of-coins popup on top, and nothing is charged.
#include "core/GameEvent.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PopupUnlockEvent : public Popup {
public:
    static constexpr int kPrice = 250;  // coins

    engine::Ref<engine::Button> unlockButton, closeButton;
    engine::Ref<GameEvent> onUnlockButtonClick;  // after a purchase
    engine::Ref<engine::Text> titleText;         // the event's name; optional
    int thisEventId = 0;
    engine::Ref<MapCellEventTimeLimitDataSO> thisEvent;
    int price = kPrice;

    void Init(int id) override;
    // Once per popup: a tap after the first purchase, or while it hides, charges nothing.
    void OnUnlockButtonClick();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Connection unlockClick_, closeClick_;
};

}  // namespace game
