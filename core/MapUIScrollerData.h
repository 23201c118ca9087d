#pragma once
// One episode's find list inside a LevelDatabase.
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemUIScrollerData.h"
#include "engine/data/Fields.h"

namespace game {

class MapUIScrollerData {
public:
    std::string level;     // the episode's label
    int allItemCount = 0;  // objects to find in the episode
    std::vector<ItemUIScrollerData> listItem;

    // A row has that picture name.
    bool HasName(std::string_view name) const;
    // Position of the first row with that name, -1 when none.
    int IndexByName(std::string_view name) const;

    void Fields(engine::Fields& f);
};

}  // namespace game
