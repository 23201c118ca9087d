#pragma once
// The card of a map, at "Database/MapCellData/Map <n>".
#include <string>

#include "engine/data/DataAsset.h"
#include "engine/render/Sprite.h"

namespace game {

class MapCellDataSO : public engine::DataAsset {
public:
    int mapIndex = 1;
    int levelRequired = 2;  // episodes to win on this map before the next one opens
    std::string mapName;
    engine::Ref<engine::Sprite> nextMapCircle;  // picture of the following map

    void Fields(engine::Fields& f) override;
};

}  // namespace game
