#pragma once
// Reads an episode's (or event map's) level file and builds its objects into the level scene, leaving
// out what the episode's found record says was collected. The file format is AllItemSaveData.
//
// One bad record is one error line and is skipped; the rest of the file still loads.
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "level/AllItemSaveData.h"

namespace game {

// What a load hands back; complete when the call returns.
struct LevelLoadResult {
    engine::Ref<engine::GameObject> root;  // "Level<n>" / "Event<n>", empty when the file is missing
    std::string error;                     // a failure that ended the load early; empty otherwise
    bool ok() const { return error.empty(); }
};

class JsonCreator : public engine::Component {
public:
    static engine::Ref<JsonCreator> instance;

    // "JsonDataLevel/Map/Map<map>level<level>"; falls back to the episode the replay table maps level
    // onto when that file is missing (and the matching container template with it).
    LevelLoadResult LoadLevelJsonToScene(int map, int level);
    // "JsonDataLevel/Event/Event<n>": its "items" only.
    LevelLoadResult LoadLevelEventJsonToScene(int mapIndex);

    // The parsed file at a resource path; none when it is missing or is not a level file (error line).
    static std::optional<AllItemSaveData> LoadFromResources(const std::string& fileNameWithoutExtension);

    void InstanceToScene(const std::vector<LevelRecord<ItemData>>& table, engine::GameObject& parent);
    engine::Ref<engine::GameObject> CreateItemFromData(const LevelRecord<ItemData>& record);
    void InstantiateInteractableItemsToScene(const std::vector<LevelRecord<ItemDataInteractable>>& table,
                                             engine::Transform& parent, int levelIndex, int mapIndex);
    // The first record in table order named nameItem; none when there is none.
    static const ItemDataInteractable* GetInteractableItem(
        const std::vector<LevelRecord<ItemDataInteractable>>& table, const std::string& nameItem);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
