#include "level_screen/ItemBarController.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"

namespace game {

engine::Ref<ItemBarController> ItemBarController::instance;

void ItemBarController::Awake() {
    instance = engine::Ref<ItemBarController>(this);
}

void ItemBarController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

engine::Vec3 ItemBarController::GetPositionItem(const std::string&) const {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!cam) return {};
    engine::Bounds view = cam->viewBounds();
    return {view.center().x, view.min.y, 0};
}

}  // namespace game

ENGINE_COMPONENT(game::ItemBarController)
