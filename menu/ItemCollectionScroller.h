#pragma once
// The album: a scrolling grid of every kind of object the player has found, in the order first found,
// filled up with empty closed cells to at least kMinCells. The data source of a recycling list whose
// views are rows of cellsPerRow cells; the cells are built once per start, at the end of its first
// frame, and the list is reloaded then.
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListSource.h"
#include "menu/ItemCollectionCell.h"
#include "menu/ItemCollectionCellInfo.h"

namespace game {

class ItemCollectionScroller : public engine::Component, public engine::RecyclingListSource {
public:
    static constexpr int kMinCells = 107;

    engine::Ref<engine::RecyclingList> _recyclableScrollRect;
    int cellsPerRow = 4;
    float rowHeight = 250;  // canvas units
    // The names shown, read from the save record at the build.
    std::vector<std::string> itemCollection;
    std::vector<ItemCollectionCellInfo> _cellInfoList;

    // Number of cells (not rows).
    int GetItemCount() const { return int(_cellInfoList.size()); }
    void SetCell(ItemCollectionCell& cell, int index);
    // Asks the list to show its cells anew.
    void ReloadData();
    // Fills the cell list from the save record's found names.
    void BuildCells();
    // A name the album may turn into a picture path: one plain part, no control character.
    static bool IsPictureName(std::string_view name);

    // The list's rows.
    int CellCount() override;
    float CellSize(int dataIndex) override;
    void ShowCell(engine::RecyclingCell& row, int rowIndex) override;

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine BuildAtEndOfFrame();
};

}  // namespace game
