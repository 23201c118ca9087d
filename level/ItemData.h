#pragma once
// One record of a level file: a hidden object, coin, coin stack or key (and the first six members of a
// container's record). Members are written in this order.
#include <string>

#include "engine/data/Json.h"
#include "level/TypeItem.h"
#include "level/Vector3Data.h"

namespace game {

class ItemData {
public:
    std::string itemName;  // picture name (hidden object), coin template name (coin), object name otherwise
    int id = 0;            // unique within the file; what the found record stores
    int layOut = 0;        // sorting order of the sprite
    Vector3Data position;  // world position
    Vector3Data scale;     // local scale
    int typeItem = 0;      // a TypeItem value, always written as a number

    ItemData() = default;
    ItemData(std::string itemName, int id, int layOut, Vector3Data position, Vector3Data scale, int typeItem);

    engine::OrderedJson ToJson() const;
    // An empty text, filling this record, when j is a record of this format; else what is wrong with it.
    std::string FromJson(const engine::OrderedJson& j);
};

}  // namespace game
