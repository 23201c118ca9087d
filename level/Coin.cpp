/*
 * Lists the coin's id as data and registers the component.
 */
#include "level/Coin.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void Coin::Fields(engine::Fields& f) {
    f("id", id);
}

}  // namespace game

ENGINE_COMPONENT(game::Coin)
