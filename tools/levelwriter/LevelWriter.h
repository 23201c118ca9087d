#pragma once
// Writes an episode's level file and its container template from the level layout laid out by hand:
//
//   LevelWriter w;
//   w.Write("LevelLayouts/Map1level1", 1, 1);  // JsonDataLevel/Map/Map1level1.json
//                                              // ItemInteractable/Map1level1.json
//   w.WriteEvent("LevelLayouts/Event3", 3);      // JsonDataLevel/Event/Event3.json (no containers)
//
// The passes walk the layout in hierarchy order: containers (each with its hidden objects), hidden
// objects, coins and coin stacks, keys. Record keys count from 1 and ids from 0 over the whole file, both
// afresh at every run, so writing the same layout twice gives the same bytes. A hidden object is written
// once: inside its container when it has one. A container's name in the template is always the name its
// record carries.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/runtime/GameObject.h"
#include "level/AllItemSaveData.h"
#include "level/ItemData.h"
#include "level/ItemDataInteractable.h"
#include "level/Vector3Data.h"
#include "tools/levelwriter/LayoutTree.h"

namespace game {

class LevelWriter {
public:
    LayoutTree level;  // the level object to write
    int mapIndex = 0;
    int levelIndex = 0;
    int eventIndex = 0;     // above 0: an event map's level file, and no container template
    std::string outputDir;  // the content folder the files land in; empty: the mounted one

    AllItemSaveData tables;                 // items, itemsInteractable and key as written
    engine::OrderedJson containerTemplate;  // the root holding a copy of every container
    int currentId = 1;                      // record keys
    int id = 0;                             // object ids

    // Loads the layout at a resource path and runs AddToJson. False, with an error line, when the layout
    // is missing or a file cannot be written.
    bool Write(const std::string& layoutPath, int map, int levelNumber);
    // The same for event map n. The game builds an event's hidden objects only: a container or key in
    // its layout is a warning line and is not written.
    bool WriteEvent(const std::string& layoutPath, int event);
    // "Add To Json": clears, runs the four passes over `level` and saves both files.
    bool AddToJson();

    // The object's name with letters A-Z and a-z only.
    static std::string GetCleanName(const engine::GameObject& object);
    // name, or the first of "name_1", "name_2", ... that no container record written so far carries.
    std::string AddItemInteractableAutoRename(const std::string& name) const;

    void AddItemInteractable();
    void AddItem();
    void AddCoins();
    void AddKey();

    // Each adder files its record under the text of currentId, then raises currentId.
    void AddItemInteractable(std::string itemName, int itemId, int layOut, Vector3Data position,
                             Vector3Data scale, int typeItem, std::vector<ItemData> itemInits);
    void AddItem(std::string itemName, int itemId, int layOut, Vector3Data position, Vector3Data scale,
                 int typeItem);
    void AddKey(std::string itemName, int itemId, int layOut, Vector3Data position, Vector3Data scale,
                int typeItem);

    // Writes the level file and the container template, indented; an info line for each.
    bool SaveToJson();

    std::string LevelFilePath() const;  // "JsonDataLevel/Map/Map<m>level<n>.json", ".../Event/Event<n>.json"
    std::string TemplateFilePath() const;  // "ItemInteractable/Map<m>level<n>.json"; empty for an event

private:
    void Clear();
    // The container's layout entry, named as its record and placed relative to the layout's root.
    engine::OrderedJson ContainerCopy(const engine::GameObject& container, const std::string& name) const;
    bool WriteFile(const std::string& relativePath, const engine::OrderedJson& value) const;

    std::vector<uint64_t> writtenInContainers_;  // instance ids of objects written as container entries
};

}  // namespace game
