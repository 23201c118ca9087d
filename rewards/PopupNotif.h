#pragma once
// The level's reminder of the objects still to find. Continue always closes it: online through the
// second network's interstitial, offline at once; either way the reminder countdown starts again once.
// Opened with the value kEventMapMissing it is a plain notice that an event could not be played: its
// text says so and continue only closes it.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PopupNotif : public Popup {
public:
    engine::Ref<engine::Text> txtNotif;
    engine::Ref<engine::Button> btnContinue;
    engine::LocalizedString localStringTxt;  // one argument: the objects left
    static constexpr int kEventMapMissing = 1;
    static constexpr const char* kEventMapMissingKey = "EventMapMissing";  // in localStringTxt's table

    // The objects of the episode not found yet; 0 without a level.
    static int ItemsLeft();

    void Init(int value) override;
    // Once: an interstitial when online (the first of its outcomes hides), else the hide at once.
    void Hide() override;

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The shared hide and the reminder countdown's restart, on the first call only.
    void Finish();

    engine::Connection textChanged_, continueClick_;
    bool finished_ = false;
    bool notice_ = false;
};

}  // namespace game
