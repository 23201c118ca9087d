/*
 * Lists the two address texts and registers the asset type.
 */
#include "core/EventAsset.h"

#include "engine/data/Fields.h"

namespace game {

void EventAsset::Fields(engine::Fields& f) {
    f("map", map);
    f("level", level);
}

}  // namespace game

ENGINE_ASSET(game::EventAsset)
