#pragma once
// The interface's per-runtime state: canvases placed under the camera each frame, layout, hit tests,
// and the routing of this frame's pointer events to buttons, toggles, sliders and scroll areas.
#include <functional>
#include <vector>

#include "engine/render/View.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Canvas;
class Graphic;

class UiSystem : public RuntimeService {
public:
    static constexpr float kDragThreshold = 10.0f;  // screen pixels a press moves before it becomes a drag

    explicit UiSystem(Runtime& rt);
    ~UiSystem() override;
    static UiSystem& Get() { return Runtime::Current().Service<UiSystem>(); }

    // The main camera's mapping this frame.
    View view() const;
    // Replaces the main camera as the source of the mapping (tools, tests).
    std::function<View()> viewSource;
    Vec3 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }
    Vec2 WorldToScreen(Vec3 world) const { return view().WorldToScreen(world.xy()); }

    // Places every canvas under the camera and brings rects and layout groups up to date.
    void UpdateLayout();
    // The same for one root canvas under a view (a canvas built after the layout pass draws placed).
    static void LayOut(Canvas& canvas, const View& view);
    // Root canvases, back to front as the render system draws them.
    std::vector<Canvas*> SortedCanvases() const;

    // Raycast targets under a screen point, front-most first, inside their masks, leaving out those under
    // a fading group that lets touches through.
    std::vector<Graphic*> RaycastAll(Vec2 screen);
    bool IsPointerOverInterface(Vec2 screen) { return !RaycastAll(screen).empty(); }
    // The handler a pointer pressed, while it is held; null otherwise.
    PointerHandler* PressedHandler(int pointerId) const;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    struct PointerState {
        int id = 0;
        Ref<PointerHandler> press;
        Ref<PointerHandler> drag;
        Vec2 pressPosition, position;
        bool dragging = false;
        bool over = true;
    };
    void ProcessPointers();
    void Down(int id, Vec2 p);
    void Move(PointerState& s, Vec2 p);
    void Up(PointerState& s, Vec2 p, bool cancelled);
    PointerEventData Data(const PointerState& s, Vec2 previous) const;

    Runtime& rt_;
    int touchSystem_ = 0;
    int lateSystem_ = 0;
    long layoutFrame_ = -1;
    std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
    std::vector<PointerState> pointers_;
    std::vector<CanvasEntry> entries_;
    std::vector<Bounds> rects_;
};

}  // namespace engine
