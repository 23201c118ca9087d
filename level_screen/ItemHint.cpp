/*
 * Spends one hint and flies the camera to the nearest candidate. A use runs from InitHint through
 * GetTotalItems and FindObjectClose to TweenToClosestItem, and EndFlight closes it whether or not
 * a flight took place. The spawner's lists and the isHinted flags carry the memory between uses,
 * so repeated presses move on to other objects. The camera lock and the pinch's damping are
 * changed when a flight starts and put back after it ends.
 */
#include "level_screen/ItemHint.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/tween/Tween.h"
#include "level/InteractableItem.h"
#include "level/SpawnManager.h"
#include "level_screen/CameraInputLock.h"

namespace game {

namespace {
// Compares by game object, so a list of any component type will do. Empty references are skipped
// because the list may still hold destroyed entries.
template <class List>
bool Contains(const List& list, const engine::GameObject& go) {
    return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r && &r->gameObject() == &go; });
}
}  // namespace

void ItemHint::Fields(engine::Fields& f) {
    // The shared booster fields are stored under names that differ per booster, so these two
    // strings must match the scene data.
    BoosterFields(f, "btn", "hintNumText");
    f("cam", cam);
    f("camTweenDura", camTweenDura);
    f("camEaseMoveTween", camEaseMoveTween);
    f("camEaseZoomTween", camEaseZoomTween);
}

void ItemHint::LoadData(GameData& data) {
    hintNum = data.hintNum;
}

void ItemHint::Start() {
    Booster::Start();
    FindCamera(cam);
    if (GameData* data = Record()) hintNum = data->hintNum;
    ShowCount(hintNum, false);
}

void ItemHint::Update() {
    // The record's count can change elsewhere, for instance when LevelEndGrant::Add raises it, so
    // the shown count follows it here.
    if (GameData* data = Record()) FollowCount(hintNum, data->hintNum);
}

void ItemHint::InitHint() {
    if (hintNum < 1) return OpenPurchase(TypesGit::LightBulb);
    ReportUse();
    std::vector<engine::Ref<engine::GameObject>> candidates = GetTotalItems();
    // Leaving here costs no hint, since the count is lowered further down.
    if (candidates.empty()) return ShowNothingToFind();
    // A flight under way gives way to this one; the lock it holds passes on.
    camTween_.Kill(false);
    if (GameData* data = Record()) {
        // The record is lowered first and the shown count copied from it, so both agree: a record
        // of 3 gives 2 in both.
        hintNum = --data->hintNum;
    } else {
        --hintNum;
    }
    ShowCount(hintNum, false);
    closestObject = FindObjectClose(candidates, 0);
    // Nothing is found without a camera. EndFlight then gives back a lock that a killed flight may
    // have left behind.
    if (!closestObject) return EndFlight();
    engine::GameObject& go = *closestObject;
    if (auto* item = go.GetComponent<Item>()) {
        item->isHinted = true;
        if (auto* container = go.GetComponent<InteractableItem>()) container->isHinted = true;
        auto spawner = SpawnManager::instance;
        // The check keeps an object that is hinted again in a later round from being listed twice.
        if (spawner && !Contains(spawner->hintedItemList, go)) spawner->hintedItemList.emplace_back(item);
    } else if (auto* container = go.GetComponent<InteractableItem>()) {
        container->isHinted = true;
    }
    TweenToClosestItem(go);
}

// Candidates come in stages: unhinted spawned items, or all spawned items once each has been
// hinted, plus unhinted active containers that still hold something. The hinted list serves only
// when these yield nothing.
std::vector<engine::Ref<engine::GameObject>> ItemHint::GetTotalItems() {
    std::vector<engine::Ref<engine::GameObject>> out;
    auto spawner = SpawnManager::instance;
    if (!spawner) return out;
    Prune(spawner->spawnedItemList);
    for (auto& item : spawner->spawnedItemList)
        if (!item->isHinted) out.emplace_back(item->gameObject());
    if (out.empty())
        for (auto& item : spawner->spawnedItemList) {
            // With every spawned item hinted, the flags are cleared and a new round starts. Of
            // three hinted items all three become candidates again, and the use then marks one.
            item->isHinted = false;
            out.emplace_back(item->gameObject());
        }
    // The loop below dereferences entries unchecked, so dead references have to go first.
    std::erase_if(spawner->interactableList, [](const engine::Ref<InteractableItem>& c) { return !c; });
    for (auto& container : spawner->interactableList)
        if (!container->isHinted && container->gameObject().activeInHierarchy() && container->ContainItem())
            out.emplace_back(container->gameObject());
    if (!out.empty()) return out;
    Prune(spawner->hintedItemList);
    for (auto& item : spawner->hintedItemList) out.emplace_back(item->gameObject());
    return out;
}

engine::Ref<engine::GameObject> ItemHint::FindObjectClose(
    const std::vector<engine::Ref<engine::GameObject>>& list, size_t indexStart) {
    if (indexStart >= list.size() || !cam) return {};
    const engine::Vec2 from = cam->transform().position().xy();
    float best = std::numeric_limits<float>::max();
    // Starting from the first entry means the result may be an empty reference when no live object
    // follows.
    engine::Ref<engine::GameObject> found = list[indexStart];
    for (size_t i = indexStart; i < list.size(); ++i) {
        if (!list[i]) continue;
        float d = engine::Vec2::Distance(from, list[i]->transform().position().xy());
        // Strictly less keeps the earlier of equals: distances 4, 2, 2 pick the second entry.
        if (d < best) best = d, found = list[i];
    }
    closestObject = found;
    return found;
}

void ItemHint::TweenToClosestItem(engine::GameObject& target) {
    if (!cam) return;
    HoldCamera(cam);
    // A reset still waiting from the previous flight would otherwise restore the damping in the
    // middle of this one.
    dampingReset_.Kill(false);
    if (camZoom_) camZoom_->damping = -1;  // changes apply at once while the pinch is off
    engine::Transform& t = cam->transform();
    const engine::Vec3 p = target.transform().position();
    // With a smallest zoom of 4 the flight ends at 5.5. Without a pinch the size grows by 1.5 from
    // its present value.
    const float size = (camZoom_ ? camZoom_->clampMin : cam->orthographicSize) + kZoomAboveMin;
    engine::Ref<ItemHint> self(this);
    camTween_ = engine::Tween::NewSequence(cam->gameObject());
    // The camera keeps its own z, and Join runs the zoom alongside the move, so one completion
    // covers both.
    camTween_
        .Append(engine::Tween::Move(t, {p.x, p.y, t.position().z}, camTweenDura).SetEase(camEaseMoveTween))
        .Join(engine::Tween::To(
                  *cam, [](engine::Camera& c) { return c.orthographicSize; },
                  [](engine::Camera& c, float s) { c.orthographicSize = s; }, size, camTweenDura)
                  .SetEase(camEaseZoomTween))
        .OnComplete([self] {
            if (self) self->EndFlight();
        });
}

void ItemHint::EndFlight() {
    if (camZoom_ && cam) {
        // The pinch takes over the size the flight reached, so its own target doesn't pull the
        // view back.
        camZoom_->zoom = cam->orthographicSize;
        engine::Ref<engine::PinchZoomCamera> zoom = camZoom_;
        dampingReset_ = engine::Tween::DelayedCall(camZoom_->gameObject(), kDampingDelay, [zoom] {
            if (zoom) zoom->damping = kDampingAfterFlight;
        });
    }
    ReleaseCamera();
}

}  // namespace game

ENGINE_COMPONENT(game::ItemHint)
ENGINE_METHOD(game::ItemHint, InitHint)
