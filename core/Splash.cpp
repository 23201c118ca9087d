#include "core/Splash.h"

#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
// Runs after this scene has gone: it captures nothing of it.
void GreetInMenu() {
    if (engine::Ref<PopupController> popups = PopupController::Instance()) popups->ShowPopupWhenInMenu(false);
}
}  // namespace

void Splash::Start() {
    engine::Ref<LoadSceneManager> loader = LoadSceneManager::Instance();
    if (!loader) {
        engine::Log::Error("Splash: no LoadSceneManager in the start-up scene; the game stays here");
        return;
    }
    loader->LoadingSplash(GreetInMenu);
}

}  // namespace game

ENGINE_COMPONENT(game::Splash)
