/*
 * Finds rows of an episode's list by picture name and names the list's fields.
 */
#include "core/MapUIScrollerData.h"

namespace game {

bool MapUIScrollerData::HasName(std::string_view name) const {
    return IndexByName(name) >= 0;
}

// Names must match exactly, including case; with duplicates the earliest row wins.
int MapUIScrollerData::IndexByName(std::string_view name) const {
    for (size_t i = 0; i < listItem.size(); ++i)
        if (listItem[i].itemName == name) return int(i);
    return -1;
}

void MapUIScrollerData::Fields(engine::Fields& f) {
    f("level", level);
    f("allItemCount", allItemCount);
    f("listItem", listItem);
}

}  // namespace game
