#pragma once
// The view of one item-bar row, on the root of the cell template beside the list's RecyclingCell:
// icon, name, found/needed count or the tick, and the floating name label.
#include <functional>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level_screen/ScrollerData.h"

namespace game {

class ItemCellView : public engine::Component {
public:
    ScrollerData data;
    std::function<void(int dataIndex, int cellIndex)> initFloatingText;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::GameObject> doneTickImage;
    engine::Ref<engine::GameObject> floatingTextUI;

    // Shows row: the count or the tick by the row itself, so a reused cell never keeps an old tick.
    void SetData(const ScrollerData& row, int dataIndex, std::function<void(int, int)> action);
    // Count and tick from data; counting calls it on the live cell.
    void ShowProgress();
    // The cell's button: toggles the row's name label through the bar.
    void CellButton_Clicked();

    int dataIndex() const { return dataIndex_; }
    int cellIndex() const;

    void Fields(engine::Fields& f) override;

protected:
    void Update() override;

private:
    int dataIndex_ = -1;
};

}  // namespace game
