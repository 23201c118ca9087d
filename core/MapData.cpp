/*
 * Names a map's two progress values for the save record.
 */
#include "core/MapData.h"

namespace game {

void MapData::Fields(engine::Fields& f) {
    f("mapIndex", mapIndex);
    f("currentLv", currentLv);
}

}  // namespace game
