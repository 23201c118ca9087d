/*
 * Connects the home menu's buttons, keeps its coin text and daily-bonus mark up to date, and
 * chooses the map that the play button starts. The shown coins are a copy: LoadData sets it, Start
 * prints it, and Update compares it with the live record and animates the text on a difference.
 * MenuViewChange redraws the tab bar without moving the pager, so OnShop does both.
 */
#include "menu/UIMenu.h"

#include "core/AudioSystem.h"
#include "core/CounterShake.h"
#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "daily/DailyBonusUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {
// Null while the data manager or its record is missing; callers fetch it anew for each use instead
// of keeping it.
GameData* LiveRecord() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}

void ShowPopup(PopupName name) {
    if (auto popups = PopupController::Instance()) popups->ShowPopup(name);
}

void PlayButton() {
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
}
}  // namespace

void UIMenu::Fields(engine::Fields& f) {
    f("normalTaskbar", normalTaskbar);
    f("selectedTaskbar", selectedTaskbar);
    f("redNotif", redNotif);
    f("coinText", coinText);
    f("btnPLayMenu", btnPLayMenu);
    f("btnSetting", btnSetting);
    f("btnShop", btnShop);
    f("lisMapCellDemo", lisMapCellDemo);
    f("mainView", mainView);
}

void UIMenu::LoadData(GameData& data) {
    coins = data.coin;
}

// Nothing to write: coins just mirrors the record.
void UIMenu::SaveData(GameData&) {}

void UIMenu::Start() {
    StartRoutine(CheckMusicAfterLoading());
    if (coinText) coinText->text = std::to_string(coins);
    engine::Ref<UIMenu> self(this);
    auto connect = [&](const engine::Ref<engine::Button>& button, void (UIMenu::*action)()) {
        // The handler outlives Start, so it copies self and action instead of referring to the
        // locals.
        if (button)
            buttons_.push_back(button->onClick.Connect([self, action] {
                if (self) (self.get()->*action)();
            }));
    };
    connect(btnPLayMenu, &UIMenu::PlayMenu);
    connect(btnSetting, &UIMenu::OnSetting);
    connect(btnShop, &UIMenu::OnShop);
}

engine::Routine UIMenu::CheckMusicAfterLoading() {
    auto loading = [] {
        auto loader = LoadSceneManager::Instance();
        return loader && loader->loadingScreen && loader->loadingScreen->activeInHierarchy();
    };
    // With no loader the condition is false at once and the music check follows without a wait.
    co_await engine::WaitWhile(loading);
    if (auto audio = AudioSystem::Instance()) audio->CheckMusic();
}

void UIMenu::Update() {
    if (engine::InputSystem::Get().backPressed()) {
        engine::Log::Info("Người dùng ấn nút back (Android)");
        ShowPopup(PopupName::PopupExitGame);
    }
    FollowCoins();
    if (redNotif && redNotif->activeSelf() != DailyBonusAvailable())
        redNotif->SetActive(DailyBonusAvailable());
}

bool UIMenu::DailyBonusAvailable() {
    return DailyBonusUtility::Available();
}

void UIMenu::FollowCoins() {
    const GameData* data = LiveRecord();
    if (!data || data->coin == coins) return;
    // Stored before the text is checked, so one change is handled once even when coinText is
    // unset.
    coins = data->coin;
    if (!coinText) return;
    CounterShake{.seconds = 0.03f,
                 .strength = {0.05f, 0.015f, 0},
                 .vibrato = 5,
                 .randomness = 2,
                 .fadeOut = false,
                 .settleSeconds = 0.15f,
                 .settleWhenStopped = true}
        .Run(*coinText, std::to_string(coins));
}

void UIMenu::OnSetting() {
    PlayButton();
    ShowPopup(PopupName::PopupSettingMenu);
    // Presses add up however far apart they are; the one that reaches kCheatPresses adds the bulbs
    // and starts the count again.
    if (++countCheat < kCheatPresses) return;
    countCheat = 0;
    if (GameData* data = LiveRecord()) data->hintNum += kCheatBulbs;
}

void UIMenu::OnShop() {
    PlayButton();
    if (mainView) mainView->SetPositionStart(0);
    MenuViewChange(0);
}

void UIMenu::PlayTabSound() {
    if (auto audio = AudioSystem::Instance())
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxButton), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
}

// With index 1 the second normal icon goes off and the second selected one on; an index outside
// the lists leaves every tab normal.
void UIMenu::MenuViewChange(int index) {
    PlayTabSound();
    for (size_t i = 0; i < normalTaskbar.size(); ++i)
        if (normalTaskbar[i]) normalTaskbar[i]->SetActive(int(i) != index);
    for (size_t i = 0; i < selectedTaskbar.size(); ++i)
        if (selectedTaskbar[i]) selectedTaskbar[i]->SetActive(int(i) == index);
}

engine::Ref<MapCellDemo> UIMenu::GetMapMaxUnlocked() const {
    if (lisMapCellDemo.empty()) return {};
    // The last card is not considered: i starts at its index and drops by one before the first
    // use, so 10 cards are tested from index 8 down to 0. When none of those is open, the first
    // card is returned.
    for (size_t i = lisMapCellDemo.size() - 1; i-- > 0;)
        if (lisMapCellDemo[i] && !lisMapCellDemo[i]->islock) return lisMapCellDemo[i];
    return lisMapCellDemo.front();
}

void UIMenu::PlayMenu() {
    if (auto card = GetMapMaxUnlocked()) card->LoadingMapData();
}

}  // namespace game

ENGINE_COMPONENT(game::UIMenu)
ENGINE_METHOD(game::UIMenu, MenuViewChange)
ENGINE_METHOD(game::UIMenu, PlayMenu)
