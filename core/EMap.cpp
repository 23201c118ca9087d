/*
 * Registers a name for each map value; a map added to the enum needs its pair here too.
 */
#include "core/EMap.h"

#include "engine/data/EnumNames.h"

ENGINE_ENUM(game::EMap, {"Map1", game::EMap::Map1}, {"Map2", game::EMap::Map2}, {"Map3", game::EMap::Map3},
            {"Map4", game::EMap::Map4}, {"Map5", game::EMap::Map5}, {"Map6", game::EMap::Map6},
            {"Map7", game::EMap::Map7}, {"Map8", game::EMap::Map8}, {"Map9", game::EMap::Map9},
            {"Map10", game::EMap::Map10})
