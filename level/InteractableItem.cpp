#include "level/InteractableItem.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "level/Item.h"

namespace game {

void InteractableItem::ContainItemInit(const std::vector<ItemData>&) {}
bool InteractableItem::ContainItem() {
    return false;
}
void InteractableItem::TapOnItem() {}
void InteractableItem::InitItem() {}
void InteractableItem::InitItemNoMove() {}
void InteractableItem::TurnOffTapAnim() {}
void InteractableItem::OnItemTapAnimEnd() {}
void InteractableItem::Awake() {}
void InteractableItem::Start() {}
void InteractableItem::Update() {}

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

ENGINE_COMPONENT(game::InteractableItem)
ENGINE_METHOD(game::InteractableItem, InitItem)
ENGINE_METHOD(game::InteractableItem, InitItemNoMove)
ENGINE_METHOD(game::InteractableItem, TurnOffTapAnim)
ENGINE_METHOD(game::InteractableItem, OnItemTapAnimEnd)
