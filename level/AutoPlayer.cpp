#include "level/AutoPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "core/MapCellDataSO.h"
#include "core/Popup.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/sdk/ConsentFormView.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "level/Coin.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/UIGame.h"
#include "tutorial/Tut.h"
#include "tutorial/TutItem.h"

namespace game {

namespace {
constexpr int kTapPointer = 0;  // the mouse: one finger at a time

constexpr float kSceneChangeSeconds = 1.5f;
constexpr int kMaxPresses = 12;  // presses on one popup before it is closed outright
constexpr int kTutorialTapsBeforePress = 3;

// Button names the level end's popups use for their ways on.
const std::vector<std::string> kCloseNames{"BtnClose", "btnClose", "Close", "BtnContinue", "BtnNoThanks"};
const std::vector<std::string> kNextEpisodeNames{"nextEpsBtn", "BtnNextEps", "NextEps"};
const std::vector<std::string> kNextMapNames{"btnNextMap", "BtnNextMap", "NextMap"};

// A live, pressable button below root whose object has one of names (or, with prefix, starts with it).
engine::Button* FindButton(engine::GameObject& root, const std::vector<std::string>& names,
                           bool prefix = false) {
    for (engine::Button* b : root.GetComponentsInChildren<engine::Button>()) {
        if (!b->interactable || !b->gameObject().activeInHierarchy()) continue;
        for (const std::string& n : names) {
            const std::string& name = b->gameObject().name;
            if (prefix ? name.rfind(n, 0) == 0 : name == n) return b;
        }
    }
    return nullptr;
}

GameData* Record() {
    auto dm = DataManager::instance;
    return dm && dm->gameData && !dm->isEventMap ? dm->gameData.get() : nullptr;
}

// The episode just won was the map's last one and there is a next map to go to.
bool NextMapDue() {
    GameData* data = Record();
    if (!data) return false;
    auto lists = ResManager::GetLevelDatabaseByIndex(data->currentMap);
    auto next = ResManager::GetMapCellDataByIndex(data->currentMap + 1);
    return lists && next && next->levelRequired > 0 && data->currentLevel > int(lists->mapData.size());
}

// A point of the map the player can tap: in view and not under the level screen's bars.
bool Tappable(const engine::Camera& cam, engine::Vec2 world) {
    if (!cam.viewBounds().Contains(world)) return false;
    engine::Vec3 screen = cam.WorldToScreenPoint({world.x, world.y, 0});
    return !engine::UiSystem::Get().IsPointerOverInterface(screen.xy());
}

// The collider comes first, then the sprite; with neither, a box of 0.01 units around the position
// still gives a usable centre.
engine::Bounds BoxOf(const engine::Component& c) {
    if (auto* col = c.GetComponent<engine::Collider2D>()) return col->bounds();
    if (auto* s = c.GetComponent<engine::SpriteRenderer>()) return s->bounds();
    return engine::Bounds::FromCenterSize(c.transform().position().xy(), {0.01f, 0.01f});
}
}  // namespace

engine::Connection AutoPlayer::JoinEachLevel(engine::Runtime& runtime) {
    return runtime.sceneLoaded.Connect([](engine::Scene&, engine::LoadSceneMode) {
        // Only the level scene has a spawner. The player goes under it: on a first start the level scene
        // loads beside the start-up scene, which is still the active one.
        if (auto spawner = SpawnManager::instance) {
            engine::GameObject* player = engine::GameObject::Create("AutoPlayer");
            player->transform().SetParent(&spawner->transform(), false);
            player->AddComponent<AutoPlayer>();
        }
    });
}

void AutoPlayer::Fields(engine::Fields& f) {
    f("interval", interval);
    f("panStep", panStep);
}

void AutoPlayer::Update() {
    wait_ -= engine::Time::deltaTime();
    sinceBooster_ += engine::Time::deltaTime();
    if (wait_ > 0) return;
    wait_ = interval;
    if (PassConsentForm()) return;  // it covers the whole screen
    if (PassLevelEnd()) return;     // the level end's own popups first, then any other in Move
    Move();
}

void AutoPlayer::Move() {
    auto spawner = SpawnManager::instance;
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!spawner || !cam || !spawner->loadFinished()) return;
    // Counted also while a popup is open: the last finds (a booster's) may land as the win opens.
    const int foundNow = int(spawner->currentLvItemFoundList.itemFoundIdList.size());
    if (foundNow != found_) {
        found_ = foundNow;
        engine::Log::Info("autoplay: found ", found_);
    }
    if (PassPopup()) {
        sinceWin_ = 0;
        return;
    }
    if (FollowTutorial()) return;
    if (done_) {
        sinceWin_ += interval;
        auto bar = ItemBarController::instance;
        if (!movedOn_ && bar && bar->winStarted() && sinceWin_ >= levelEndWait) MoveOnAfterWin();
        return;
    }
    std::erase_if(spawner->interactableList, [](const auto& r) { return !r; });
    if (spawner->remainedItemList.empty() && spawner->spawnedItemList.empty() &&
        spawner->interactableList.empty()) {
        done_ = true;
        engine::Log::Info("autoplay: episode done");
        return;
    }
    if (sinceBooster_ >= boosterEvery) {
        sinceBooster_ = 0;
        PressBooster();
    }
    if (TapKeyInView() || TapCoinInView()) return;
    for (const auto& item : spawner->spawnedItemList) {
        if (!item || !item->gameObject().activeInHierarchy() || !Wanted(item->gameObject().name)) continue;
        engine::Bounds box = BoxOf(*item);
        if (Tappable(*cam, box.center())) return Tap(box.center());
    }
    const int n = int(spawner->interactableList.size());
    for (int k = 0; k < n; ++k) {
        const auto& container = spawner->interactableList[size_t((containerTurn_ + k) % n)];
        if (!container || !container->gameObject().activeInHierarchy()) continue;
        engine::Bounds box = BoxOf(*container);
        if (Tappable(*cam, box.center())) {
            containerTurn_ = (containerTurn_ + k + 1) % n;  // the next tap tries the next one
            return Tap(box.center());
        }
    }
    PanTowardsNearest();
}

bool AutoPlayer::PassConsentForm() {
    for (engine::ConsentFormView* form : engine::FindObjectsOfType<engine::ConsentFormView>()) {
        engine::Button* allow =
            form->acceptButton ? form->acceptButton->GetComponent<engine::Button>() : nullptr;
        if (!allow) continue;
        engine::Log::Info("autoplay: answers the consent form");
        allow->Click();
        return true;
    }
    return false;
}

bool AutoPlayer::PassPopup() {
    Popup* open = nullptr;
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (!p->hiding()) open = p;  // the last is on top
    if (!open) return false;
    if (open->GetInstanceID() != popupId_) {
        popupId_ = open->GetInstanceID();
        presses_ = 0;
    }
    engine::GameObject& root = open->gameObject();
    engine::Button* press = nullptr;
    const GameData* data = Record();
    switch (open->PopupName) {
        case PopupName::PopupGiftWin:
            if (data && data->key > 0) press = FindButton(root, {"Gift", "Box", "ElementGiftWin"}, true);
            if (!press) press = FindButton(root, kCloseNames);
            break;
        case PopupName::PopupReward:
        case PopupName::PopupSettingGame:  // its close, as a player leaves it: the level goes on
        case PopupName::PopupSettingMenu:
        case PopupName::PopupChest:  // the arrival cycle's ladder: no videos on the road
            press = FindButton(root, kCloseNames);
            break;
        case PopupName::PopupClaim:
            return true;  // it grants and goes by itself
        case PopupName::PopupCoinStack:
            press = FindButton(root, {"BtnSkip"});
            break;
        case PopupName::PopupTutBooster:
            press = FindButton(root, {"BtnOk"});  // OK leads on to the booster's tutorial
            break;
        case PopupName::PopupEventStart:
            press = FindButton(root, {"BtnStart"});
            break;
        case PopupName::PopupEventWin:  // the reward, then back to the menu's events
            press = FindButton(root, {"BtnContinue"});
            break;
        case PopupName::PopupEventLose:
            press = FindButton(root, {"BtnSkip"});
            break;
        case PopupName::PopupWin:
            if (NextMapDue()) press = FindButton(root, kNextMapNames);
            if (!press) press = FindButton(root, kNextEpisodeNames);
            break;
        default:
            break;
    }
    if (press && ++presses_ <= kMaxPresses) {
        engine::Log::Info("autoplay: presses ", press->gameObject().name, " on ",
                          PopupNameText(open->PopupName));
        press->Click();
    } else if (open->PopupName != PopupName::PopupWin) {
        engine::Log::Info("autoplay: closes ", PopupNameText(open->PopupName));
        open->Hide();
    } else if (++presses_ > kMaxPresses) {
        // A win popup with no way on that it recognises: close it and go on as its next episode would.
        open->Hide();
        MoveOnAfterWin();
    }
    return true;
}

bool AutoPlayer::FollowTutorial() {
    auto screen = UIGame::instance;
    if (!screen || !screen->tut || !screen->tut->activeInHierarchy()) {
        tutTaps_ = 0;
        return false;
    }
    Tut* tut = screen->tut->GetComponent<Tut>();  // the tutorials share the tap target
    if (!tut) return false;
    if (tut->btn && tut->btn->gameObject().activeInHierarchy()) {
        if (!tut->btn->interactable) {
            tutTaps_ = 0;
            return true;  // a highlight or camera move is under way
        }
        // A tap on the highlight, as a player makes it; a target the tap misses is pressed outright.
        if (++tutTaps_ > kTutorialTapsBeforePress) {
            engine::Log::Info("autoplay: presses the tutorial's target");
            tutTaps_ = 0;
            tut->btn->Click();
        } else {
            engine::Log::Info("autoplay: taps the tutorial's highlight");
            Tap(tut->btn->transform().position().xy());
        }
        return true;
    }
    tutTaps_ = 0;
    auto* finding = screen->tut->GetComponent<TutItem>();
    if (finding && finding->step3 && finding->step3->activeInHierarchy()) {
        if (finding->camZoom && finding->camZoom->zoom >= TutItem::kPinchTarget) {
            engine::Log::Info("autoplay: pinches in");
            finding->camZoom->SetZoom(TutItem::kPinchTarget - 2);
        }
        return true;
    }
    return false;  // the arrow phase: play on
}

bool AutoPlayer::TapKeyInView() {
    auto spawner = SpawnManager::instance;
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    for (const auto& key : spawner->keyList) {
        if (!key || !key->gameObject().activeInHierarchy()) continue;
        auto* selectable = key->GetComponent<engine::TouchSelectable>();
        if (!selectable || !selectable->enabled()) continue;
        engine::Bounds box = BoxOf(*key);
        if (!Tappable(*cam, box.center())) continue;
        Tap(box.center());
        return true;
    }
    return false;
}

bool AutoPlayer::TapCoinInView() {
    auto spawner = SpawnManager::instance;
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!spawner->levelRoot) return false;
    for (Coin* coin : spawner->levelRoot->GetComponentsInChildren<Coin>()) {  // coins and coin stacks
        auto* selectable = coin->GetComponent<engine::TouchSelectable>();
        if (!coin->gameObject().activeInHierarchy() || coin->gameObject().IsDestroyRequested() ||
            !selectable || !selectable->enabled())
            continue;
        engine::Bounds box = BoxOf(*coin);
        if (!Tappable(*cam, box.center())) continue;
        Tap(box.center());
        return true;
    }
    return false;
}

void AutoPlayer::PressBooster() {
    auto screen = UIGame::instance;
    if (!screen || screen->boosterButtons.empty()) return;
    const auto& slot = screen->boosterButtons[size_t(boosterTurn_++ % int(screen->boosterButtons.size()))];
    if (!slot) return;
    auto* button = slot->GetComponent<engine::Button>();
    if (button && button->interactable && slot->gameObject().activeInHierarchy()) button->Click();
}

void AutoPlayer::MoveOnAfterWin() {
    GameData* data = Record();
    auto loader = LoadSceneManager::Instance();
    if (!data || !loader) return;
    movedOn_ = true;
    if (NextMapDue()) {
        data->currentMap += 1;
        data->currentLevel = std::max(1, data->MapRecord(data->currentMap).currentLv);
    }
    engine::Log::Info("autoplay: no level-end popup; on to map ", data->currentMap, ", episode ",
                      data->currentLevel);
    loader->LoadScene(LoadSceneManager::kScenePlay, kSceneChangeSeconds, false);
}

bool AutoPlayer::Wanted(const std::string& name) {
    if (!listRead_) {
        listRead_ = true;
        auto dm = DataManager::instance;
        if (dm && dm->gameData && !dm->isEventMap) {
            const GameData& data = *dm->gameData;
            if (auto lists = ResManager::GetLevelDatabaseByIndex(data.currentMap)) {
                const int episode = dm->Level(data.currentLevel);
                for (const auto& row : lists->GetItemData(episode)) wanted_.insert(row.itemName);
                // The soak compares the last "found" line with this one.
                engine::Log::Info("autoplay: find list ", lists->GetAllItemCount(episode));
            }
        }
    }
    return wanted_.empty() || wanted_.count(name) > 0;
}

// Needs a main camera, which Move has checked. Down and Up share one screen point, so the pair has
// no drag in it.
void AutoPlayer::Tap(engine::Vec2 world) {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    engine::Vec3 screen = cam->WorldToScreenPoint({world.x, world.y, 0});
    auto& input = engine::InputSystem::Get();
    input.Inject({engine::PointerPhase::Down, kTapPointer, screen.xy()});
    input.Inject({engine::PointerPhase::Up, kTapPointer, screen.xy()}, 1);
}

// Moves the camera by at most panStep, keeping its z; returns false if it stays put.
bool AutoPlayer::PanTowardsNearest() {
    auto spawner = SpawnManager::instance;
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    engine::Transform& camera = cam->transform();
    const engine::Vec2 here = camera.position().xy();
    float best = std::numeric_limits<float>::max();
    engine::Vec2 target = here;
    auto consider = [&](const engine::Component& c) {
        engine::Vec2 p = BoxOf(c).center();
        float d = engine::Vec2::Distance(p, here);
        if (d < best) best = d, target = p;
    };
    for (const auto& i : spawner->spawnedItemList)
        if (i) consider(*i);
    for (const auto& c : spawner->interactableList)
        if (c) consider(*c);
    if (best == std::numeric_limits<float>::max()) {
        // Only objects not yet shown are left, and the spawner shows none while it stands in view: move
        // the view off the nearest of them, so it comes up where the camera is not.
        for (const auto& i : spawner->remainedItemList)
            if (i) consider(*i);
        if (best == std::numeric_limits<float>::max() || !cam->viewBounds().Contains(target)) return false;
        // Scales the offset to the length panStep: an object 0.5 units to the left with panStep 2
        // gives a factor of 4 and a move of 2 units to the right. At distance 0 there is no
        // direction to scale, so it goes right.
        engine::Vec2 away = best > 0 ? (here - target) * (panStep / best) : engine::Vec2{panStep, 0};
        camera.SetPosition(camera.position() + engine::Vec3{away.x, away.y, 0});
        return true;
    }
    engine::Vec2 step = target - here;
    // For an offset of (3, 4) the distance is 5; with panStep 2 the step is (1.2, 1.6). Nearer
    // targets are reached exactly.
    if (best > panStep) step = step * (panStep / best);
    camera.SetPosition(camera.position() + engine::Vec3{step.x, step.y, 0});
    return true;
}

}  // namespace game

ENGINE_COMPONENT(game::AutoPlayer)
