/*
 * Turns a container's record into JSON and back: the ItemData members first, then the
 * hidden-object entries under "itemInits", with FromJson returning an error text that is empty on
 * success.
 */
#include "level/ItemDataInteractable.h"

namespace game {

ItemDataInteractable::ItemDataInteractable(std::string itemName, int id, int layOut, Vector3Data position,
                                           Vector3Data scale, int typeItem, std::vector<ItemData> itemInits)
    : ItemData(std::move(itemName), id, layOut, position, scale, typeItem), itemInits(std::move(itemInits)) {}

engine::OrderedJson ItemDataInteractable::ToJson() const {
    engine::OrderedJson j = ItemData::ToJson();
    engine::OrderedJson inits = engine::OrderedJson::array();
    for (const ItemData& e : itemInits) inits.push_back(e.ToJson());
    j["itemInits"] = std::move(inits);
    return j;
}

// The head and the entries are parsed into locals and assigned only after the last one succeeds,
// so a bad record leaves this object as it was. An empty list is accepted; a missing or non-list
// "itemInits" is an error.
std::string ItemDataInteractable::FromJson(const engine::OrderedJson& j) {
    ItemData head;
    if (std::string error = head.FromJson(j); !error.empty()) return error;
    auto inits = j.find("itemInits");
    if (inits == j.end() || !inits->is_array()) return "\"itemInits\" is not a list";
    std::vector<ItemData> entries;
    for (size_t i = 0; i < inits->size(); ++i) {
        ItemData e;
        if (std::string error = e.FromJson((*inits)[i]); !error.empty())
            return "\"itemInits\" entry " + std::to_string(i) + ": " + error;
        entries.push_back(std::move(e));
    }
    static_cast<ItemData&>(*this) = std::move(head);
    itemInits = std::move(entries);
    return {};
}

}  // namespace game
