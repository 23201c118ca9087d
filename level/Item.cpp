#include "level/Item.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"

namespace game {

void Item::ChangeColorSprite() {}
void Item::UpdateImage() {}
void Item::OnEnable() {}
void Item::Start() {}
void Item::Update() {}

void Item::Fields(engine::Fields& f) {
    f("id", id);
    f("itemBubble", itemBubble);
    f("itemNameBubble", itemNameBubble);
    f("itemCountBubble", itemCountBubble);
    f("itemBubbleImage", itemBubbleImage);
    f("hintCircle", hintCircle);
    f("itemCollider", itemCollider);
    f("isVisible", isVisible);
    f("isHinted", isHinted);
    f("isEventMap", isEventMap);
}

}  // namespace game

ENGINE_COMPONENT(game::Item)
ENGINE_METHOD(game::Item, UpdateImage)
ENGINE_METHOD(game::Item, ChangeColorSprite)
