#include "level/AutoPlayer.h"

#include <limits>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/SpawnManager.h"

namespace game {

namespace {
constexpr int kTapPointer = 0;  // the mouse: one finger at a time

engine::Bounds BoxOf(const engine::Component& c) {
    if (auto* col = c.GetComponent<engine::Collider2D>()) return col->bounds();
    if (auto* s = c.GetComponent<engine::SpriteRenderer>()) return s->bounds();
    return engine::Bounds::FromCenterSize(c.transform().position().xy(), {0.01f, 0.01f});
}
}  // namespace

void AutoPlayer::Fields(engine::Fields& f) {
    f("interval", interval);
    f("panStep", panStep);
}

void AutoPlayer::Update() {
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    wait_ = interval;
    if (PassLevelEnd() || done_) return;
    Move();
}

void AutoPlayer::Move() {
    auto spawner = SpawnManager::instance;
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!spawner || !cam || !spawner->loadFinished()) return;
    const int foundNow = int(spawner->currentLvItemFoundList.itemFoundIdList.size());
    if (foundNow != found_) {
        found_ = foundNow;
        engine::Log::Info("autoplay: found ", found_);
    }
    std::erase_if(spawner->interactableList, [](const auto& r) { return !r; });
    if (spawner->remainedItemList.empty() && spawner->spawnedItemList.empty() &&
        spawner->interactableList.empty()) {
        done_ = true;
        engine::Log::Info("autoplay: episode done");
        return;
    }
    const engine::Bounds view = cam->viewBounds();
    for (const auto& item : spawner->spawnedItemList) {
        if (!item || !item->gameObject().activeInHierarchy() || !Wanted(item->gameObject().name)) continue;
        engine::Bounds box = BoxOf(*item);
        if (view.Contains(box.center())) return Tap(box.center());
    }
    const int n = int(spawner->interactableList.size());
    for (int k = 0; k < n; ++k) {
        const auto& container = spawner->interactableList[size_t((containerTurn_ + k) % n)];
        if (!container || !container->gameObject().activeInHierarchy()) continue;
        engine::Bounds box = BoxOf(*container);
        if (view.Contains(box.center())) {
            containerTurn_ = (containerTurn_ + k + 1) % n;  // the next tap tries the next one
            return Tap(box.center());
        }
    }
    PanTowardsNearest();
}

bool AutoPlayer::Wanted(const std::string& name) {
    if (!listRead_) {
        listRead_ = true;
        auto dm = DataManager::instance;
        if (dm && dm->gameData && !dm->isEventMap) {
            const GameData& data = *dm->gameData;
            if (auto lists = ResManager::GetLevelDatabaseByIndex(data.currentMap))
                for (const auto& row : lists->GetItemData(dm->Level(data.currentLevel)))
                    wanted_.insert(row.itemName);
        }
    }
    return wanted_.empty() || wanted_.count(name) > 0;
}

void AutoPlayer::Tap(engine::Vec2 world) {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    engine::Vec3 screen = cam->WorldToScreenPoint({world.x, world.y, 0});
    auto& input = engine::InputSystem::Get();
    input.Inject({engine::PointerPhase::Down, kTapPointer, screen.xy()});
    input.Inject({engine::PointerPhase::Up, kTapPointer, screen.xy()}, 1);
}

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
        engine::Vec2 away = best > 0 ? (here - target) * (panStep / best) : engine::Vec2{panStep, 0};
        camera.SetPosition(camera.position() + engine::Vec3{away.x, away.y, 0});
        return true;
    }
    engine::Vec2 step = target - here;
    if (best > panStep) step = step * (panStep / best);
    camera.SetPosition(camera.position() + engine::Vec3{step.x, step.y, 0});
    return true;
}

}  // namespace game

ENGINE_COMPONENT(game::AutoPlayer)
