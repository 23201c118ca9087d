/*
 * Names the fields of an event map's card and registers it as an asset type.
 */
#include "core/MapCellEventTimeLimitDataSO.h"

#include "engine/data/Fields.h"

namespace game {

void MapCellEventTimeLimitDataSO::Fields(engine::Fields& f) {
    f("mapIndex", mapIndex);
    f("typeEventTimeLimit", typeEventTimeLimit);
    f("mapName", mapName);
    f("description", description);
    f("winConditionText", winConditionText);
    f("eventIcon", eventIcon);
    f("mapIcon", mapIcon);
    // Counted in whole seconds: the default of 180 gives three minutes.
    f("timeLimitBySecond", timeLimitBySecond);
}

}  // namespace game

ENGINE_ASSET(game::MapCellEventTimeLimitDataSO)
