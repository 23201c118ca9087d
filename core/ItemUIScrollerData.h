#pragma once
// One row of an episode's find list: an object's picture name and how many of it to find.
#include <string>

#include "engine/data/Fields.h"

namespace game {

class ItemUIScrollerData {
public:
    std::string itemName;
    int itemCount = 0;

    void Fields(engine::Fields& f);
};

}  // namespace game
