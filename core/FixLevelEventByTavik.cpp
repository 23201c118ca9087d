/*
 * Lists the two references for reading and writing and registers the component, which has no
 * behaviour of its own.
 */
#include "core/FixLevelEventByTavik.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void FixLevelEventByTavik::Fields(engine::Fields& f) {
    f("item", item);
    f("spriteParent", spriteParent);
}

}  // namespace game

ENGINE_COMPONENT(game::FixLevelEventByTavik)
