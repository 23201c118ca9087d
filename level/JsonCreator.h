#pragma once
// Reads an episode's (or event map's) level file and builds its objects into the level scene, leaving
// out what the episode's found record says was collected.
//
// The level file (read here, written by the authoring tool) is one JSON object of three members, each an
// object from record key to record:
//   "items"             ItemData: hidden objects (typeItem 2), coins (3) and coin stacks (4)
//   "itemsInteractable" ItemDataInteractable: containers (typeItem 0)
//   "key"               ItemData: keys (typeItem 5)
// Record keys are the decimal text of one counter over the three tables, from "1", rising by one per
// record in the writing order containers, hidden objects, coins and coin stacks, keys; no key repeats.
// The reader does not interpret keys: it takes each table's records in file order.
// ItemData members, in this order:
//   "itemName" text: picture name (hidden object, "ImgItem/ImgItemMap/<name>"), coin template's object
//              name (coin, coin stack), object name (container, key)
//   "id"       int32, unique in the file; the found record stores these
//   "layOut"   int32, the sprite's sorting order (hidden objects only; others keep their template's)
//   "position" {"x", "y", "z"} floats, world position
//   "scale"    {"x", "y", "z"} floats, local scale
//   "typeItem" int32, a TypeItem value, always a number
// ItemDataInteractable: the same six, then "itemInits": a list of ItemData, entry k for the container's
// k-th hidden object in child order (only their "id" is read). A container's own position, scale and
// layOut are not used: its template "ItemInteractable/Map<m>level<n>" places it, and the container is
// matched to its record by object name (the first record of that name).
// Ids as written count from 0 over every object: for each container its hidden objects, then the
// container; then the hidden objects; then coins and coin stacks; then keys. Keys and ids are two
// counters. The kind is decided by "typeItem", not by the table; kinds 0 and 1 in "items" or "key" build
// nothing, and an event file's containers and keys are never read.
//
// One bad record is one error line naming file, key and what is wrong, and is skipped; the rest of the
// file still loads. Only text that is not a level file at all ends the load (LevelLoadResult::error).
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"
#include "level/AllItemSaveData.h"

namespace game {

// What a load hands back; complete when the call returns.
struct LevelLoadResult {
    engine::Ref<engine::GameObject> root;  // "Level<n>" / "Event<n>", empty when the file is missing
    std::string error;                     // a failure that ended the load early; empty otherwise
    bool ok() const { return error.empty(); }
};

// The copy that wakes last is the instance.
class JsonCreator : public engine::SingletonComponent<JsonCreator> {
public:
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

private:
    enum class FileStatus { Ok, Missing, NotALevelFile };
    static FileStatus ReadLevelFile(const std::string& path, AllItemSaveData& out, std::string& error);
    static const LevelRecord<ItemDataInteractable>* FindInteractable(
        const std::vector<LevelRecord<ItemDataInteractable>>& table, const std::string& nameItem);
    // "<file>: record "<key>"" for error lines.
    std::string Where(const std::string& key) const;

    std::string file_;  // the file being built, for error lines; empty between loads
};

}  // namespace game
