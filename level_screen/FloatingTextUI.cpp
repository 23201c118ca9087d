#include "level_screen/FloatingTextUI.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "level_screen/ItemCellView.h"

namespace game {

void FloatingTextUI::Fields(engine::Fields& f) {
    f("waitTime", waitTime);
    f("cellView", cellView);
}

void FloatingTextUI::Show() {
    gameObject().SetActive(false);  // stops a running wait, so the new one counts from now
    gameObject().SetActive(true);
}

void FloatingTextUI::Hide() {
    gameObject().SetActive(false);
}

void FloatingTextUI::OnEnable() {
    StartRoutine(PopupKill(waitTime));
}

engine::Routine FloatingTextUI::PopupKill(float wait) {
    co_await engine::WaitSeconds(wait);
    // Hiding the label stops this routine, so one closed early never closes a later one.
    if (cellView)
        cellView->CellButton_Clicked();
    else
        gameObject().SetActive(false);
}

}  // namespace game

ENGINE_COMPONENT(game::FloatingTextUI)
