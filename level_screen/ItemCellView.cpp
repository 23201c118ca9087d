/*
 * Draws one item-bar row from its own copy of the ScrollerData and sends clicks back through the
 * callback that came with the row. The bar fills it through SetData; between reloads
 * GetInfo_OnClick writes data directly and calls ShowProgress when the row is complete.
 */
#include "level_screen/ItemCellView.h"

#include <string>

#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingCell.h"

namespace game {

void ItemCellView::Fields(engine::Fields& f) {
    f("itemCountText", itemCountText);
    f("itemName", itemName);
    f("itemIcon", itemIcon);
    f("doneTickImage", doneTickImage);
    f("floatingTextUI", floatingTextUI);
}

// Falls back to the row's index when no RecyclingCell sits beside the view.
int ItemCellView::cellIndex() const {
    auto* cell = GetComponent<engine::RecyclingCell>();
    return cell ? cell->cellIndex() : dataIndex_;
}

void ItemCellView::SetData(const ScrollerData& row, int index, std::function<void(int, int)> action) {
    initFloatingText = std::move(action);
    dataIndex_ = index;
    data = row;
    ShowProgress();
    if (itemIcon) itemIcon->sprite = ResManager::GetSpriteByName(row.itemName);
    if (itemName) itemName->text = row.itemName;
    if (floatingTextUI) floatingTextUI->SetActive(row.isExpanded);
}

// Count and tick exclude each other: a completed row hides its count and shows the tick.
void ItemCellView::ShowProgress() {
    if (itemCountText) {
        itemCountText->text = std::to_string(data.itemFound) + "/" + std::to_string(data.itemCount);
        itemCountText->gameObject().SetActive(!data.isCompleted());
    }
    if (doneTickImage) doneTickImage->SetActive(data.isCompleted());
}

void ItemCellView::CellButton_Clicked() {
    if (initFloatingText) initFloatingText(dataIndex_, cellIndex());
}

// Brings the label back in line with data.isExpanded when something else has switched it.
void ItemCellView::Update() {
    if (floatingTextUI && floatingTextUI->activeSelf() != data.isExpanded)
        floatingTextUI->SetActive(data.isExpanded);
}

}  // namespace game

ENGINE_COMPONENT(game::ItemCellView)
ENGINE_METHOD(game::ItemCellView, CellButton_Clicked)
