/*
 * Exposes the list of fish to the engine's field system by name.
 */
#include "level/ListFishdVariable.h"

#include "engine/data/Fields.h"
#include "level/Fish.h"

namespace game {

void ListFishdVariable::Fields(engine::Fields& f) {
    f("fishsMovents", fishsMovents);
}

}  // namespace game

ENGINE_ASSET(game::ListFishdVariable)
