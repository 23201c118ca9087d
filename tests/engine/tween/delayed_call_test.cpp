/*
 * Checks when delayed callbacks run and what stops them. Each call belongs to a game object and
 * returns a handle that is active while the call is pending; the fixture steps frames of 1/60 s
 * and records the callbacks that ran by name.
 */
#include "TweenFixture.h"

namespace engine_tests {
namespace {

using namespace engine;

using DelayedCalls = TweenFixture;

TEST_F(DelayedCalls, RunOnAnInactiveOwnerInGameOrRealTime) {
    GameObject* owner = GameObject::Create("Sleeper");
    owner->SetActive(false);
    runtime.SetTimeScale(0.5f);
    TweenHandle game = Tween::DelayedCall(*owner, 1, Record("game"));
    TweenHandle real = Tween::DelayedCall(*owner, 1, Record("real"), /*ignoreTimeScale*/ true);
    // 59 frames are just short of the 1 s delay and the 60th reaches it. At half speed the
    // game-time call has then counted only 0.5 s, so it needs 60 frames more.
    Frames(59);
    EXPECT_TRUE(events.empty());
    Frame();  // 1 s of real time
    EXPECT_EQ(events, std::vector<std::string>{"real"});
    EXPECT_FALSE(real.IsActive());
    EXPECT_TRUE(game.IsActive());
    Frames(59);
    EXPECT_EQ(Count("game"), 0);
    Frame();  // 2 s of real time, 1 s of game time at half speed
    EXPECT_EQ(events, (std::vector<std::string>{"real", "game"}));
    EXPECT_FALSE(game.IsActive());
}

TEST_F(DelayedCalls, CancelledThroughTheHandleOrSilentWithTheirOwner) {
    GameObject* owner = GameObject::Create("Owner");
    GameObject* doomed = GameObject::Create("Doomed");
    TweenHandle cancelled =
        Tween::DelayedCall(*owner, 0.5f, Record("cancelled")).OnKill(Record("cancel kill"));
    TweenHandle orphan = Tween::DelayedCall(*doomed, 0.5f, Record("orphan")).OnKill(Record("orphan kill"));
    Frame();
    cancelled.Kill();
    Destroy(doomed);
    RunFor(1);
    // Killing through the handle runs OnKill but not the callback. Destroying the owner runs
    // neither, so code that relies on OnKill hears nothing in that case.
    EXPECT_EQ(events, std::vector<std::string>{"cancel kill"});
    EXPECT_FALSE(cancelled.IsActive());
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(DelayedCalls, ZeroDelayRunsAtTheNextTweenPhaseNotInTheCall) {
    GameObject* owner = GameObject::Create("Owner");
    Tween::DelayedCall(*owner, 0, Record("now"));
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(events, std::vector<std::string>{"now"});
    // A second frame shows that the call ran once and does not repeat.
    Frame();
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
}  // namespace engine_tests
