/*
 * Routes the release of a tap by the object's layer and carries out a find. OnEnable subscribes
 * DeselectItem to TapRoad; for a hidden object Find disables further taps, then either recolours
 * it in place or shows a bubble copy and hands it to MoveItem, whose rise ends in Fly, the flight
 * to the target that GetTargetItemMove gives. The tween callbacks hold Refs, because the
 * controller or the object may be destroyed while a move runs. timeCountItem30S is shared:
 * CountItem30S lowers it, and a find sets it back.
 */
#include "level/ItemController.h"

#include <algorithm>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "level/SpawnManager.h"
#include "level/TapRoad.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/UIGame.h"
#include "tutorial/TutItem.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.25f;    // back to no rotation when the flight starts
constexpr float kFollowSeconds = 0.25f;  // each catch-up move towards a scrolling cell
constexpr int kFlyingOrder = 100;

GameData* LiveRecord() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}
// The index is written whether or not an event map is played, so a caller must test the result as
// well.
bool OnEventMap(int* index = nullptr) {
    auto dm = DataManager::instance;
    if (index) *index = dm ? dm->eventMapIndex : 0;
    return dm && dm->isEventMap;
}
}  // namespace

void ItemController::OnEnable() {
    deselected_ = TapRoad::OnDeselected(TapStage::ItemController,
                                        [this](engine::TouchSelectable& s) { DeselectItem(s); });
    countRoutine_ = StartRoutine(CountItem30S());
}

// The handler captures this, so the connection is cut when the component is disabled; OnEnable
// makes a new one and restarts the counter routine.
void ItemController::OnDisable() {
    deselected_.Disconnect();
    StopRoutine(countRoutine_);
}

void ItemController::DeselectItem(engine::TouchSelectable& selectable) {
    engine::GameObject& go = selectable.gameObject();
    if (!go.IsAlive()) return;
    itemFound = engine::Ref<engine::GameObject>(go);
    if (go.layer < 0) return;
    if (go.layer == engine::Layers::NameToLayer("Interactable")) {
        if (auto* container = go.GetComponent<InteractableItem>()) {
            container->isHinted = false;
            container->TapOnItem();
            if (auto spawner = SpawnManager::instance) spawner->SpawnObj();
        }
    } else if (go.layer == engine::Layers::NameToLayer("FlyObject")) {
        if (auto* key = go.GetComponent<Key>()) key->OnClick();
    } else if (go.layer == engine::Layers::NameToLayer("Item")) {
        Find(selectable);
    }
}

void ItemController::Find(engine::TouchSelectable& selectable) {
    engine::GameObject& go = selectable.gameObject();
    if (!TutItem::onItemPicked.Empty()) TutItem::onItemPicked.Emit();
    DailyTaskManager::Report(TypeTask::Found300Items);

    // Not tappable again from now on.
    Item* item = go.GetComponent<Item>();
    if (item && item->hintCircle) item->hintCircle->SetActive(false);
    if (auto* animator = go.GetComponent<engine::Animator>()) animator->SetEnabled(false);
    selectable.SetEnabled(false);
    if (item) item->isHinted = false;

    int eventIndex = 0;
    if (OnEventMap(&eventIndex) && eventIndex >= kFirstBlackWhiteEvent) {
        if (auto audio = AudioSystem::Instance()) {
            // Events 8 and 9 play PlayMew, 10 to 12 PlayDe, 13 PlayDuck, and 14 upwards PlayMew
            // again.
            if (eventIndex >= 10 && eventIndex <= 12)
                audio->PlayDe();
            else if (eventIndex == 13)
                audio->PlayDuck();
            else
                audio->PlayMew();
        }
        if (findParticle) engine::Instantiate(findParticle, go.transform().position(), engine::Quat{});
        if (item) item->ChangeColorSprite();
    } else {
        InstantiateItemInfo(selectable, kBubbleSeconds);  // while the object still carries its Item
        MoveItem(go);
    }

    // The album keeps a name once, however many objects carry it.
    if (GameData* record = LiveRecord()) {
        auto& album = record->itemCollection;
        if (std::find(album.begin(), album.end(), go.name) == album.end()) album.push_back(go.name);
    }
    // Zero or below means the pulse has been started, so this test must come before the counter is
    // set back to 30.
    if (timeCountItem30S <= 0)
        if (auto screen = UIGame::instance) screen->StopZoomBooster();
    timeCountItem30S = kIdleSeconds;
    if (auto spawner = SpawnManager::instance) spawner->SpawnObj();
    if (auto screen = UIGame::instance) screen->timeCountShowTutBooster = 30;
}

void ItemController::MoveItem(engine::GameObject& object) {
    // Deferred to the destroy phase: the later handlers of this deselect still find it.
    if (auto* item = object.GetComponent<Item>()) engine::Destroy(item);
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
        sprite->sortingLayerName = "UI";
        sprite->sortingOrder = kFlyingOrder;
        sprite->color = engine::Color::White();
    }
    engine::Ref<engine::GameObject> ref(object);
    engine::Ref<ItemController> self(this);
    engine::Transform& t = object.transform();
    engine::Tween::Move(t, t.position() + engine::Vec3{0, kRise, 0}, tweenDura)
        .SetEase(itemEase)
        .OnComplete([self, ref] {
            if (!ref) return;
            // Without a controller nothing can run the flight, so the risen object is destroyed
            // rather than left on screen.
            if (self)
                self->Fly(ref);
            else
                engine::Destroy(ref.get());
        });
}

void ItemController::Fly(engine::Ref<engine::GameObject> object) {
    engine::Transform& t = object->transform();
    engine::Tween::Rotate(t, {0, 0, 0}, kTurnSeconds);
    const std::string name = object->name;
    const engine::Vec2 target = GetTargetItemMove(name);
    engine::Ref<ItemController> self(this);
    engine::Tween::Move(t, {target.x, target.y, 0}, tweenDura1)
        .SetEase(itemEase)
        .OnUpdate([self, object, name] {
            // Keeps heading for the cell while the bar scrolls.
            if (!self || !object) return;
            // The cell is asked for again at each update, and a fresh short move starts from where
            // the object is now.
            engine::Vec2 now = self->GetTargetItemMove(name);
            engine::Tween::Move(object->transform(), {now.x, now.y, 0}, kFollowSeconds)
                .SetEase(engine::Ease::Linear);
        })
        .OnComplete([object] {
            if (!object) return;
            // The turn and the catch-up moves act on the transform and may still be running, so
            // they are ended before the object goes.
            engine::Tween::Kill(object->transform());
            engine::Tween::Kill(*object);
            engine::Destroy(object.get());
        });
}

// An event map has one common target; elsewhere the bar finds the cell by object name. Without a
// target or a bar the result is the origin.
engine::Vec2 ItemController::GetTargetItemMove(const std::string& name) const {
    if (OnEventMap())
        return targetItemMoveMapEvent ? targetItemMoveMapEvent->position().xy() : engine::Vec2{};
    if (auto bar = ItemBarController::instance) return bar->GetPositionItem(name).xy();
    return {};
}

void ItemController::InstantiateItemInfo(engine::TouchSelectable& selectable, float destroyDelay) {
    Item* item = selectable.GetComponent<Item>();
    if (!item || !item->itemBubble) return;
    // The bubble scales with the camera's zoom: zoom 3 with clampMax 6 gives r 0.5, so the copy
    // sits 0.5 units above the object at half its width and height. Without a camera, or with a
    // clampMax of zero or less, r stays 1.
    float r = 1;
    if (pinchZoomCamera && pinchZoomCamera->clampMax > 0)
        r = pinchZoomCamera->zoom / pinchZoomCamera->clampMax;
    engine::Vec3 at = selectable.transform().position() + engine::Vec3{0, r, 0};
    engine::GameObject* copy = engine::Instantiate(*item->itemBubble, at, engine::Quat{},
                                                   pickupPopup ? &pickupPopup->transform() : nullptr);
    if (!copy) return;
    engine::Vec3 s = copy->transform().localScale();
    copy->transform().SetLocalScale({r * s.x, r * s.y, 1});
    // The source bubble is kept hidden, so its copy has to be switched on.
    copy->SetActive(true);
    engine::Destroy(copy, destroyDelay);
}

engine::Routine ItemController::CountItem30S() {
    while (true) {
        co_await engine::WaitRealtime(1);
        timeCountItem30S -= 1;
        // Equality makes the pulse start once per idle spell: the first value 10 reaches 0 after
        // ten steps, then runs on to -1, -2 without a second call until a find sets it to 30. The
        // steps are whole, so 0 is hit exactly.
        if (timeCountItem30S == 0)
            if (auto screen = UIGame::instance) screen->RunZoomBooster();
    }
}

void ItemController::Fields(engine::Fields& f) {
    f("itemEase", itemEase);
    f("tweenDura", tweenDura);
    f("tweenDura1", tweenDura1);
    f("pickupPopup", pickupPopup);
    f("pinchZoomCamera", pinchZoomCamera);
    f("targetItemMoveMapEvent", targetItemMoveMapEvent);
    f("findParticle", findParticle);
}

}  // namespace game

ENGINE_COMPONENT(game::ItemController)
