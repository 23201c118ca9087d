/*
 * Turns pointer events into calls on the handlers under them, and keeps the canvases laid out for
 * drawing and hit tests. In the Touch phase events go through Down, Move or Up, which keep one
 * PointerState per held pointer and find their targets with RaycastAll. That needs current rects,
 * so it runs the layout itself if this frame has had none. Handlers and canvases are held by Ref,
 * since callbacks may destroy them between steps.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderOrder.h"
#include "engine/runtime/GameObject.h"
#include "engine/touch/TouchSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

// Searches from the hit object up through its parents for the nearest active handler, so a button
// inside a scroll area can take the press while the area takes the drag.
PointerHandler* FindHandler(const GameObject& from, bool presses) {
    for (const GameObject* g = &from; g; g = g->parent())
        for (PointerHandler* h : g->GetComponents<PointerHandler>())
            if (h->isActiveAndEnabled() && (presses ? h->TakesPresses() : h->TakesDrags())) return h;
    return nullptr;
}

// Outer groups are applied before the ones inside them; an inactive object ends the walk for its
// whole subtree.
void ApplyLayout(GameObject& go) {
    if (!go.activeSelf()) return;
    for (LayoutGroup* g : go.GetComponents<LayoutGroup>())
        if (g->enabled()) g->Apply();
    for (auto& ch : go.children()) ApplyLayout(*ch);
}

}  // namespace

UiSystem::UiSystem(Runtime& rt) : rt_(rt) {
    TouchSystem& touch = rt.Service<TouchSystem>();
    touch.overInterface = [this](Vec2 screen) { return IsPointerOverInterface(screen); };
    touchSystem_ = rt.AddSystem(Phase::Touch, [this] { ProcessPointers(); });
    lateSystem_ = rt.AddSystem(Phase::LateUpdate, [this] { UpdateLayout(); });
}

// The registered callbacks capture this, so none may outlive it.
UiSystem::~UiSystem() {
    rt_.RemoveSystem(touchSystem_);
    rt_.RemoveSystem(lateSystem_);
    if (auto* touch = rt_.FindService<TouchSystem>()) touch->overInterface = nullptr;
}

View UiSystem::view() const {
    if (viewSource) return viewSource();
    if (Ref<Camera> camera = Camera::main()) return camera->view();
    View v;
    const Display& d = rt_.Service<Display>();
    v.width = d.width;
    v.height = d.height;
    return v;
}

void UiSystem::Register(Canvas& canvas) {
    for (auto& c : canvases_)
        if (c.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

// Also drops entries whose canvas is already gone.
void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiSystem::UpdateLayout() {
    // Marked before the work, so a RaycastAll made during layout does not start it again.
    layoutFrame_ = rt_.timing().frame;
    View v = view();
    std::vector<Ref<Canvas>> roots;
    for (auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    for (auto& c : roots)
        if (c) LayOut(*c, v);
}

void UiSystem::LayOut(Canvas& canvas, const View& view) {
    canvas.FollowView(view);
    if (RectTransform* rt = canvas.rectTransform()) rt->UpdateTree();
    ApplyLayout(canvas.gameObject());
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (auto& c : canvases_)
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c.get());
    // The render system's order: sorting groups, (layer, order), then hierarchy order.
    std::vector<std::pair<RenderOrder::Position, Canvas*>> keyed;
    for (Canvas* c : out) keyed.emplace_back(RenderOrder::PositionOf(c->gameObject(), c->sortingKey()), c);
    // Only positions are compared; canvases with equal ones stay in the order they were enabled.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
    if (layoutFrame_ != rt_.timing().frame) UpdateLayout();
    View v = view();
    Vec3 world = v.ScreenToWorld(screen);
    std::vector<Graphic*> hits;
    std::vector<CanvasEntry>& entries = entries_;  // kept between calls for their storage
    std::vector<Bounds>& rects = rects_;
    auto canvases = SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        entries.clear();
        rects.clear();
        (*it)->CollectEntries(v, entries, rects);
        for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
            if (!e->graphic->raycastTarget || !e->blocksTouches) continue;
            // Clip and hole are indexes into rects, negative for none: a point must lie inside the
            // clip and outside the hole.
            if (e->clip >= 0 && !rects[size_t(e->clip)].Contains(screen)) continue;
            if (e->hole >= 0 && rects[size_t(e->hole)].Contains(screen)) continue;
            if (e->graphic->Raycast(world, e->localToWorld)) hits.push_back(e->graphic);
        }
    }
    return hits;
}

PointerHandler* UiSystem::PressedHandler(int pointerId) const {
    for (auto& s : pointers_)
        if (s.id == pointerId) return s.press.get();
    return nullptr;
}

// The delta is measured from previous: (100, 50) to (104, 47) gives (4, -3). Passing the current
// position gives zero.
PointerEventData UiSystem::Data(const PointerState& s, Vec2 previous) const {
    return {s.id, s.position, s.pressPosition, s.position - previous, s.dragging};
}

void UiSystem::ProcessPointers() {
    auto* input = rt_.FindService<InputSystem>();
    if (!input) return;
    auto events = input->events();  // a handler may cause more input; read this frame's as they were
    for (const PointerEvent& e : events) {
        auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& s) { return s.id == e.id; });
        if (e.phase == PointerPhase::Down) {
            if (it == pointers_.end()) Down(e.id, e.position);
            continue;
        }
        if (it == pointers_.end()) continue;
        if (e.phase == PointerPhase::Move) {
            Move(*it, e.position);
            continue;
        }
        // Copied out and erased first, so handlers called from Up no longer find this pointer
        // held, and changes to pointers_ cannot touch the state in use.
        PointerState s = *it;
        pointers_.erase(it);
        Up(s, e.position, e.phase == PointerPhase::Cancel);
    }
}

void UiSystem::Down(int id, Vec2 p) {
    PointerState s;
    s.id = id;
    s.pressPosition = s.position = p;
    auto hits = RaycastAll(p);
    if (!hits.empty()) {
        s.press = FindHandler(hits.front()->gameObject(), true);
        s.drag = FindHandler(hits.front()->gameObject(), false);
    }
    // Stored before the callbacks so PressedHandler already answers. A press that hits nothing is
    // stored too, with no handlers, so sliding onto a button later does not press it.
    pointers_.push_back(s);
    if (s.drag) s.drag->OnDragCandidate(Data(s, p));
    if (s.press) s.press->OnPointerDown(Data(s, p));
}

void UiSystem::Move(PointerState& s, Vec2 p) {
    Vec2 previous = s.position;
    s.position = p;
    if (!s.dragging && s.drag) {
        float threshold = s.drag->UsesDragThreshold() ? kDragThreshold : 0.0f;
        float travel = Vec2::Distance(p, s.pressPosition);
        // With the threshold of 10, a press at (100, 100) moved to (106, 108) has travelled
        // exactly 10 and starts the drag. Without a threshold, any movement does.
        if (travel > 0 && travel >= threshold) {
            s.dragging = true;
            // A drag taken by an enclosing scroll area ends the press without a click.
            if (s.press && s.press.get() != s.drag.get()) {
                Ref<PointerHandler> press = s.press;
                s.press.reset();
                press->OnPointerUp(Data(s, previous));
            }
            // Checked again because OnPointerUp may have destroyed the drag handler.
            if (s.drag) s.drag->OnBeginDrag(Data(s, previous));
        }
    }
    if (s.dragging && s.drag) s.drag->OnDrag(Data(s, previous));
    if (s.press && !s.dragging) {
        auto hits = RaycastAll(p);
        bool over = !hits.empty() && FindHandler(hits.front()->gameObject(), true) == s.press.get();
        // Told only on a change; over starts true because the press began on the handler.
        if (over != s.over) {
            s.over = over;
            s.press->OnPressHover(over);
        }
    }
}

void UiSystem::Up(PointerState& s, Vec2 p, bool cancelled) {
    // The release may be somewhere no move reported, so it is first handled as a move, which can
    // still start a drag and rule out the click.
    if (p != s.position) Move(s, p);
    PointerEventData data = Data(s, s.position);
    if (Ref<PointerHandler> press = s.press) {
        press->OnPointerUp(data);
        // A click needs a release over the same handler, no drag and no cancel, and a handler that
        // survived OnPointerUp. A cancelled pointer still gets OnPointerUp and OnEndDrag, so
        // handlers can leave their pressed or dragged state.
        if (!cancelled && !s.dragging && press) {
            auto hits = RaycastAll(p);
            if (!hits.empty() && FindHandler(hits.front()->gameObject(), true) == press.get())
                press->OnPointerClick(data);
        }
    }
    if (s.dragging && s.drag) s.drag->OnEndDrag(data);
}

}  // namespace engine
