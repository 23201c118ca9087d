/*
 * Binds a wheel segment's three members to their data keys.
 */
#include "daily/SpinReward.h"

#include "engine/data/Fields.h"

namespace game {

void SpinReward::Fields(engine::Fields& f) {
    f("type", type);
    f("value", value);
    f("rate", rate);
}

}  // namespace game
