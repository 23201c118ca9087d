#pragma once
// Touches, the primary mouse button, the wheel and the back key, gathered once per frame.
//
// Raw SDL events arrive through PlatformEvents while the host pumps; scripted events (tests, the
// autoplayer) are queued with Script(). Both become this frame's pointer events in the main-thread
// queue phase, before the touch layer and Update read them.
#include <SDL2/SDL_events.h>

#include <deque>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/runtime/Runtime.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

// One finger or the mouse. Ids: the mouse is 0, touches count from 1 in the order they went down.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int id = 0;
    Vec2 position;  // screen pixels, y down
};

struct PinchEvent {
    Vec2 center;           // screen pixels
    float scale = 1;       // > 1 zooms in (fingers apart), < 1 zooms out
};

struct Pointer {
    int id = 0;
    Vec2 position;
    bool down = false;
};

class InputSystem : public RuntimeService {
public:
    static constexpr float kWheelZoomStep = 1.1f;  // pinch scale per wheel notch

    explicit InputSystem(Runtime& rt);
    ~InputSystem() override;
    static InputSystem& Get() { return Runtime::Current().Service<InputSystem>(); }

    // This frame.
    const std::vector<PointerEvent>& events() const { return events_; }
    const std::vector<PinchEvent>& pinches() const { return pinches_; }
    bool backPressed() const { return back_; }
    const std::vector<Pointer>& pointers() const { return pointers_; }  // those down now
    const Pointer* FindPointer(int id) const;

    // Unity-style queries for the primary pointer (the mouse or the first touch).
    bool GetMouseButtonDown() const;
    bool GetMouseButton() const;
    bool GetMouseButtonUp() const;
    Vec2 mousePosition() const { return lastPosition_; }

    // Scripted input: events are delivered in the frame after `frames` more frames (0 = next frame).
    void Inject(const PointerEvent& e, int frames = 0);
    void InjectPinch(const PinchEvent& p, int frames = 0);
    void InjectBack(int frames = 0);
    bool HasPendingScript() const { return !script_.empty(); }

    // Feeds one raw SDL event (the host does this through PlatformEvents).
    void OnSdlEvent(const SDL_Event& e);

private:
    struct Scripted {
        long frame;
        int kind;  // 0 pointer, 1 pinch, 2 back
        PointerEvent pointer;
        PinchEvent pinch;
    };
    void BeginFrame();
    void Apply(const PointerEvent& e);
    Vec2 FromNormalized(float x, float y) const;
    int TouchId(SDL_FingerID finger, bool create);

    Runtime& rt_;
    Connection platform_;
    int system_ = 0;
    std::vector<PointerEvent> raw_;
    std::vector<PinchEvent> rawPinches_;
    bool rawBack_ = false;
    std::deque<Scripted> script_;
    std::vector<PointerEvent> events_;
    std::vector<PinchEvent> pinches_;
    bool back_ = false;
    std::vector<Pointer> pointers_;
    std::vector<std::pair<SDL_FingerID, int>> fingerIds_;
    int nextTouchId_ = 1;
    Vec2 lastPosition_;
    Vec2 mouse_;
};

}  // namespace engine
