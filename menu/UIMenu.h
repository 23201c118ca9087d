#pragma once
// The home menu of the menu scene, reached through its static instance: the tab bar under the pager's
// screens, the coin counter, the daily-bonus dot, the play button (the highest open map), the settings
// and shop buttons, and the back key's exit question.
#include <vector>

#include "core/IDataPersistence.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/MainViewScroll.h"
#include "menu/MapCellDemo.h"

namespace game {

class UIMenu : public engine::SingletonComponent<UIMenu>, public IDataPersistence {
public:
    static constexpr int kCheatPresses = 10;  // settings presses per bonus
    static constexpr int kCheatBulbs = 2000;  // light bulbs of the bonus

    // One entry per tab, same order: the tab's normal and selected images.
    std::vector<engine::Ref<engine::GameObject>> normalTaskbar, selectedTaskbar;
    engine::Ref<engine::GameObject> redNotif;  // a daily bonus is waiting
    engine::Ref<engine::Text> coinText;
    int coins = 0;  // the counter's display copy of the record's coins
    engine::Ref<engine::Button> btnPLayMenu, btnSetting, btnShop;
    // In map order; the last is the coming-soon card.
    std::vector<engine::Ref<MapCellDemo>> lisMapCellDemo;
    engine::Ref<MainViewScroll> mainView;
    int countCheat = 0;  // settings presses since the last bonus

    void MenuViewChange(int index);
    // The highest open card but the coming-soon one; the first card when none is open; none without cards.
    engine::Ref<MapCellDemo> GetMapMaxUnlocked() const;
    void PlayMenu();
    void OnSetting();
    void OnShop();
    void ActionMoveUiWhenIos() {}

    // Whether the daily bonus calendar has a bonus waiting; the one place the dot asks.
    static bool DailyBonusAvailable();

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine CheckMusicAfterLoading();
    void FollowCoins();
    void PlayTabSound();

    std::vector<engine::Connection> buttons_;
};

}  // namespace game
