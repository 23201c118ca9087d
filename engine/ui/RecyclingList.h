#pragma once
// A scroll area over a data source that keeps only the cells in sight (plus a look-ahead on both sides)
// and reuses the views of cells that scroll out for those that scroll in. It can loop, so the data
// repeats without end, and jump to a data index, at once or animated.
//
// Needs a ScrollArea on the same object; its content becomes the list's strip of cells.
#include <functional>
#include <memory>
#include <vector>

#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/RecyclingListSource.h"
#include "engine/ui/ScrollArea.h"

namespace engine {

class RecyclingList : public Component {
public:
    enum class Orientation { Vertical, Horizontal };  // vertical runs top to bottom, horizontal left to right

    Orientation orientation = Orientation::Vertical;
    float spacing = 0;       // canvas units between cells
    float paddingStart = 0;  // before the first cell and after the last (not when looping)
    float paddingEnd = 0;
    float lookAhead = 0;  // canvas units beyond each edge of the view where cells are kept too
    bool loop = false;
    // The cell view: the pool instantiates it only when no spare view is left. Its root needs a
    // RectTransform; a RecyclingCell is added when it has none.
    Ref<Template> cellTemplate;
    // Makes a cell view in code instead of a template.
    std::function<std::unique_ptr<GameObject>()> cellFactory;
    // A cell came into the kept range (true) or left it (false, before it goes back to the pool).
    Signal<RecyclingCell&, bool> onCellVisibilityChanged;

    void Fields(engine::Fields& f) override;
    // The component that owns the data; it must also derive from RecyclingListSource.
    void SetSource(Component* source);
    // Reads the count and sizes again and shows the cells anew, keeping the scroll position.
    void ReloadData();

    // Canvas units from the start of the strip to the start of the view.
    float scrollPosition() const;
    void SetScrollPosition(float position);
    float viewLength() const;
    // One pass through the data, padding included (a looping list has no padding).
    float dataLength() const { return loop ? period_ : total_; }

    // Scrolls so that the point cellOffset (0 leading edge .. 1 trailing edge) of a data index's cell
    // lands at scrollerOffset (0 .. 1) of the view; counting the spacing takes a gap on each side as part
    // of the cell. A looping list goes the shorter way round. With a duration it is a tween of the scroll
    // position (seconds of game time); a drag by the player ends it without the callback.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = true, float duration = 0, Ease ease = Ease::OutQuad,
                         std::function<void()> onComplete = {});
    // Where such a jump would end.
    float JumpPosition(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
    bool isJumping() const { return jump_.IsActive(); }

    // The live view of a data index if it is shown, else null.
    RecyclingCell* GetCellViewAtDataIndex(int dataIndex) const;
    // Live views in list order.
    std::vector<RecyclingCell*> visibleCells() const;
    int pooledCount() const;
    int createdCount() const { return created_; }
    ScrollArea* scrollArea() const { return GetComponent<ScrollArea>(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    RecyclingListSource* Source() const;
    RectTransform* Content() const;
    void Setup();
    void Measure();
    void Refresh();
    void Wrap();
    float CellStart(int cellIndex) const;
    float CellSize(int cellIndex) const;
    int DataIndexOf(int cellIndex) const;
    int FirstCellEndingAfter(float position) const;
    RecyclingCell* Take();
    void Recycle(RecyclingCell& cell);
    void PlaceCell(RecyclingCell& cell) const;
    void FinishJump();
    void MoveTo(float position);

    Ref<Component> source_;
    std::vector<float> offsets_, sizes_;  // per data index; offsets from the start of one pass
    float total_ = 0, period_ = 0;
    int copies_ = 1;                        // passes laid end to end in the strip when looping
    std::vector<Ref<RecyclingCell>> live_;  // sorted by cell index
    std::vector<Ref<RecyclingCell>> pool_;
    int created_ = 0;
    bool reportedNoTemplate_ = false;
    bool measured_ = false;
    Connection scrolled_;

    TweenHandle jump_;
    float jumpTo_ = 0;
    std::function<void()> jumpDone_;
};

}  // namespace engine
