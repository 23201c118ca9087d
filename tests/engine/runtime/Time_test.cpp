/*
 * Checks how clock time turns into frames, fixed steps, routine wake-ups and the values Time
 * reports. The first test steps a World by a set number of seconds per frame and compares the
 * counters of a Clockwork component with a table of frame lengths and time scales. The second
 * posts app events, which take effect in the next stepped frame, and reads the recorder's log to
 * see which hooks ran and in what order. Its stages share one World, so each builds on the state
 * the previous one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "World.h"

namespace engine::test {
namespace {

// Counts frames and fixed steps and checks what Time says inside them.
class Clockwork : public Component {
public:
    int updates = 0, fixedSteps = 0, ticks = 0;
    double lastFixedTime = 0;
    bool fixedStepsRegular = true;  // every step 0.02 s of game time after the last one

    Routine Tick() {  // fires at most once a frame, however long the frame
        while (true) {
            co_await WaitSeconds(0.1);
            ++ticks;
        }
    }

protected:
    void Awake() override { StartRoutine(Tick()); }
    void Update() override { ++updates; }
    void FixedUpdate() override {
        ++fixedSteps;
        // Within a fixed step, time() is expected to be that step's own time, so neighbouring
        // steps differ by 0.02 even when several run in one frame. lastFixedTime starts at 0, so
        // the first step has to fall at 0.02.
        double t = Time::time();
        if (Time::deltaTime() != 0.02f || std::abs(t - lastFixedTime - 0.02) > 1e-6)
            fixedStepsRegular = false;
        lastFixedTime = t;
    }
};

TEST(Time, FramesAreCappedAtAThirdOfASecondAndFixedStepsAre20ms) {
    struct Case {
        const char* name;
        float timeScale;
        int frames;
        double seconds;  // on the clock per frame
        int fixedSteps, ticks;
        double gameTime, unscaledTime, realtime;
    };
    const double third = double(1.0f / 3.0f);
    // Fixed steps are the whole 0.02 s slices of scaled game time: 1/3 s holds 16.67, so 16 run,
    // and 2/3 s holds 33.3, so 33 run. The remainder carries over, which is why three capped
    // frames, 1 s together, give 50 steps and not 3 * 16 = 48. Realtime ignores both cap and
    // scale.
    std::vector<Case> cases = {
        {"one second of 1/60 s frames: 50 fixed steps", 1, 60, 1.0 / 60, 50, 10, 1, 1, 1},
        {"a 2 s frame counts 1/3 s, fires each thing once", 1, 1, 2, 16, 1, third, third, 2},
        {"three 2 s frames", 1, 3, 2, 50, 3, 3 * third, 3 * third, 6},
        {"half time scale: half the game time and fixed steps", 0.5f, 60, 1.0 / 60, 25, 5, 0.5, 1, 1},
        {"time scale 0: game time stands still", 0, 60, 1.0 / 60, 0, 0, 0, 1, 1},
        {"time scale 2 on a long frame: twice the capped delta", 2, 1, 2, 33, 1, 2 * third, third, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        auto* clock = static_cast<Clockwork*>(w.Root("Clock").AddComponent(std::make_unique<Clockwork>()));
        Time::SetTimeScale(c.timeScale);
        w.Step(c.frames, c.seconds);
        EXPECT_EQ(clock->updates, c.frames);
        EXPECT_EQ(clock->fixedSteps, c.fixedSteps);
        EXPECT_TRUE(clock->fixedStepsRegular);
        EXPECT_EQ(clock->ticks, c.ticks);
        EXPECT_NEAR(Time::time(), c.gameTime, 1e-5);
        EXPECT_NEAR(Time::unscaledTime(), c.unscaledTime, 1e-5);
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.realtime, 1e-9);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), float(std::min(c.seconds, third)));
        // The cap comes before the scale: a 2 s frame at scale 2 has a delta of 2/3 s, not 1/3 s.
        EXPECT_FLOAT_EQ(Time::deltaTime(), float(std::min(c.seconds, third)) * c.timeScale);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST(Time, AppLifeBackgroundPausesEverythingAndForegroundResumesWithTheCappedDelta) {
    World w;
    Recorder& a = w.Rec(w.Root("A"), "a");
    a.frames = true;
    w.Step();
    w.Take();

    w.rt.PostAppEvent(AppEvent::Background);
    w.Step();
    EXPECT_TRUE(w.rt.paused());
    // Read after the frame that delivered the pause, so the comparison below covers paused frames
    // only.
    const double gameTime = Time::time();
    const long frames = Time::frameCount();
    w.Step(600, 0.1);  // a minute in the background
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_EQ(Time::frameCount(), frames);
    EXPECT_EQ(w.Take(), (Lines{"a.Focus(false)", "a.Pause(true)"}));

    w.rt.PostAppEvent(AppEvent::Foreground);
    w.Step();
    EXPECT_FALSE(w.rt.paused());
    // This frame adds only 1/60 s to the clock, yet the delta is the full cap, because the minute
    // spent in the background counts as elapsed time.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(Time::time(), gameTime + 1.0 / 3.0, 1e-6);
    Lines resumed = w.Take();
    // The capped delta makes many fixed steps run here, so only the first two lines and the last
    // are compared; the size check keeps those accesses in range.
    ASSERT_GE(resumed.size(), 3u);
    EXPECT_EQ(Lines(resumed.begin(), resumed.begin() + 2), (Lines{"a.Pause(false)", "a.Focus(true)"}));
    EXPECT_EQ(resumed.back(), "a.LateUpdate");

    w.rt.PostAppEvent(AppEvent::FocusLost);  // focus alone does not pause
    w.rt.PostAppEvent(AppEvent::FocusGained);
    w.Step();
    // A 1/60 s frame is shorter than a fixed step and may or may not contain one, depending on the
    // remainder carried in, so those lines are dropped.
    Lines focus;
    for (auto& line : w.Take())
        if (line != "a.FixedUpdate") focus.push_back(line);
    EXPECT_EQ(focus, (Lines{"a.Focus(false)", "a.Focus(true)", "a.Update", "a.LateUpdate"}));

    Application::Quit();
    w.Step();
    EXPECT_TRUE(w.rt.quitting());
    // Once quitting, further frames add nothing to the log; the frame that handled the quit logged
    // no Update either.
    w.Step(3);
    EXPECT_EQ(w.Take(), (Lines{"a.Quit"}));
}

}  // namespace
}  // namespace engine::test
