#pragma once
// Frame timing as the game reads it. Values are set by the runtime at the start of each frame.
namespace engine {

class Time {
public:
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;  // seconds; longer frames are cut to this
    static constexpr float kFixedDeltaTime = 0.02f;         // seconds of game time per fixed step

    static float deltaTime();          // scaled; inside FixedUpdate the fixed step
    static float unscaledDeltaTime();  // capped, not scaled
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time();           // game seconds since start (scaled)
    static double unscaledTime();   // capped real seconds since start
    static double fixedTime();      // game time of the last fixed step
    static double realtimeSinceStartup();  // uncapped real seconds since start
    static long frameCount();
};

}  // namespace engine
