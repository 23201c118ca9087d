#pragma once
// A container's record: the six members of ItemData, then "itemInits", one entry per hidden object of
// the container in its child order.
#include <vector>

#include "level/ItemData.h"

namespace game {

class ItemDataInteractable : public ItemData {
public:
    std::vector<ItemData> itemInits;

    ItemDataInteractable() = default;
    ItemDataInteractable(std::string itemName, int id, int layOut, Vector3Data position, Vector3Data scale,
                         int typeItem, std::vector<ItemData> itemInits);

    engine::OrderedJson ToJson() const;
    std::string FromJson(const engine::OrderedJson& j);
};

}  // namespace game
