/*
 * Checks the ways a tween can end: killed by target, handle or id, with or without completion, run
 * to its finish, rewound, or dropped because its target was destroyed. A test sets up tweens whose
 * callbacks add names to the events list through Record, steps time with RunFor or Frame, then
 * compares that list and the transforms with what is expected. The events list gathers names from
 * every tween in a test, so it is cleared wherever earlier entries would blur a later check.
 * Several tests also kill or create tweens from inside callbacks, where the stepping order within
 * one frame decides the result.
 */
#include "TweenFixture.h"

namespace engine_tests {
namespace {

using namespace engine;

// A second component on the object, with a value that a tween reaches through a getter and a
// setter.
struct Gauge : Component {
    float level = 0;
};

using TweenEnding = TweenFixture;

TEST_F(TweenEnding, KillWithAndWithoutCompletion) {
    for (bool complete : {false, true}) {
        Transform& t = NewObject();
        TweenHandle h = Tween::LocalMoveX(t, 10, 1)
                            .SetEase(Ease::Linear)
                            .OnComplete(Record("complete"))
                            .OnKill(Record("kill"));
        RunFor(0.5);
        // The first pass leaves its "kill" in the list; without this the second pass would count
        // two.
        events.clear();
        EXPECT_EQ(Tween::Kill(t, complete), 1);
        EXPECT_FALSE(h.IsActive());
        EXPECT_FALSE(Tween::IsTweening(t));
        if (complete) {
            EXPECT_EQ(t.localPosition().x, 10);
            EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
        } else {
            // Half of a linear 0 to 10 move.
            EXPECT_NEAR(t.localPosition().x, 5, 1e-3f);
            EXPECT_EQ(events, std::vector<std::string>{"kill"});
        }
        // Read after the kill, so the extra second of frames shows that the ended tween writes
        // nothing more.
        float x = t.localPosition().x;
        RunFor(1);
        EXPECT_EQ(t.localPosition().x, x);
        EXPECT_EQ(Count("kill"), 1);
        h.Kill(true);  // already over: nothing more
        EXPECT_EQ(Count("kill"), 1);
    }
}

TEST_F(TweenEnding, CompletingATweenStillInItsDelayStartsItFirst) {
    Transform& t = NewObject("Waiting", {1, 0, 0});
    Tween::LocalMoveX(t, 3, 1).SetDelay(5).OnStart(Record("start")).OnComplete(Record("complete"));
    Frame();
    // The tween has waited one frame of its 5 s delay, so completing it skips the rest: x goes
    // from 1 straight to 3, with start reported before complete.
    Tween::Kill(t, true);
    EXPECT_EQ(t.localPosition().x, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenEnding, KillCallbackRunsOnceAfterCompletion) {
    Transform& t = NewObject();
    Tween::LocalMoveX(t, 1, 0.2f)
        .OnUpdate(Record("update"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    RunFor(0.5);
    // An assertion that stops the test, because end() - 2 below is invalid on a shorter list.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(Count("update"), 12);  // one per frame for 0.2 s
    EXPECT_EQ(Count("kill"), 1);
}

TEST_F(TweenEnding, AnObjectMatchesItsComponentsTweens) {
    Transform& t = NewObject();
    Gauge* gauge = t.gameObject().AddComponent<Gauge>();
    Tween::LocalMoveX(t, 1, 1);
    Tween::To(
        *gauge, [](Gauge& g) { return g.level; }, [](Gauge& g, float v) { g.level = v; }, 1.0f, 1);
    TweenHandle call = Tween::DelayedCall(t.gameObject(), 1, [] {});
    EXPECT_TRUE(Tween::IsTweening(t));
    // The order of the two kills matters: going through the game object first would also take the
    // transform's tween, and the counts 1 and 2 could not be told apart.
    EXPECT_EQ(Tween::Kill(t), 1);  // the transform's own
    EXPECT_TRUE(call.IsActive());
    EXPECT_TRUE(Tween::IsTweening(t.gameObject()));
    EXPECT_EQ(Tween::Kill(t.gameObject()), 2);  // the gauge's and the call bound to the object
    EXPECT_FALSE(Tween::IsTweening(t.gameObject()));
}

TEST_F(TweenEnding, KillById) {
    Transform& t = NewObject();
    // Both tweens share one target, so the id alone tells them apart.
    TweenHandle pulse = Tween::Scale(t, 2, 1).SetId("pulse");
    TweenHandle drift = Tween::LocalMoveX(t, 1, 1).SetId("drift");
    EXPECT_EQ(Tween::KillById("pulse"), 1);
    EXPECT_EQ(Tween::KillById("absent"), 0);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_TRUE(drift.IsActive());
}

TEST_F(TweenEnding, ADestroyedTargetEndsItsTweensSilently) {
    Transform& t = NewObject("Doomed");
    Transform& carried = NewObject("Carried");
    GameObject* owner = GameObject::Create("Owner");
    TweenHandle h = Tween::LocalMoveX(t, 10, 1)
                        .OnUpdate(Record("update"))
                        .OnComplete(Record("complete"))
                        .OnKill(Record("kill"));
    // The sequence is bound to Owner but moves Carried, which survives, so it has to end through
    // its owner and not through the object it moves.
    Sequence s = Tween::NewSequence(*owner)
                     .Append(Tween::LocalMoveX(carried, 5, 1).OnKill(Record("child kill")))
                     .OnKill(Record("sequence kill"));
    TweenHandle call = Tween::DelayedCall(t.gameObject(), 0.5f, Record("call"));
    RunFor(0.2);
    Destroy(&t.gameObject());
    Destroy(owner);
    Frame();  // destroyed in this frame's destroy phase, after its tween phase
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(call.IsActive());
    // Drops the updates recorded while the tween ran. The 2 s that follow go past the delayed
    // call's 0.5 s and the ends of both moves, so anything still alive would show up.
    events.clear();
    float x = carried.localPosition().x;
    RunFor(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(carried.localPosition().x, x);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenEnding, ATweenMadeInACallbackFirstAdvancesAtTheNextTweenPhase) {
    Transform& a = NewObject("A");
    Transform& b = NewObject("B");
    // Captured by reference, since the lambda fills it later, during RunFor.
    TweenHandle inner;
    Tween::LocalMoveX(a, 1, 0.1f).OnComplete([&] {
        inner =
            Tween::LocalMoveX(b, 5, 0).OnStart(Record("inner start")).OnComplete(Record("inner complete"));
    });
    RunFor(0.1);
    // Even with zero duration the new tween is still waiting here: the frame that completed the
    // first one does not step it.
    EXPECT_TRUE(inner.IsActive());
    EXPECT_EQ(b.localPosition().x, 0);
    EXPECT_TRUE(events.empty());
    Frame();
    EXPECT_EQ(b.localPosition().x, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"inner start", "inner complete"}));
}

TEST_F(TweenEnding, ATweenKillingItselfInACallbackGetsNothingMore) {
    Transform& t = NewObject();
    int updates = 0;
    TweenHandle self;
    // The assignment is done before any frame runs, so the callback finds the handle filled.
    self = Tween::LocalMoveX(t, 10, 1)
               .SetEase(Ease::Linear)
               .OnUpdate([&] {
                   if (++updates == 3) self.Kill();
               })
               .OnComplete(Record("complete"))
               .OnKill(Record("kill"));
    RunFor(1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    // Three frames of 1/60 s at 10 units a second.
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
}

TEST_F(TweenEnding, ATweenKilledByAnEarlierOneInTheSamePhaseIsNotStepped) {
    Transform& a = NewObject("A");
    Transform& b = NewObject("B");
    TweenHandle later;
    // This tween is made first and so steps first. At 10 units a second it passes 2 after about 12
    // frames and kills the other before that one's step.
    Tween::LocalMoveX(a, 10, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (a.localPosition().x > 2) later.Kill();
    });
    later =
        Tween::LocalMoveX(b, 10, 1).SetEase(Ease::Linear).OnUpdate(Record("update")).OnKill(Record("kill"));
    float before = 0;
    // Position and events are reset before each frame, so after the loop they describe just the
    // frame of the kill. The cap of 60 stops the loop if the kill does not happen.
    for (int i = 0; i < 60 && later.IsActive(); ++i) {
        before = b.localPosition().x;
        events.clear();
        Frame();
    }
    EXPECT_FALSE(later.IsActive());
    EXPECT_EQ(b.localPosition().x, before);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
}

TEST_F(TweenEnding, CompletingItselfInACallbackCompletesOnce) {
    Transform& t = NewObject();
    int updates = 0;
    Tween::LocalMoveX(t, 10, 1)
        .OnUpdate([&] {
            // The count is raised before the comparison, so the update sent by the completing step
            // sees 3 and does not kill again.
            if (++updates == 2) Tween::Kill(t, true);
        })
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    RunFor(1);
    EXPECT_EQ(t.localPosition().x, 10);
    EXPECT_EQ(updates, 3);  // the completing step writes the end value and reports it
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenEnding, RewindPutsStartValuesBackWithoutCallbacks) {
    Transform& t = NewObject("Rewound", {1, 0, 0});
    Tween::LocalMove(t, {5, 0, 0}, 1).OnComplete(Record("complete")).OnKill(Record("kill"));
    Tween::Scale(t, 2, 1);
    Tween::LocalRotate(t, {0, 0, 90}, 1).SetDelay(2);  // not started: nothing of it to put back
    RunFor(0.5);
    // A change from outside during the rotation's delay. That tween counts among the three
    // rewound, yet has read no start value, so 30 must stay.
    t.SetLocalEulerAngles({0, 0, 30});
    EXPECT_EQ(Tween::Rewind(t), 3);
    EXPECT_EQ(t.localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(t.localScale(), Vec3::One());
    EXPECT_EQ(t.localEulerAngles().z, 30);
    EXPECT_FALSE(Tween::IsTweening(t));
    // Long enough for the rotation's 2 s delay and 1 s run, had it survived.
    RunFor(3);
    EXPECT_EQ(t.localPosition(), (Vec3{1, 0, 0}));
    EXPECT_EQ(t.localEulerAngles().z, 30);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenEnding, RewindingASequencePutsItsFirstStartBack) {
    Transform& t = NewObject("Stepped", {1, 0, 0});
    Sequence s = Tween::NewSequence(t.gameObject())
                     .Append(Tween::LocalMoveX(t, 3, 0.2f))
                     .Append(Tween::LocalMoveX(t, 6, 0.2f))
                     .OnKill(Record("kill"));
    RunFor(0.3);
    EXPECT_GT(t.localPosition().x, 3);
    // The second move read 3 as its start, so putting back just the running step would leave x at
    // 3; the first step's start, 1, is the one expected.
    s.Rewind();
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine_tests
