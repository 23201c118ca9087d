/*
 * Prepares the level for an event map while the map object is enabled. OnEnable measures the
 * background and emits its size, then sets the camera's zoom by device class, then sets
 * DataManager's event mark, which OnDisable clears. UpdateSortingOrder and TestSortingOrder stand
 * apart from that path: they find objects by tag and write sorting orders or log positions.
 */
#include "events/MapController.h"

#include <sstream>
#include <string>

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"
#include "engine/touch/PinchZoomCamera.h"
#include "level/DepthOrder.h"

namespace game {

namespace {
constexpr int kScreenLayoutSizeMask = 0x0F;

// Walks the transforms the engine finds and returns plain pointers, good just while those objects
// live; UpdateSortingOrder turns them into Refs before keeping them.
std::vector<engine::GameObject*> Tagged(const std::string& tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
        if (t->gameObject().tag == tag) found.push_back(&t->gameObject());
    return found;
}

std::string Text(engine::Vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

int ScreenLayout() {
    engine::AndroidBridge& bridge = engine::AndroidBridge::Get();
    return bridge.GetScreenLayout(bridge.CurrentActivity());
}
}  // namespace

void MapController::Fields(engine::Fields& f) {
    f("backgroundImage", backgroundImage);
    f("onMapBGFinishLoading", onMapBGFinishLoading);
    f("size", size);
    f("sortingObject", sortingObject);
}

void MapController::OnEnable() {
    GetBGSize();
    SetCameraZoomScaleOnEventMap();
    if (DataManager::instance) DataManager::instance->isEventMap = true;
}

void MapController::OnDisable() {
    // PopupEventLose, for one, tells an event play by this flag.
    if (DataManager::instance) DataManager::instance->isEventMap = false;
}

void MapController::GetBGSize() {
    if (!backgroundImage) {
        engine::Log::Error("MapController on '", gameObject().name, "': no background picture, no map size");
        return;
    }
    // Extents are half sizes, hence the doubling: extents of (9, 16) give a size of (18, 32).
    // Without a background, size keeps its last value and nothing is emitted.
    size = backgroundImage->bounds().extents() * 2.0f;
    if (onMapBGFinishLoading) onMapBGFinishLoading->Emit(size);
}

void MapController::SetCameraZoomScaleOnEventMap() {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    auto* pinch = cam ? cam->GetComponent<engine::PinchZoomCamera>() : nullptr;
    if (!pinch) return;
    // Set on phones and tablets alike, while the limits below are for phones; a tablet keeps those
    // the camera already has. On a phone the zoom starts at its lower limit, 12.
    pinch->zoom = kEventZoom;
    if (IsTablet()) {
        engine::Log::Error("Đây là iPad");
        return;
    }
    pinch->clampMin = kPhoneZoomMin;
    pinch->clampMax = kPhoneZoomMax;
}

bool MapController::IsTabletLayout(int screenLayout) {
    // The higher bits carry other layout flags, so they are masked off first: 0x13 gives 3, large,
    // and counts as a tablet, while 0x12 gives 2 and does not.
    const int sizeClass = screenLayout & kScreenLayoutSizeMask;
    return sizeClass == kScreenSizeLarge || sizeClass == kScreenSizeXLarge;
}

bool MapController::IsTablet() {
    return IsTabletLayout(ScreenLayout());
}

void MapController::UpdateSortingOrder() {
    sortingObject.clear();
    for (engine::GameObject* go : Tagged(kSortingTag)) sortingObject.emplace_back(go);
    for (const auto& holder : sortingObject) {
        if (!holder) continue;
        engine::Transform& parent = holder->transform();
        for (int c = 0; c < parent.childCount(); ++c) {
            engine::GameObject& child = parent.GetChild(c)->gameObject();
            // World height, not local, so children of different holders sort against one another.
            const int order = DepthOrder(child.transform().position().y);
            if (auto* sprite = child.GetComponent<engine::SpriteRenderer>())
                sprite->sortingOrder = order;
            else if (auto* group = child.GetComponent<engine::SortingGroup>())
                group->sortingOrder = order;
            else
                return;  // an unsortable child ends the pass
        }
    }
}

void MapController::TestSortingOrder() {
    // The last line logged for a holder reads the first object tagged "child", the same one for
    // each holder; a missing object logs as the default vector.
    std::vector<engine::GameObject*> marked = Tagged("child");
    for (engine::GameObject* go : Tagged(kSortingTag)) {
        engine::Log::Error("Father world pos: ", Text(go->transform().position()));
        engine::Transform* first = go->transform().childCount() > 0 ? go->transform().GetChild(0) : nullptr;
        engine::Log::Error("Child local position from father: ",
                           Text(first ? first->localPosition() : engine::Vec3{}));
        engine::Log::Error("Child world position from father: ",
                           Text(first ? first->position() : engine::Vec3{}));
        engine::Log::Error("Child world position from itself: ",
                           Text(marked.empty() ? engine::Vec3{} : marked.front()->transform().position()));
    }
}

}  // namespace game

ENGINE_COMPONENT(game::MapController)
ENGINE_METHOD(game::MapController, UpdateSortingOrder)
ENGINE_METHOD(game::MapController, TestSortingOrder)
