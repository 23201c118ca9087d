/*
 * Turns the found names of the save record into album cells and serves them to the recycling list
 * row by row. Start registers the source while there are no cells yet; the build at the end of the
 * frame fills them and reloads the list. From then on the list asks for rows, and ShowCell maps
 * each row back to cell indices.
 */
#include "menu/ItemCollectionScroller.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace game {

void ItemCollectionScroller::Fields(engine::Fields& f) {
    f("_recyclableScrollRect", _recyclableScrollRect);
    f("cellsPerRow", cellsPerRow);
    f("rowHeight", rowHeight);
}

void ItemCollectionScroller::Awake() {
    itemCollection.reserve(kMinCells);
    // CellCount divides by this, so a zero or negative value from the scene is raised to 1.
    cellsPerRow = std::max(1, cellsPerRow);
}

void ItemCollectionScroller::Start() {
    if (_recyclableScrollRect) _recyclableScrollRect->SetSource(this);
    StartRoutine(BuildAtEndOfFrame());
}

engine::Routine ItemCollectionScroller::BuildAtEndOfFrame() {
    co_await engine::EndOfFrame();
    BuildCells();
    ReloadData();  // the list measured no rows before the build
}

// Letters beyond ASCII pass: the cast to unsigned char keeps their bytes from turning negative and
// counting as control characters.
bool ItemCollectionScroller::IsPictureName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f || ch == '/' || ch == '\\' || ch == ':';
    });
}

void ItemCollectionScroller::BuildCells() {
    _cellInfoList.clear();
    itemCollection.clear();
    if (DataManager::instance && DataManager::instance->gameData)
        itemCollection = DataManager::instance->gameData->itemCollection;
    for (const std::string& name : itemCollection) {
        if (!IsPictureName(name)) {
            engine::Log::Warning("ItemCollectionScroller: skipped the found name '", name,
                                 "': not a plain picture name");
            continue;
        }
        engine::Ref<engine::Sprite> picture = ResManager::GetSpriteByName(name);
        // A name without a picture still takes a cell and keeps its place in the order, but the
        // cell stays closed.
        bool open = bool(picture);
        _cellInfoList.push_back(ItemCollectionCellInfo{std::move(picture), name, open});
    }
    while (int(_cellInfoList.size()) < kMinCells) _cellInfoList.push_back(ItemCollectionCellInfo{});
    engine::Log::Info("ItemCollectionScroller: ", _cellInfoList.size(), " cells");
}

void ItemCollectionScroller::ReloadData() {
    if (_recyclableScrollRect) _recyclableScrollRect->ReloadData();
}

void ItemCollectionScroller::SetCell(ItemCollectionCell& cell, int index) {
    if (index < 0 || index >= GetItemCount()) return;
    cell.ConfigureCell(_cellInfoList[size_t(index)], index);
}

// Rounds up so that a part-filled last row counts: 107 cells at 4 a row give 110 / 4 = 27 rows.
int ItemCollectionScroller::CellCount() {
    return (GetItemCount() + cellsPerRow - 1) / cellsPerRow;
}

float ItemCollectionScroller::CellSize(int) {
    return rowHeight;
}

// With 107 cells at 4 a row, row 26 starts at index 104, shows three cells and hides its fourth.
// Inactive children are included because an earlier use of the row may have hidden them. The row
// view must hold exactly cellsPerRow cells, or cells would repeat or go missing between rows.
void ItemCollectionScroller::ShowCell(engine::RecyclingCell& row, int rowIndex) {
    int index = rowIndex * cellsPerRow;
    for (ItemCollectionCell* cell : row.gameObject().GetComponentsInChildren<ItemCollectionCell>(true)) {
        bool shown = index < GetItemCount();
        cell->gameObject().SetActive(shown);
        if (shown) SetCell(*cell, index);
        ++index;
    }
}

ENGINE_COMPONENT(ItemCollectionScroller)
ENGINE_METHOD(ItemCollectionScroller, ReloadData)

}  // namespace game
