#pragma once
// Base of interface components that take pointer input: buttons, toggles, sliders, scroll areas.
//
// The interface system finds the front-most element under a pointer and hands its events to the nearest
// handler at or above it: presses and clicks to the first that takes presses, drags to the first that
// takes drags (a button inside a scroll area lets the area drag, which cancels the button's click).
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, y down
    Vec2 pressPosition;  // where it went down
    Vec2 delta;          // screen pixels since the previous event of this pointer
    bool dragging = false;
};

class PointerHandler : public Component {
public:
    virtual bool TakesPresses() const { return false; }
    virtual bool TakesDrags() const { return false; }
    // False when a drag should start at the first movement (a slider's knob follows at once).
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEventData&) {}
    // The press ended: released (anywhere) or cancelled.
    virtual void OnPointerUp(const PointerEventData&) {}
    // Released over the element it went down on, with no drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
    // While pressed, the pointer moved onto or off the pressed element.
    virtual void OnPressHover(bool /*over*/) {}
    // A press went down on or below this handler, which would take its drag (a scroll area stops gliding).
    virtual void OnDragCandidate(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
