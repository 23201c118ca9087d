#pragma once
// The level's settings popup: the menu's settings with a home button (save, then back to the menu
// through the loading screen) and a more-games button (a store page). While it is open the event
// countdown stands still: it says so on two event channels, which the countdown listens to when it
// exists.
#include "core/GameEvent.h"
#include "menu/SettingMenu.h"

namespace game {

class SettingGame : public SettingMenu {
public:
    // The setting (Settings/Endpoints.json) with the more-games store page.
    static constexpr const char* kMoreGamesSetting = "moreGames";
    static constexpr float kToMenuSeconds = 1.5f;  // of the loading bar

    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> moreGamesBtn;
    engine::Ref<GameEvent> pauseCountdownTimer;
    engine::Ref<GameEvent> startCountdownTimer;

    // Lets the countdown run on, then the shared hide; once.
    void Hide() override;
    // Takes the dimmer away and destroys the popup at once.
    void HideToMenu();
    // Offline: the no-internet popup. Online: opens the store page.
    void OnclickMoreGame();
    // Stops the music, saves, starts the menu's load and goes.
    void OnclickHome();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace game
