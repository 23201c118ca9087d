#pragma once
// No connection right now: the continue button closes it.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class PopupNoInter : public Popup {
public:
    static inline engine::Ref<PopupNoInter> instance;  // filled by Get alone

    engine::Ref<engine::Button> btnContinue;

    // The stored one, else the first in the loaded scenes (inactive ones too), which is then stored.
    static engine::Ref<PopupNoInter> Get();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Connection continueClick_;
};

}  // namespace game
