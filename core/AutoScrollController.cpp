/*
 * Start copies the pictures into _data, makes this object the recycling list's source and starts
 * an endless routine. The list asks back through CellCount, CellSize and ShowCell, which answer
 * from _data, while Step counts its jumps over iconList. The two agree as long as iconList keeps
 * the length it had at Start; a later change to it needs the copy and the reload again.
 */
#include "core/AutoScrollController.h"

#include "core/CellView.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/ScrollArea.h"

namespace game {

namespace {
constexpr float kCentre = 0.5f;  // of the view and of the cell
}

void AutoScrollController::Fields(engine::Fields& f) {
    f("_data", _data);
    f("scroller", scroller);
    f("iconList", iconList);
    f("delay", delay);
    f("jumpIndex", jumpIndex);
    f("itemCellViewPrefab", itemCellViewPrefab);
    f("scrollerTweenType", scrollerTweenType);
    f("scrollerTweenTime", scrollerTweenTime);
}

void AutoScrollController::Start() {
    // Entries already in _data are dropped, so that cell i shows iconList[i].
    _data.clear();
    for (const auto& icon : iconList) _data.push_back(Data{icon});
    if (scroller) {
        // The cell template and the source are set before ReloadData, so that the reload works
        // from them.
        if (itemCellViewPrefab) scroller->cellTemplate = itemCellViewPrefab;
        scroller->SetSource(this);
        scroller->ReloadData();
    }
    StartRoutine(Step());
    if (scroller)
        if (engine::ScrollArea* area = scroller->scrollArea()) area->horizontal = false;
}

int AutoScrollController::CellCount() {
    return int(_data.size());
}

float AutoScrollController::CellSize(int) {
    return kCellSize;
}

void AutoScrollController::ShowCell(engine::RecyclingCell& cell, int dataIndex) {
    cell.gameObject().name = "Cell " + std::to_string(dataIndex);
    // A cell of another type, or an index outside _data, gets the new name but no picture.
    if (auto* view = dynamic_cast<CellView*>(&cell))
        if (dataIndex >= 0 && dataIndex < int(_data.size()))
            view->SetData(dataIndex, _data[size_t(dataIndex)]);
}

engine::Routine AutoScrollController::Step() {
    while (true) {
        // The wait comes first, so the opening picture also stays for delay seconds. The field is
        // read again each round, so a changed delay counts from the next wait.
        co_await engine::WaitSeconds(delay);
        // The counter itself is not wrapped, only its remainder is used: with 3 pictures and a
        // start at 0, the jumps go to 1, 2, 0, 1. It also advances in rounds that have no list or
        // no pictures.
        ++jumpIndex;
        int count = int(iconList.size());
        // The count test also keeps the remainder below from dividing by zero.
        if (scroller && count > 0)
            scroller->JumpToDataIndex(jumpIndex % count, kCentre, kCentre, false, scrollerTweenTime,
                                      scrollerTweenType);
    }
}

}  // namespace game

ENGINE_COMPONENT(game::AutoScrollController)
ENGINE_ENUM(engine::Ease, {"Linear", engine::Ease::Linear}, {"InSine", engine::Ease::InSine},
            {"OutSine", engine::Ease::OutSine}, {"InOutSine", engine::Ease::InOutSine},
            {"InQuad", engine::Ease::InQuad}, {"OutQuad", engine::Ease::OutQuad},
            {"InOutQuad", engine::Ease::InOutQuad}, {"InCubic", engine::Ease::InCubic},
            {"OutCubic", engine::Ease::OutCubic}, {"InOutCubic", engine::Ease::InOutCubic},
            {"InQuart", engine::Ease::InQuart}, {"OutQuart", engine::Ease::OutQuart},
            {"InOutQuart", engine::Ease::InOutQuart}, {"InQuint", engine::Ease::InQuint},
            {"OutQuint", engine::Ease::OutQuint}, {"InOutQuint", engine::Ease::InOutQuint},
            {"InExpo", engine::Ease::InExpo}, {"OutExpo", engine::Ease::OutExpo},
            {"InOutExpo", engine::Ease::InOutExpo}, {"InCirc", engine::Ease::InCirc},
            {"OutCirc", engine::Ease::OutCirc}, {"InOutCirc", engine::Ease::InOutCirc},
            {"InBack", engine::Ease::InBack}, {"OutBack", engine::Ease::OutBack},
            {"InOutBack", engine::Ease::InOutBack}, {"InElastic", engine::Ease::InElastic},
            {"OutElastic", engine::Ease::OutElastic}, {"InOutElastic", engine::Ease::InOutElastic},
            {"InBounce", engine::Ease::InBounce}, {"OutBounce", engine::Ease::OutBounce},
            {"InOutBounce", engine::Ease::InOutBounce})
