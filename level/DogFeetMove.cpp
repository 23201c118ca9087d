/*
 * Reveals the prints in list order as a routine that its caller has to run. Fades are started and
 * not awaited, so they overlap when timeFade is longer than timeDuration.
 */
#include "level/DogFeetMove.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace game {

engine::Routine DogFeetMove::ShowFeet() {
    for (size_t i = 0; i < listFeet.size(); ++i) {
        if (engine::GameObject* foot = listFeet[i].get()) {
            foot->SetActive(true);
            if (auto* image = foot->GetComponent<engine::Image>())
                engine::UiTween::Alpha(*image, 1, timeFade);
        }
        // An empty slot waits too, which leaves a gap in the rhythm.
        co_await engine::WaitSeconds(timeDuration);
    }
}

void DogFeetMove::Fields(engine::Fields& f) {
    f("listFeet", listFeet);
    f("timeFade", timeFade);
    f("timeDuration", timeDuration);
}

}  // namespace game

ENGINE_COMPONENT(game::DogFeetMove)
