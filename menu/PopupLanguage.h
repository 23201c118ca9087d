#pragma once
// The language choice: one button and one marker per locale of the localisation, in its order. A press
// stores the locale's position at once (the start-up selects it again at the next launch) and selects
// the locale once the localisation is ready, which changes every localised text; a press while a change
// is under way, or for a position outside the list, changes nothing.
#include <vector>

#include "core/Popup.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"

namespace game {

class PopupLanguage : public Popup {
public:
    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<engine::GameObject>> toggles;  // the markers, one per locale
    bool active = false;                                   // a change is under way

    // The language buttons' action, with the locale's position.
    void ChangeLocale(int localeID);
    // The stored position; 0 when none (or no number) is stored.
    static long long StoredIndex();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine SetLocale(int localeID);
    void ShowMarkers();

    engine::Connection closeClick_;
};

}  // namespace game
