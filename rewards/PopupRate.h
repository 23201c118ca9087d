#pragma once
// Asks the player to rate the game: the rate button opens the store page and the popup stays; exit
// closes it.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class PopupRate : public Popup {
public:
    engine::Ref<engine::Button> btnRate;
    engine::Ref<engine::Button> btnExit;

    // The store page (StoreSettings) through the device's address opener, and a button sound here.
    void RateApp();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Connection rateClick_, exitClick_;
};

}  // namespace game
