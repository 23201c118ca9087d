/*
 * Keeps its own copy of the entry and its index, and shows the picture if an image is set.
 */
#include "core/CellView.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void CellView::Fields(engine::Fields& f) {
    f("icon", icon);
}

void CellView::SetData(int index, const Data& value) {
    index_ = index;
    data = value;
    if (icon) icon->sprite = data.icon;
}

}  // namespace game

ENGINE_COMPONENT(game::CellView)
