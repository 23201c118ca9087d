#pragma once
// A whole level file: three tables from record key ("1", "2", ...) to record. The tables keep the order
// in which their records stand in the file; keys are not interpreted.
//
// A record that is not of the format (or a JSON null) is kept as an empty slot (std::nullopt) with the
// reason, so the loader can report and skip it and still build the rest.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "level/ItemData.h"
#include "level/ItemDataInteractable.h"

namespace game {

template <class Record>
struct LevelRecord {
    std::string key;
    std::optional<Record> record;  // none: null or malformed
    std::string error;             // why record is none; empty for a JSON null
};

class AllItemSaveData {
public:
    std::vector<LevelRecord<ItemData>> items;
    std::vector<LevelRecord<ItemDataInteractable>> itemsInteractable;
    std::vector<LevelRecord<ItemData>> key;

    AllItemSaveData() = default;

    // Each adder files the record under the given key, after the records already there.
    void AddItem(std::string key, ItemData record);
    void AddItemInteractable(std::string key, ItemDataInteractable record);
    void AddKey(std::string key, ItemData record);

    engine::OrderedJson ToJson() const;
    // Empty when j is an object whose three members (each optional) are objects of records; malformed
    // records stay as empty slots. Otherwise the reason, naming source.
    std::string FromJson(const engine::OrderedJson& j, const std::string& source);
};

}  // namespace game
