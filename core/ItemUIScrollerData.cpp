/*
 * Names the two values of a find-list row for serialisation.
 */
#include "core/ItemUIScrollerData.h"

namespace game {

void ItemUIScrollerData::Fields(engine::Fields& f) {
    f("itemName", itemName);
    f("itemCount", itemCount);
}

}  // namespace game
