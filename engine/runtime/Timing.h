#pragma once
// The frame's clock readings, set by the runtime at the start of each frame and read through Time.
namespace engine {

struct Timing {
    float delta = 0, unscaledDelta = 0, timeScale = 1;               // seconds
    double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;  // seconds since start
    long frame = 0;
    bool inFixedStep = false;
};

}  // namespace engine
