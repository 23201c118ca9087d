/*
 * Lists the area's two corner points under their data names.
 */
#include "level/Boundery.h"

#include "engine/data/Fields.h"

namespace game {

void Boundery::Fields(engine::Fields& f) {
    f("top", top);
    f("bot", bot);
}

}  // namespace game

ENGINE_ASSET(game::Boundery)
