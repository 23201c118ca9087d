#include "level_screen/FloatingTextUI.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"

namespace game {

void FloatingTextUI::Fields(engine::Fields& f) {
    f("waitTime", waitTime);
}

void FloatingTextUI::Show() {
    gameObject().SetActive(false);  // stops a running wait, so the new one counts from now
    gameObject().SetActive(true);
}

void FloatingTextUI::Hide() {
    gameObject().SetActive(false);
}

void FloatingTextUI::OnEnable() {
    StartRoutine(PopupKill());
}

engine::Routine FloatingTextUI::PopupKill() {
    co_await engine::WaitSeconds(waitTime);
    gameObject().SetActive(false);
}

}  // namespace game

ENGINE_COMPONENT(game::FloatingTextUI)
