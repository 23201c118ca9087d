#pragma once
// One tracked finger (the mouse counts as finger 0).
#include "engine/runtime/Math.h"

namespace engine {

struct Finger {
    int index = 0;
    Vec2 screenPosition;       // pixels, y down
    Vec2 lastScreenPosition;   // at the previous frame
    Vec2 startScreenPosition;  // where it went down
    float age = 0;             // seconds of real time since it went down
    bool up = false;           // lifted this frame
    bool tap = false;          // lifted quickly without moving far
    bool swipe = false;        // lifted quickly after moving far
    bool startedOverGui = false;

    Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
    float travel() const { return Vec2::Distance(screenPosition, startScreenPosition); }
};

}  // namespace engine
