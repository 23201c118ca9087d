/*
 * Lists the picture reference for reading and writing.
 */
#include "core/Data.h"

#include "engine/data/Fields.h"

namespace game {

void Data::Fields(engine::Fields& f) {
    f("icon", icon);
}

}  // namespace game
