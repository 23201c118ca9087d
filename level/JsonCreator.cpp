#include "level/JsonCreator.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

engine::Ref<JsonCreator> JsonCreator::instance;

LevelLoadResult JsonCreator::LoadLevelJsonToScene(int, int) {
    return {};
}
LevelLoadResult JsonCreator::LoadLevelEventJsonToScene(int) {
    return {};
}
std::optional<AllItemSaveData> JsonCreator::LoadFromResources(const std::string&) {
    return std::nullopt;
}
void JsonCreator::InstanceToScene(const std::vector<LevelRecord<ItemData>>&, engine::GameObject&) {}
engine::Ref<engine::GameObject> JsonCreator::CreateItemFromData(const LevelRecord<ItemData>&) {
    return {};
}
void JsonCreator::InstantiateInteractableItemsToScene(const std::vector<LevelRecord<ItemDataInteractable>>&,
                                                      engine::Transform&, int, int) {}
const ItemDataInteractable* JsonCreator::GetInteractableItem(
    const std::vector<LevelRecord<ItemDataInteractable>>&, const std::string&) {
    return nullptr;
}
void JsonCreator::Awake() {
    instance = engine::Ref<JsonCreator>(this);
}
void JsonCreator::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

}  // namespace game

ENGINE_COMPONENT(game::JsonCreator)
