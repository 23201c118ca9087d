/*
 * Turns a level file's JSON into three record tables and back. The two table templates do the work
 * for each member, and the class runs them for "items", "itemsInteractable" and "key". Faults come
 * at two levels: a wrong shape of the file or of a table fails the load, while a bad record just
 * leaves its slot empty.
 */
#include "level/AllItemSaveData.h"

namespace game {
namespace {

// A slot without a record is written as null and its error text is dropped. Records go in by key,
// so of two slots with the same key the later one's value stands.
template <class Record>
engine::OrderedJson TableToJson(const std::vector<LevelRecord<Record>>& table) {
    engine::OrderedJson j = engine::OrderedJson::object();
    for (const auto& r : table) j[r.key] = r.record ? r.record->ToJson() : engine::OrderedJson();
    return j;
}

// Returns a reason only if the member exists and is neither null nor an object; an absent or null
// member gives an empty table.
template <class Record>
std::string TableFromJson(const engine::OrderedJson& root, const char* member, const std::string& source,
                          std::vector<LevelRecord<Record>>& out) {
    out.clear();
    auto it = root.find(member);
    if (it == root.end() || it->is_null()) return {};
    if (!it->is_object()) return source + ": \"" + member + "\" is not an object of records";
    for (auto& [key, value] : it->items()) {
        // The slot starts as a null record would leave it. For {"1": null} it stays that way: key
        // "1", no record, no error.
        LevelRecord<Record> r{key, std::nullopt, {}};
        if (!value.is_null()) {
            Record rec;
            r.error = rec.FromJson(value);
            if (r.error.empty()) r.record = std::move(rec);
        }
        out.push_back(std::move(r));
    }
    return {};
}

}  // namespace

void AllItemSaveData::AddItem(std::string k, ItemData record) {
    items.push_back({std::move(k), std::move(record), {}});
}

void AllItemSaveData::AddItemInteractable(std::string k, ItemDataInteractable record) {
    itemsInteractable.push_back({std::move(k), std::move(record), {}});
}

void AllItemSaveData::AddKey(std::string k, ItemData record) {
    key.push_back({std::move(k), std::move(record), {}});
}

engine::OrderedJson AllItemSaveData::ToJson() const {
    engine::OrderedJson j = engine::OrderedJson::object();
    j["items"] = TableToJson(items);
    j["itemsInteractable"] = TableToJson(itemsInteractable);
    j["key"] = TableToJson(key);
    return j;
}

// Reads into a local object and moves it over this one at the end, so a failed load leaves the
// present tables untouched.
std::string AllItemSaveData::FromJson(const engine::OrderedJson& j, const std::string& source) {
    if (!j.is_object()) return source + ": a level file is a JSON object, not " + engine::Json::Describe(j);
    AllItemSaveData d;
    // The braces run all three reads, in this order, before the loop looks at a result; the first
    // reason found is returned.
    for (std::string error : {TableFromJson(j, "items", source, d.items),
                              TableFromJson(j, "itemsInteractable", source, d.itemsInteractable),
                              TableFromJson(j, "key", source, d.key)})
        if (!error.empty()) return error;
    *this = std::move(d);
    return {};
}

}  // namespace game
