#pragma once
// A label that hides itself waitTime seconds after it is shown; hidden early, it stays hidden.

#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class FloatingTextUI : public engine::Component {
public:
    float waitTime = 1.5f;  // seconds of game time

    // Shows the label, restarting its wait when it is already shown.
    void Show();
    void Hide();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;

private:
    engine::Routine PopupKill();
};

}  // namespace game
