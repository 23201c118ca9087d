#pragma once
// Leave the game or stay: the back key in the home menu opens it.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class PopupExitGame : public Popup {
public:
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> cancelButton;

    // Quits the app through the engine, once.
    void Exitgame();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Connection exitClick_, cancelClick_;
    bool quitting_ = false;
};

}  // namespace game
