#pragma once
// One row of the item bar: an object name of the episode with how many are needed and counted.
#include <string>

namespace game {

struct ScrollerData {
    int itemCount = 0;        // how many objects of this name the episode lists
    int itemFound = 0;        // how many of them have been counted
    std::string itemName;     // the object's picture name: the cell's label and the key of its icon
    bool isExpanded = false;  // the row's floating name label is up

    bool isCompleted() const { return itemCount == itemFound; }
};

}  // namespace game
