#pragma once
// The popup that follows the key tutorial: what keys are for; its close button hides it.
#include "core/Popup.h"
#include "engine/ui/Button.h"

namespace game {

class Popupkey : public Popup {
public:
    engine::Ref<engine::Button> close;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Connection closed_;
};

}  // namespace game
