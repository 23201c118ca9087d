/*
 * Presses one map card by itself once the menu has been visible for a while. JoinEachMenu hangs a
 * player under the menu of each scene that loads with one; its Update then waits, picks a card
 * through CurrentCard and presses it once.
 */
#include "menu/MenuAutoPlayer.h"

#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "menu/UIMenu.h"

namespace game {

namespace {
// The card of the map the record stands on when it is open, else the menu's highest open card.
engine::Ref<MapCellDemo> CurrentCard(const UIMenu& menu) {
    auto dm = DataManager::instance;
    int current = dm && dm->gameData ? dm->gameData->currentMap : 1;
    for (const auto& card : menu.lisMapCellDemo)
        if (card && card->mapIndex == current && card->stateCell == StateCell::Unlock) return card;
    return menu.GetMapMaxUnlocked();
}
}  // namespace

engine::Connection MenuAutoPlayer::JoinEachMenu(engine::Runtime& runtime) {
    return runtime.sceneLoaded.Connect([](engine::Scene&, engine::LoadSceneMode) {
        if (auto menu = UIMenu::instance) {
            engine::GameObject* player = engine::GameObject::Create("MenuAutoPlayer");
            player->transform().SetParent(&menu->transform(), false);
            player->AddComponent<MenuAutoPlayer>();
        }
    });
}

void MenuAutoPlayer::Fields(engine::Fields& f) {
    f("wait", wait);
}

void MenuAutoPlayer::Update() {
    if (pressed_) return;
    auto loader = LoadSceneManager::Instance();
    if (loader && loader->IsChangingScene()) return;  // the menu shows once the loading screen goes
    // Counts just the frames without a scene change, so time behind the loading screen does not
    // use up the wait.
    wait -= engine::Time::deltaTime();
    if (wait > 0) return;
    auto menu = UIMenu::instance;
    engine::Ref<MapCellDemo> card = menu ? CurrentCard(*menu) : engine::Ref<MapCellDemo>();
    // With the wait used up and no card found yet, the next frames try again.
    if (!card) return;
    pressed_ = true;
    engine::Log::Info("autoplay: map ", card->mapIndex, " from its card");
    // Click takes the same path as a player's tap, through the handler that MapCellDemo::Start
    // connected.
    if (card->btn)
        card->btn->Click();
    else
        card->OnClickMap();
}

}  // namespace game

ENGINE_COMPONENT(game::MenuAutoPlayer)
