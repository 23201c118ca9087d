/*
 * Start ties the cancel button to Hide and the exit button to Exitgame, which asks the engine to
 * quit; a missing button is skipped.
 */
#include "rewards/PopupExitGame.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Runtime.h"

namespace game {

void PopupExitGame::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("exitButton", exitButton);
    f("cancelButton", cancelButton);
}

void PopupExitGame::Start() {
    if (exitButton) exitClick_ = exitButton->onClick.Connect([this] { Exitgame(); });
    if (cancelButton) cancelClick_ = cancelButton->onClick.Connect([this] { Hide(); });
}

void PopupExitGame::Exitgame() {
    if (quitting_ || hiding()) return;
    // Set before Quit, so another call made while the app is still closing returns at the test
    // above.
    quitting_ = true;
    if (exitButton) exitButton->interactable = false;
    if (cancelButton) cancelButton->interactable = false;
    engine::Application::Quit();
}

ENGINE_COMPONENT(PopupExitGame)

}  // namespace game
