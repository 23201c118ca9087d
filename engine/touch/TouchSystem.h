#pragma once
// The touch layer: fingers with tap and swipe, their signals, and the selection of tappable objects.
#include <functional>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Signal.h"
#include "engine/touch/Finger.h"
#include "engine/touch/TouchSelectable.h"

namespace engine {

class TouchSystem : public RuntimeService {
public:
    static constexpr float kTapThreshold = 0.2f;     // seconds: a longer press is no tap
    static constexpr float kSwipeThreshold = 50.0f;  // pixels of travel that make a swipe, not a tap

    explicit TouchSystem(Runtime& rt);
    ~TouchSystem() override;
    static TouchSystem& Get() { return Runtime::Current().Service<TouchSystem>(); }

    // Fingers down now, plus those lifted this frame (up == true).
    const std::vector<Finger>& fingers() const { return fingers_; }
    int selectedCount() const;

    Signal<const Finger&> onFingerDown;
    Signal<const Finger&> onFingerUpdate;
    Signal<const Finger&> onFingerUp;
    Signal<const Finger&> onFingerTap;
    Signal<const Finger&> onFingerSwipe;
    // Any selectable selected or deselected, by a finger or by the game itself.
    Signal<TouchSelectable&> onAnySelected;
    Signal<TouchSelectable&> onAnyDeselected;

    // The selectables under a screen point, front-most first (installed by the physics/camera layer).
    std::function<std::vector<TouchSelectable*>(Vec2 screen)> hitTest;
    // Whether a screen point lies over the interface (installed by the interface layer).
    std::function<bool(Vec2 screen)> overInterface;
    bool IsOverInterface(Vec2 screen) const { return overInterface && overInterface(screen); }
    // Default hit test: colliders under the point through the main camera, front-most first.
    static std::vector<TouchSelectable*> HitTestColliders(Vec2 screen);

    // Fingers are tracked only while an enabled TouchInput is active (TouchInput counts itself).
    bool enabled() const { return inputs_ > 0; }
    void AddInput() { ++inputs_; }
    void RemoveInput();

private:
    friend class TouchSelectable;
    void Process();
    void FingerDown(Finger& f);
    void FingerUp(const Finger& f);

    Runtime& rt_;
    int system_ = 0;
    std::vector<Finger> fingers_;
    std::vector<Ref<TouchSelectable>> selected_;
    int inputs_ = 0;
};

}  // namespace engine
