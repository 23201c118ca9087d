/*
 * Maps a scroll position to a range of cell indices and keeps one placed view for each index in
 * that range. Measure turns the source's sizes into offsets, Setup prepares the content strip, and
 * Refresh compares the range with the live views, sending leavers to the pool and filling gaps
 * through Take. Scroll signals, LateUpdate, jumps and reloads end in Refresh, which reads the
 * position back from the content's anchored position. When looping, cell indices run on past the
 * data count, and Wrap moves the strip back by whole passes so that its middle pass stays under
 * the view.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
// Rounds towards minus infinity, where plain division rounds towards zero, so indices before the
// first pass fall in pass -1: with b = 5, -1 and -5 give -1, and -6 gives -2. b must be positive.
int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
constexpr int kMaxLiveCells = 4096;  // a guard against a zero-size data source filling the view for ever
}  // namespace

void RecyclingList::Awake() {
    Setup();
}

RecyclingListSource* RecyclingList::Source() const {
    return dynamic_cast<RecyclingListSource*>(source_.get());
}

RectTransform* RecyclingList::Content() const {
    ScrollArea* s = scrollArea();
    return s ? s->content.get() : nullptr;
}

// A component of the wrong kind is reported but still stored; Source() then yields null, so the
// reload leaves the list empty. Null clears the list without a message.
void RecyclingList::SetSource(Component* source) {
    source_ = source;
    if (source && !dynamic_cast<RecyclingListSource*>(source))
        Log::Error("RecyclingList '", name(), "': source '", source->name(), "' is no RecyclingListSource");
    ReloadData();
}

// May run repeatedly: Awake and each reload call it, so a change of orientation or loop made in
// code takes effect at the next ReloadData.
void RecyclingList::Setup() {
    ScrollArea* s = scrollArea();
    if (!s) {
        Log::Error("RecyclingList '", name(), "' needs a ScrollArea on its object");
        return;
    }
    bool vertical = orientation == Orientation::Vertical;
    s->vertical = vertical;
    s->horizontal = !vertical;
    if (loop) s->movementType = ScrollArea::Movement::Unrestricted;
    if (!s->content) {
        RectTransform* view = s->viewRect();
        if (!view) return;
        GameObject* go = Runtime::Current().Attach(
            GameObject::CreateDetached("Content", std::make_unique<RectTransform>()), view);
        s->content = static_cast<RectTransform*>(&go->transform());
    }
    RectTransform* c = s->content.get();
    // The strip hangs from the view's top edge (vertical) or left edge (horizontal) and stretches
    // across the other axis, so an anchored position of zero means the start of the list.
    Vec2 lo = vertical ? Vec2{0, 1} : Vec2{0, 0}, hi = vertical ? Vec2{1, 1} : Vec2{0, 1};
    Vec2 pivot = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    if (c->anchorMin() != lo || c->anchorMax() != hi) c->SetAnchors(lo, hi);
    if (c->pivot() != pivot) c->SetPivot(pivot);
    if (!scrolled_.Connected()) scrolled_ = s->onValueChanged.Connect([this](Vec2) { Refresh(); });
}

float RecyclingList::viewLength() const {
    ScrollArea* s = scrollArea();
    RectTransform* v = s ? s->viewRect() : nullptr;
    if (!v) return 0;
    Vec2 size = v->size();
    return orientation == Orientation::Vertical ? size.y : size.x;
}

// Going forward moves the content up, so y grows, or left, so x falls; hence the minus sign for
// horizontal lists.
float RecyclingList::scrollPosition() const {
    RectTransform* c = Content();
    if (!c) return 0;
    Vec2 ap = c->anchoredPosition();
    return orientation == Orientation::Vertical ? ap.y : -ap.x;
}

// Does not clamp: ReloadData and JumpPosition limit the value before it gets here. Gliding is
// stopped first, or it would carry the content away from the position just set.
void RecyclingList::SetScrollPosition(float position) {
    RectTransform* c = Content();
    if (!c) return;
    if (ScrollArea* s = scrollArea()) s->StopMovement();
    Vec2 ap = c->anchoredPosition();
    if (orientation == Orientation::Vertical)
        ap.y = position;
    else
        ap.x = -position;
    c->SetAnchoredPosition(ap);
    Refresh();
}

void RecyclingList::Measure() {
    RecyclingListSource* src = Source();
    int n = src ? std::max(0, src->CellCount()) : 0;
    offsets_.assign(size_t(n), 0);
    sizes_.assign(size_t(n), 0);
    float start = loop ? 0 : paddingStart;
    float at = start;
    for (int i = 0; i < n; ++i) {
        sizes_[size_t(i)] = std::max(0.0f, src->CellSize(i));
        offsets_[size_t(i)] = at;
        at += sizes_[size_t(i)] + spacing;
    }
    // The period keeps the spacing after the last cell, which separates it from the first cell of
    // the next pass. The total drops it: three cells of 100 with spacing 10 and paddings of 5 give
    // offsets 5, 115, 225 and a total of 335 - 10 + 5 = 330.
    period_ = at - start;
    total_ = n > 0 ? at - spacing + paddingEnd : paddingStart + paddingEnd;
    copies_ = 1;
    // The count is odd, so copies_ / 2 is the middle pass with equal room on both sides. A view of
    // 600 over a period of 1000 gives 3 + 2 * 1 = 5 passes, the middle one starting at 2000.
    if (loop && period_ > 0) copies_ = 3 + 2 * int(std::ceil(viewLength() / period_));
    float length = loop ? period_ * float(copies_) : total_;
    if (RectTransform* c = Content()) {
        Vec2 sd = orientation == Orientation::Vertical ? Vec2{0, length} : Vec2{length, 0};
        c->SetSizeDelta(sd);
    }
    measured_ = true;
}

void RecyclingList::ReloadData() {
    Setup();
    // Walks a copy because Recycle emits a signal, and a listener may change live_ meanwhile.
    for (auto& r : std::vector<Ref<RecyclingCell>>(live_))
        if (r) Recycle(*r);
    live_.clear();
    float keep = scrollPosition();
    Measure();
    if (!loop)
        keep = Mathf::Clamp(keep, 0.0f, std::max(0.0f, total_ - viewLength()));
    else if (period_ > 0 && !offsets_.empty())
        keep = std::fmod(std::fmod(keep, period_) + period_, period_) + float(copies_ / 2) * period_;
    SetScrollPosition(keep);
}

// Example for a loop of five cells of 100 without spacing: k = -1 lies in pass -1 at data index 4,
// so it starts at -500 + 400 = -100.
float RecyclingList::CellStart(int k) const {
    int n = int(offsets_.size());
    if (!loop) return offsets_[size_t(k)];
    int c = FloorDiv(k, n);
    return float(c) * period_ + offsets_[size_t(k - c * n)];
}

int RecyclingList::DataIndexOf(int k) const {
    int n = int(offsets_.size());
    return loop ? k - FloorDiv(k, n) * n : k;
}

float RecyclingList::CellSize(int k) const {
    return sizes_[size_t(DataIndexOf(k))];
}

// A binary search, which relies on cell ends not decreasing with the index. It returns n when no
// cell ends past the position; in a loop that is the gap after the last cell, and copy * n + n is
// rightly the first cell of the next pass.
int RecyclingList::FirstCellEndingAfter(float position) const {
    int n = int(offsets_.size());
    int copy = 0;
    float rel = position;
    if (loop) {
        copy = int(std::floor(position / period_));
        rel = position - float(copy) * period_;
    }
    int lo = 0, hi = n;  // the first index whose end lies past rel
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (offsets_[size_t(mid)] + sizes_[size_t(mid)] > rel)
            hi = mid;
        else
            lo = mid + 1;
    }
    return copy * n + lo;
}

void RecyclingList::Wrap() {
    if (period_ <= 0) return;
    float lo = float(copies_ / 2) * period_;
    float p = scrollPosition();
    if (p >= lo && p < lo + period_) return;
    // With a period of 1000 and the middle pass at 2000, position 3100 is one pass too far: the
    // content shifts back to 2100 and cell 31 of a ten-cell list becomes 21. The data index is
    // unchanged, so views are moved but not filled again.
    int passes = int(std::floor((p - lo) / period_));
    float shift = float(passes) * period_;
    ScrollArea* s = scrollArea();
    if (!s) return;
    s->ShiftContent(orientation == Orientation::Vertical ? Vec2{0, -shift} : Vec2{shift, 0});
    int n = int(offsets_.size());
    for (auto& r : live_)
        if (r) {
            r->cellIndex_ -= passes * n;
            PlaceCell(*r);
        }
}

void RecyclingList::Refresh() {
    if (!measured_) Measure();
    RectTransform* content = Content();
    int n = int(offsets_.size());
    std::erase_if(live_, [](const Ref<RecyclingCell>& r) { return !r; });
    if (!Source() || n == 0 || !content) {
        for (auto& r : std::vector<Ref<RecyclingCell>>(live_))
            if (r) Recycle(*r);
        live_.clear();
        return;
    }
    // No wrapping during a jump: the tween runs towards an absolute position, which a shift of the
    // strip would make wrong.
    if (loop && !isJumping()) Wrap();
    float p = scrollPosition();
    float a = p - lookAhead, b = p + viewLength() + lookAhead;
    // Cells of 100 without spacing, position 250, view 300 and no look-ahead give the range 250 to
    // 550: first is 2 (ends at 300) and last is 5 (starts at 500).
    int first = FirstCellEndingAfter(a);
    int last = first - 1;
    for (int k = first; (loop || k < n) && CellStart(k) < b && k - first < kMaxLiveCells; ++k) last = k;

    std::vector<Ref<RecyclingCell>> keep, leaving;
    for (auto& r : live_) (r->cellIndex_ >= first && r->cellIndex_ <= last ? keep : leaving).push_back(r);
    // The leavers are out of live_ before Recycle notifies listeners, so a listener asking for the
    // visible cells no longer finds them.
    live_ = keep;
    for (auto& r : leaving)
        if (r) Recycle(*r);
    RecyclingListSource* src = Source();
    for (int k = first; k <= last; ++k) {
        auto it = std::lower_bound(live_.begin(), live_.end(), k, [](const Ref<RecyclingCell>& r, int key) {
            return r && r->cellIndex_ < key;
        });
        if (it != live_.end() && *it && (*it)->cellIndex_ == k) continue;
        RecyclingCell* cell = Take();
        if (!cell) return;
        // Index and place are set, and the view is in live_, before it is activated and shown, so
        // code run by those calls already finds it in position.
        cell->cellIndex_ = k;
        cell->dataIndex_ = DataIndexOf(k);
        PlaceCell(*cell);
        live_.insert(it, Ref<RecyclingCell>(cell));
        // Activation, ShowCell and the signal run outside code that may destroy the view or
        // replace the source; hence the checks between the calls and the fresh Source() after
        // them.
        Ref<RecyclingCell> keepAlive(cell);
        cell->gameObject().SetActive(true);
        if (src && keepAlive) src->ShowCell(*cell, cell->dataIndex_);
        if (keepAlive) onCellVisibilityChanged.Emit(*cell, true);
        src = Source();
        if (!src) return;
    }
}

RecyclingCell* RecyclingList::Take() {
    // References to views destroyed while pooled are dropped here until a living one turns up.
    while (!pool_.empty()) {
        Ref<RecyclingCell> r = pool_.back();
        pool_.pop_back();
        if (r) return r.get();
    }
    GameObject* go = nullptr;
    if (cellTemplate) {
        go = Instantiate(cellTemplate, Content());
    } else if (cellFactory) {
        if (std::unique_ptr<GameObject> made = cellFactory())
            go = Runtime::Current().Attach(std::move(made), Content());
    } else {
        if (!reportedNoTemplate_)
            Log::Error("RecyclingList '", name(), "' has no cell template to make views from");
        reportedNoTemplate_ = true;
        return nullptr;
    }
    if (!go || !RectTransform::Of(&go->transform())) {
        Log::Error("RecyclingList '", name(), "': a cell view must be an object with a RectTransform");
        if (go) Destroy(go);
        cellTemplate = nullptr;  // one line, not one per frame
        cellFactory = nullptr;
        return nullptr;
    }
    RecyclingCell* cell = go->GetOrAddComponent<RecyclingCell>();
    ++created_;
    return cell;
}

// Listeners are told first, while the data index is still readable, and may destroy the view,
// which then must not enter the pool. The caller has to remove the cell from live_.
void RecyclingList::Recycle(RecyclingCell& cell) {
    onCellVisibilityChanged.Emit(cell, false);
    if (!cell.IsAlive()) return;
    cell.dataIndex_ = -1;
    cell.gameObject().SetActive(false);
    pool_.emplace_back(&cell);
}

void RecyclingList::PlaceCell(RecyclingCell& cell) const {
    RectTransform* rt = cell.rectTransform();
    if (!rt) return;
    float start = CellStart(cell.cellIndex_), size = CellSize(cell.cellIndex_);
    bool vertical = orientation == Orientation::Vertical;
    Vec2 lo = vertical ? Vec2{0, 1} : Vec2{0, 0}, hi = vertical ? Vec2{1, 1} : Vec2{0, 1};
    Vec2 pivot = vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    if (rt->anchorMin() != lo || rt->anchorMax() != hi) rt->SetAnchors(lo, hi);
    if (rt->pivot() != pivot) rt->SetPivot(pivot);
    rt->SetSizeDelta(vertical ? Vec2{0, size} : Vec2{size, 0});
    // Local y points up, so a vertical cell starting at 200 sits at y = -200.
    rt->SetAnchoredPosition(vertical ? Vec2{0, -start} : Vec2{start, 0});
}

// In a looping list several live views can show the same data index; the first in list order is
// returned.
RecyclingCell* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    for (auto& r : live_)
        if (r && r->dataIndex_ == dataIndex) return r.get();
    return nullptr;
}

std::vector<RecyclingCell*> RecyclingList::visibleCells() const {
    std::vector<RecyclingCell*> out;
    for (auto& r : live_)
        if (r) out.push_back(r.get());
    return out;
}

int RecyclingList::pooledCount() const {
    return int(
        std::count_if(pool_.begin(), pool_.end(), [](const Ref<RecyclingCell>& r) { return bool(r); }));
}

float RecyclingList::JumpPosition(int dataIndex, float scrollerOffset, float cellOffset,
                                  bool useSpacing) const {
    int n = int(offsets_.size());
    if (n == 0) return 0;
    int i = loop ? DataIndexOf(dataIndex) : std::clamp(dataIndex, 0, n - 1);
    float gap = useSpacing ? spacing : 0;
    float from = offsets_[size_t(i)] - gap, to = offsets_[size_t(i)] + sizes_[size_t(i)] + gap;
    // Cells of 100, spacing 10 and no padding: index 3 starts at 330, or spans 320 to 440 with its
    // gaps. Both offsets at 0.5 in a view of 300 give 380 - 150 = 230.
    float target = from + (to - from) * cellOffset - viewLength() * scrollerOffset;
    if (!loop) return Mathf::Clamp(target, 0.0f, std::max(0.0f, total_ - viewLength()));
    // The repeat of that position nearest to where the list is now: the shorter way round.
    float now = scrollPosition();
    // With period 1000, a target of 100 seen from 2900 becomes 3100: 200 forward instead of 800
    // back.
    return target + std::round((now - target) / period_) * period_;
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    float duration, Ease ease, std::function<void()> onComplete) {
    if (!measured_) Measure();
    jump_.Kill();
    jumpTo_ = JumpPosition(dataIndex, scrollerOffset, cellOffset, useSpacing);
    jumpDone_ = std::move(onComplete);
    if (duration <= 0) return FinishJump();
    if (ScrollArea* s = scrollArea()) s->StopMovement();
    Ref<RecyclingList> self(this);
    jump_ = Tween::To(
                *this, [](RecyclingList& l) { return l.scrollPosition(); },
                [](RecyclingList& l, float p) { l.MoveTo(p); }, jumpTo_, duration)
                .SetEase(ease)
                .OnComplete([self] {
                    if (self) self->FinishJump();
                });
}

void RecyclingList::MoveTo(float position) {
    if (ScrollArea* s = scrollArea()) s->StopMovement();
    SetScrollPosition(position);
}

void RecyclingList::FinishJump() {
    // The handle is cleared first so that isJumping() is false and the Refresh inside
    // SetScrollPosition may wrap a looping list again.
    jump_ = {};
    SetScrollPosition(jumpTo_);
    // The callback is taken out of the member before it runs, so it can start another jump with a
    // callback of its own.
    auto done = std::move(jumpDone_);
    jumpDone_ = nullptr;
    if (done) done();
}

void RecyclingList::LateUpdate() {
    ScrollArea* s = scrollArea();
    if (isJumping() && s && s->isDragging()) {
        jumpDone_ = nullptr;  // the player took over
        jump_.Kill();
    }
    // Refreshing every frame, not just on scroll signals, also catches a resized view and live
    // views destroyed elsewhere.
    Refresh();
}

ENGINE_ENUM(RecyclingList::Orientation, {"Vertical", RecyclingList::Orientation::Vertical},
            {"Horizontal", RecyclingList::Orientation::Horizontal})

void RecyclingList::Fields(engine::Fields& f) {
    // The source and cellFactory are not among these fields, so they have to be set from code; a
    // list loaded from data shows nothing until SetSource is called.
    f("orientation", orientation);
    f("spacing", spacing);
    f("paddingStart", paddingStart);
    f("paddingEnd", paddingEnd);
    f("lookAhead", lookAhead);
    f("loop", loop);
    f("cellTemplate", cellTemplate);
}

ENGINE_COMPONENT(RecyclingList)

}  // namespace engine
