/*
 * Hides objects inside a tappable container of the level and releases one per tap. ContainItemInit
 * pairs the held objects with the ids of their level records, removes those already picked up and
 * registers the container with SpawnManager. TapOnItem then starts a release: directly through
 * InitItem, or by setting an animator bool and leaving the release to the methods registered by
 * name. Both releases draw from the front of itemList and itemDestination, which have to stay in
 * step by index. After each release an end-of-frame check recounts what is still hidden and
 * retires an emptied container.
 */
#include "level/InteractableItem.h"

#include <algorithm>
#include <cmath>

#include "core/AudioSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Tween.h"
#include "level/Item.h"
#include "level/SpawnManager.h"

namespace game {

const std::string InteractableItem::ItemCount = "itemCount";

namespace {
constexpr float kFlightSpeed = 45;       // local units per second of a released object's flight
constexpr float kTurnShare = 0.75f;      // the turn takes this share of the flight's time
constexpr float kEnableItemSeconds = 3;  // game time after creation before the first availability test
constexpr float kOpenVolume = 0.7f;      // effect 2 at the tap
constexpr float kPitchMin = 0.9f, kPitchMax = 1.1f;
const char* const kItemTap = "itemTap";

// Compares first because Update calls this every frame; SetActive runs only on a real change.
void ShowIfChanged(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}

template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* value) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.get() == value; }),
        list.end());
}

// Replaces whatever tint or transparency the sprite had while hidden.
void Whiten(engine::GameObject& go) {
    if (auto* sprite = go.GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color::White();
}
}  // namespace

// Uses the same lookup as ContainItemInit, so the result is the number of records this container
// needs: 1 when the object carries an Item itself, whatever lies under items.
size_t InteractableItem::HeldItemCount() const {
    if (GetComponent<Item>()) return 1;
    return items ? items->GetComponentsInChildren<Item>(true).size() : 0;
}

void InteractableItem::ContainItemInit(const std::vector<ItemData>& itemDatas) {
    itemList.clear();
    if (Item* own = GetComponent<Item>()) {
        itemList.emplace_back(own);
    } else if (items) {
        for (Item* item : items->GetComponentsInChildren<Item>(true)) itemList.emplace_back(item);
    }
    // Ids are paired by index, so too few records would leave objects without one: 3 objects with
    // 2 records leave the list empty and the container unregistered. Surplus records are ignored.
    if (itemDatas.size() < itemList.size()) {
        engine::Log::Error("container '", name(), "' holds ", itemList.size(),
                           " hidden objects but its record has ", itemDatas.size(),
                           " entries; left unregistered");
        itemList.clear();
        return;
    }
    SpawnManager* spawner = SpawnManager::instance.get();
    for (size_t k = 0; k < itemList.size(); ++k) itemList[k]->id = itemDatas[k].id;
    // From the back, so the pairing of the entries before k with their destinations stays.
    for (size_t k = itemList.size(); k-- > 0;) {
        if (!spawner || !spawner->ItemIsPickerUp(itemList[k]->id)) continue;
        engine::Destroy(&itemList[k]->gameObject());
        itemList.erase(itemList.begin() + long(k));
        if (k < itemDestination.size()) itemDestination.erase(itemDestination.begin() + long(k));
    }
    // A container whose objects were all destroyed above can still register here, since they count
    // until the frame ends. The check started by EnableItem takes it out again, unless isSelf is
    // set.
    if (ContainItem() && spawner) spawner->interactableList.emplace_back(this);
}

bool InteractableItem::ContainItem() {
    int count = 0;
    if (items) {
        count = items->transform().childCount();  // an object destroyed this frame still counts
    } else {
        for (const auto& item : itemList) count += bool(item);
    }
    if (itemAnimator) itemAnimator->SetInteger(ItemCount, count);
    return count != 0;
}

void InteractableItem::TapOnItem() {
    // Further taps are ignored until OnItemTapAnimEnd clears the flag.
    if (isTapping) return;
    // Entries whose object has been destroyed go together with their destination; otherwise
    // TakeFirst would send the next object to the wrong place.
    for (size_t k = itemList.size(); k-- > 0;) {
        if (itemList[k]) continue;
        itemList.erase(itemList.begin() + long(k));
        if (k < itemDestination.size()) itemDestination.erase(itemDestination.begin() + long(k));
    }
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) {
        engine::Ref<engine::Camera> cam = engine::Camera::main();
        engine::Vec3 at = cam ? cam->transform().position() : transform().position();
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxOpenContainer), at, kOpenVolume,
                         engine::Random::Range(kPitchMin, kPitchMax));
    }
    isTapping = true;
    if (!hasTapAnimation) {
        InitItem();
        return;
    }
    if (itemAnimator) itemAnimator->SetBool(kItemTap, true);
    // The container is itself the hidden object: it changes layer at once, and after timeDelay its
    // Item takes over from this component. The call holds a Ref because the object may be
    // destroyed during the delay.
    if (isSelf) {
        gameObject().layer = engine::Layers::NameToLayer("Item");
        engine::Ref<InteractableItem> self(this);
        engine::Tween::DelayedCall(
            gameObject(), timeDelay,
            [self] {
                if (!self) return;
                if (Item* own = self->GetComponent<Item>()) own->SetEnabled(true);
                self->SetEnabled(false);
            },
            /*ignoreTimeScale*/ true);
    }
}

// Takes both fronts even when the item is dead, to keep the lists aligned. hasDestination tells
// "no entry" from an entry whose transform no longer exists, which InitItem reports.
InteractableItem::Release InteractableItem::TakeFirst() {
    Release r;
    if (!itemList.empty()) {
        r.item = itemList.front();
        itemList.erase(itemList.begin());
        if (r.item) r.item->FitTapBoxToPicture();
    }
    if (!itemDestination.empty()) {
        r.hasDestination = true;
        r.destination = itemDestination.front();
        itemDestination.erase(itemDestination.begin());
    }
    return r;
}

void InteractableItem::InitItem() {
    if (itemList.empty()) return;
    auto [item, hasDestination, to] = TakeFirst();
    if (item) {
        engine::GameObject& go = item->gameObject();
        // Off during the flight; Fly turns it on again at landing.
        if (item->itemCollider) item->itemCollider->SetEnabled(false);
        go.SetActive(true);
        // Local coordinates, as in Fly: the item, the spawn point and the destination need parents
        // with the same frame for the path to look right.
        if (itemSpawnPoint) go.transform().SetLocalPosition(itemSpawnPoint->localPosition());
        Whiten(go);
        if (hasTapAnimation && hasDestination) {
            if (to)
                Fly(item, *to);
            else
                engine::Log::Error("container '", name(), "': the destination of '", go.name, "' is gone");
        }
    }
    if (gameObject().activeInHierarchy()) StartRoutine(CheckItemAvailAndAnim());
}

void InteractableItem::Fly(const engine::Ref<Item>& item, engine::Transform& to) {
    engine::Transform& t = item->transform();
    engine::Vec3 from = t.localPosition(), end = to.localPosition();
    // Constant speed makes the time follow the distance, z left out: 27 across and 36 up is 45
    // units, so a 1 s flight with the turn finished after 0.75 s.
    float d = std::hypot(end.x - from.x, end.y - from.y) / kFlightSpeed;  // seconds
    engine::Tween::LocalRotate(t, to.localEulerAngles(), kTurnShare * d).SetEase(engine::Ease::OutQuad);
    engine::Tween::LocalMove(t, end, d).SetEase(engine::Ease::OutQuad).OnComplete([item] {
        if (!item) return;
        if (item->itemCollider) item->itemCollider->SetEnabled(true);
        JoinSpawned(*item);
        if (auto* selectable = item->GetComponent<engine::TouchSelectable>()) selectable->SetEnabled(true);
    });
}

// Appends without looking for duplicates, so it must run once per object; TakeFirst ensures that
// by removing the object from itemList before its release.
void InteractableItem::JoinSpawned(Item& item) {
    if (SpawnManager* spawner = SpawnManager::instance.get()) {
        spawner->spawnedItemList.emplace_back(&item);
        spawner->attractableItemList.emplace_back(&item);
    }
}

// Release without a flight: the object appears at the spawn point's world position and can be
// picked up at once. A destination entry is used up and must exist for this, but its position is
// not read.
void InteractableItem::InitItemNoMove() {
    if (itemList.empty()) return;
    auto [item, hasDestination, to] = TakeFirst();
    if (item) {
        engine::GameObject& go = item->gameObject();
        if (itemSpawnPoint) go.transform().SetPosition(itemSpawnPoint->position());
        go.SetActive(true);
        Whiten(go);
        if (hasTapAnimation && hasDestination) {
            if (item->itemCollider) item->itemCollider->SetEnabled(true);
            JoinSpawned(*item);
        }
    }
    // On an inactive container no check runs, so the animator count and the registration stay as
    // they were.
    if (gameObject().activeInHierarchy()) StartRoutine(CheckItemAvailAndAnim());
}

void InteractableItem::TurnOffTapAnim() {
    if (itemAnimator) itemAnimator->SetBool(kItemTap, false);
}

void InteractableItem::OnItemTapAnimEnd() {
    isTapping = false;
}

engine::Routine InteractableItem::EnableItem() {
    co_await engine::WaitSeconds(kEnableItemSeconds);
    // An object that is its own item stops acting as one here; with isSelf, the delayed call in
    // TapOnItem enables it again.
    if (Item* own = GetComponent<Item>()) own->SetEnabled(false);
    StartRoutine(CheckItemAvailAndAnim());
}

engine::Routine InteractableItem::CheckItemAvailAndAnim() {
    // Waits until this frame's activations and destructions are done before counting.
    co_await engine::EndOfFrame();
    int count = 0;
    // Only inactive objects count as still held. With isSelf the animator is given 1 and the
    // container is never retired here.
    for (const auto& item : itemList) count += item && !item->gameObject().activeSelf();
    if (itemAnimator) itemAnimator->SetInteger(ItemCount, isSelf ? 1 : count);
    if (count != 0 || isSelf) co_return;
    if (auto* selectable = GetComponent<engine::TouchSelectable>()) selectable->SetEnabled(false);
    // Update hides the hint circle on its next run.
    isHinted = false;
    if (SpawnManager* spawner = SpawnManager::instance.get()) Remove(spawner->interactableList, this);
}

void InteractableItem::Awake() {
    ShowIfChanged(hintCircle, isHinted);
}

void InteractableItem::Start() {
    StartRoutine(EnableItem());
}

void InteractableItem::Update() {
    ShowIfChanged(hintCircle, isHinted);
}

void InteractableItem::Fields(engine::Fields& f) {
    f("id", id);
    f("hintCircle", hintCircle);
    f("isHinted", isHinted);
    f("itemAnimator", itemAnimator);
    f("hasTapAnimation", hasTapAnimation);
    f("items", items);
    f("itemList", itemList);
    f("itemSpawnPoint", itemSpawnPoint);
    f("itemDestination", itemDestination);
    f("isTapping", isTapping);
    f("isSelf", isSelf);
    f("timeDelay", timeDelay);
}

}  // namespace game

// The methods below are reached by these names; after a rename, callers holding the old name no
// longer find them.
ENGINE_COMPONENT(game::InteractableItem)
ENGINE_METHOD(game::InteractableItem, InitItem)
ENGINE_METHOD(game::InteractableItem, InitItemNoMove)
ENGINE_METHOD(game::InteractableItem, TurnOffTapAnim)
ENGINE_METHOD(game::InteractableItem, OnItemTapAnimEnd)
