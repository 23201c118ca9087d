#pragma once
// Progress of one map inside the save record.
#include "engine/data/Fields.h"

namespace game {

class MapData {
public:
    int mapIndex = 0;   // the map, from 1
    int currentLv = 0;  // the episode counter reached on that map

    void Fields(engine::Fields& f);
};

}  // namespace game
