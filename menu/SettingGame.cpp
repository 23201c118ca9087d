/*
 * Adds leaving the level and a store page to the shared settings popup, and holds the countdown
 * while it is open. Start emits the pause channel; Hide emits the start channel before the shared
 * hide runs, whereas the way home through HideToMenu removes the popup without emitting it.
 */
#include "menu/SettingGame.h"

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/net/Endpoints.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
// The countdown's channels are emitted from here only; with no countdown in the scene nobody listens.
void Tell(const engine::Ref<GameEvent>& channel) {
    if (channel) channel->Emit();
}
}  // namespace

void SettingGame::Fields(engine::Fields& f) {
    SettingMenu::Fields(f);
    f("homeBtn", homeBtn);
    f("moreGamesBtn", moreGamesBtn);
    f("pauseCountdownTimer", pauseCountdownTimer);
    f("startCountdownTimer", startCountdownTimer);
}

void SettingGame::Start() {
    SettingMenu::Start();
    Tell(pauseCountdownTimer);
    OnClick(moreGamesBtn, [this] {
        if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) audio->PlayButton();
        OnclickMoreGame();
    });
    OnClick(homeBtn, [this] { OnclickHome(); });
}

// The inherited close button reaches this override through HideNotShowBanner. When BeginHide
// refuses, the hide is not run and the start channel is not emitted again.
void SettingGame::Hide() {
    if (!BeginHide()) return;
    Tell(startCountdownTimer);
    RunHide();
}

void SettingGame::HideToMenu() {
    if (BeginHide()) RemoveNow();
}

void SettingGame::OnclickMoreGame() {
    engine::Ref<PopupController> popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) return;
    std::string page = engine::Endpoints::Load().Get(kMoreGamesSetting);
    if (page.empty()) {
        engine::Log::Error("settings: no '", kMoreGamesSetting, "' address is set, so no store page");
        return;
    }
    engine::Device::Get().OpenURL(page);
}

void SettingGame::OnclickHome() {
    // A second press during the hide would save and ask for the menu again.
    if (hiding()) return;
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) {
        audio->StopMusic();
        audio->PlayButton();
    }
    // The save comes before the scene change is requested, so it does not depend on how the load
    // goes.
    if (DataManager::instance) DataManager::instance->SaveGame();
    if (engine::Ref<LoadSceneManager> loader = LoadSceneManager::Instance()) {
        // The callback captures nothing and looks PopupController up when it runs, because this
        // popup is removed right after the request.
        loader->LoadScene(LoadSceneManager::kSceneMenu, kToMenuSeconds, true, [] {
            if (engine::Ref<PopupController> popups = PopupController::Instance())
                popups->ShowPopupWhenInMenu(true);
        });
    } else {
        engine::Log::Error("settings: no LoadSceneManager, so the home button cannot reach the menu");
    }
    HideToMenu();
}

ENGINE_COMPONENT(SettingGame)

}  // namespace game
