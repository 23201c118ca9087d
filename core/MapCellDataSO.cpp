/*
 * Names the fields of a map's card and registers the card as an engine asset.
 */
#include "core/MapCellDataSO.h"

#include "engine/data/Fields.h"

namespace game {

void MapCellDataSO::Fields(engine::Fields& f) {
    f("mapIndex", mapIndex);
    f("levelRequired", levelRequired);
    f("mapName", mapName);
    f("nextMapCircle", nextMapCircle);
}

}  // namespace game

ENGINE_ASSET(game::MapCellDataSO)
