/*
 * Checks how a sequence lays tweens, gaps and callbacks on one timeline and plays them as a unit.
 * A test builds the timeline with chained calls, advances the clock, then compares transforms and
 * the order of names in the shared events list. Building runs nothing by itself: playback begins
 * at the next frame, and from then on the timeline is closed to changes. Times in the checks count
 * from the sequence's start, so each RunFor adds to the ones before it.
 */
#include "TweenFixture.h"

namespace engine_tests {
namespace {

using namespace engine;

using Sequences = TweenFixture;

TEST_F(Sequences, JoinIntervalAndADelayedTweenInside) {
    Transform& t = NewObject();
    // The timeline: x runs from 0 to 0.5 s with the scale beside it until 0.25, the gap lasts
    // until 0.7, y waits until 0.8 and moves until 1.1, where the callback sits. A tween's own
    // delay counts towards the length.
    Sequence s =
        Tween::NewSequence(t.gameObject())
            .Append(Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear).OnComplete(Record("x done")))
            .Join(Tween::Scale(t, 2, 0.25f).SetEase(Ease::Linear))
            .AppendInterval(0.2f)
            .Append(
                Tween::LocalMoveY(t, 3, 0.3f).SetDelay(0.1f).SetEase(Ease::Linear).OnStart(Record("y start")))
            .AppendCallback(Record("callback"))
            .OnComplete(Record("sequence complete"));
    EXPECT_NEAR(s.length(), 1.1f, 1e-6f);

    RunFor(0.25);
    EXPECT_NEAR(t.localPosition().x, 1, 1e-3f);
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    RunFor(0.35);  // 0.6 s: in the interval
    EXPECT_EQ(t.localPosition().x, 2);
    EXPECT_EQ(t.localPosition().y, 0);
    EXPECT_TRUE(s.IsActive());
    RunFor(0.15);  // 0.75 s: in the y tween's own delay
    EXPECT_EQ(events, std::vector<std::string>{"x done"});
    t.SetLocalPosition({2, 1, 0});  // its start value is read when its delay ends
    RunFor(0.2);                    // 0.95 s: half way through y
    // Halfway from 1 to 3. A start value read before the delay ended would be 0 and give 1.5.
    EXPECT_NEAR(t.localPosition().y, 2, 1e-3f);
    RunFor(0.15);
    EXPECT_EQ(t.localPosition(), (Vec3{2, 3, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"x done", "y start", "callback", "sequence complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, LongFramesKeepTheOrderAndLandExactly) {
    Transform& a = NewObject("A");
    Transform& b = NewObject("B");
    Tween::NewSequence(a.gameObject())
        .Append(Tween::LocalMoveX(a, 1, 0.2f).OnComplete(Record("a complete")))
        .AppendCallback(Record("callback"))
        .Append(Tween::LocalMoveX(b, 2, 0.2f).OnStart(Record("b start")).OnComplete(Record("b complete")))
        .OnComplete(Record("sequence complete"))
        .OnKill(Record("sequence kill"));
    // One frame crosses the end of the first tween at 0.2 s and the callback there, and goes 0.1 s
    // into the second tween.
    Frame(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "callback", "b start"}));
    EXPECT_EQ(a.localPosition().x, 1);
    // Reaches 0.6 s, past the end at 0.4 s, and still has to land on exactly 2.
    Frame(0.3);
    EXPECT_EQ(b.localPosition().x, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "callback", "b start", "b complete",
                                                "sequence complete", "sequence kill"}));
}

TEST_F(Sequences, LeftoverTimeCarriesIntoTheNextTween) {
    Transform& t = NewObject();
    Tween::NewSequence(t.gameObject())
        .Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::LocalMoveX(t, 2, 0.5f).SetEase(Ease::Linear));
    // 0.25 has an exact binary form, so two frames meet the boundary at 0.5 s without rounding and
    // x can be compared exactly.
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(t.localPosition().x, 1);
    // 0.3 s of a 0.5 s move from 1 to 2 is 0.6 of the way.
    Frame(0.3);
    EXPECT_NEAR(t.localPosition().x, 1.6f, 1e-5f);
}

TEST_F(Sequences, Loops) {
    // A loop type, the time to run in seconds and the x expected then. Example: at 1.25 s a yoyo
    // is 0.25 s into its way back, which is the 0.75 s point of the timeline, halfway between 1
    // and 3, so x is 2; a restart is at its 0.25 s point, so x is 0.5.
    struct Case {
        LoopType type;
        double at;
        float x;
    };
    // 0 -> 1 then 1 -> 3, 0.5 s each, linear, a callback in between; two loops.
    const Case cases[] = {
        {LoopType::Yoyo, 0.75, 2},   {LoopType::Yoyo, 1.25, 2},       {LoopType::Yoyo, 1.75, 0.5f},
        {LoopType::Yoyo, 2.0, 0},    {LoopType::Restart, 1.25, 0.5f}, {LoopType::Restart, 1.75, 2},
        {LoopType::Restart, 2.0, 3},
    };
    for (const Case& c : cases) {
        Transform& t = NewObject();
        events.clear();
        Tween::NewSequence(t.gameObject())
            .Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
            .AppendCallback(Record("middle"))
            .Append(Tween::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnComplete(Record("complete"));
        RunFor(c.at);
        bool ended = c.at >= 2;
        if (ended)
            EXPECT_EQ(t.localPosition().x, c.x);
        else
            EXPECT_NEAR(t.localPosition().x, c.x, 1e-3f) << int(c.type) << " at " << c.at;
        // Callbacks run as the playhead passes them forwards: each restart, not a yoyo's way back.
        int passes = c.type == LoopType::Restart && c.at > 1.5 ? 2 : 1;
        // The callback sits at 0.5 s of a 1 s loop, so a restart passes it at 0.5 and 1.5 s: once
        // by 1.25 s, twice by 1.75 s.
        EXPECT_EQ(Count("middle"), passes) << int(c.type) << " at " << c.at;
        EXPECT_EQ(Count("complete"), ended ? 1 : 0);
        // Ends the cases stopped midway; otherwise their callbacks would add to the next case's
        // events.
        Tween::Kill(t.gameObject());
    }
}

TEST_F(Sequences, InsertPrependAndNesting) {
    Transform& t = NewObject();
    Sequence inner = Tween::NewSequence(t.gameObject())
                         .Append(Tween::Scale(t, 3, 0.2f))
                         .Append(Tween::Scale(t, 1.5f, 0.2f).SetEase(Ease::Linear));
    // Before the prepend, x spans 0 to 0.2 s and y 0.1 to 0.3. The prepended gap shifts both by
    // 0.2, so y ends at 0.5, and the inner sequence is appended there rather than at the end of x.
    // Its 0.4 s bring the length to 0.9.
    Sequence outer = Tween::NewSequence(t.gameObject())
                         .Append(Tween::LocalMoveX(t, 1, 0.2f))
                         .Insert(0.1f, Tween::LocalMoveY(t, 1, 0.2f).SetEase(Ease::Linear))
                         .PrependInterval(0.2f)
                         .Append(inner)
                         .OnComplete(Record("complete"));
    EXPECT_NEAR(outer.length(), 0.9f, 1e-6f);
    RunFor(0.15);
    EXPECT_EQ(t.localPosition(), Vec3{});  // nothing before the prepended interval ends
    RunFor(0.25);                          // the y tween began 0.1 s after x did
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
    // The inner sequence began at 0.5 s, so it is 0.3 s in: halfway from 3 down to 1.5.
    RunFor(0.4);  // 0.8 s: half way down the inner sequence's second scale
    EXPECT_NEAR(t.localScale().x, 2.25f, 1e-3f);
    RunFor(0.1);
    EXPECT_EQ(t.localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequences, KillingOneTweenInsideEndsTheWholeSequence) {
    for (bool complete : {false, true}) {
        Transform& a = NewObject("A");
        Transform& b = NewObject("B");
        events.clear();
        Sequence s =
            Tween::NewSequence(*GameObject::Create("Owner"))
                .Append(Tween::LocalMoveX(a, 1, 0.5f).OnKill(Record("a kill")))
                .Append(
                    Tween::LocalMoveX(b, 1, 0.5f).OnComplete(Record("b complete")).OnKill(Record("b kill")))
                .OnComplete(Record("complete"))
                .OnKill(Record("kill"));
        RunFor(0.25);
        float ax = a.localPosition().x;
        // The count is 1 although the whole sequence ends with it.
        EXPECT_EQ(Tween::Kill(b, complete), 1);
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(Tween::IsTweening(a));
        if (complete) {
            EXPECT_EQ(a.localPosition().x, 1);
            EXPECT_EQ(b.localPosition().x, 1);
            // The parts finish in timeline order before the sequence reports its own end, so a,
            // halfway through, is brought to its end value ahead of b.
            EXPECT_EQ(events,
                      (std::vector<std::string>{"a kill", "b complete", "b kill", "complete", "kill"}));
        } else {
            // b had not started, so it keeps its position, yet its kill callback still runs.
            EXPECT_EQ(b.localPosition().x, 0);
            EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b kill", "kill"}));
        }
        RunFor(1);
        EXPECT_EQ(a.localPosition().x, complete ? 1 : ax);
    }
}

TEST_F(Sequences, EmptyOrCallbackOnlyCompletesAtTheNextTweenPhase) {
    GameObject* owner = GameObject::Create("Owner");
    // The timeline has no length, but the callback and the completion still wait for a frame, so
    // OnComplete can be chained after the callback.
    Sequence s = Tween::NewSequence(*owner).AppendCallback(Record("callback")).OnComplete(Record("complete"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(s.IsActive());
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"callback", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, RefusesChangesOnceStartedAndTweensAlreadyRunning) {
    Transform& t = NewObject("Busy");
    TweenHandle running = Tween::LocalMoveX(t, 1, 1);
    Sequence s = Tween::NewSequence(t.gameObject()).Append(Tween::Scale(t, 2, 0.5f));
    // Starts both the sequence and the separate tween, which is what makes the next two appends
    // invalid.
    Frame();
    s.Append(Tween::LocalMoveY(t, 1, 0.5f));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "already started"));
    // The refused tween adds nothing to the length.
    EXPECT_NEAR(s.length(), 0.5f, 1e-6f);

    // A tween that already plays by itself cannot be given a place on a timeline.
    Sequence late = Tween::NewSequence(t.gameObject()).Append(running);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "already runs"));
    EXPECT_EQ(late.length(), 0);
    EXPECT_TRUE(running.IsActive());  // left as it was

    // This sequence is new and unstarted, so the refusal can come just from its being its own
    // child. The log still holds the earlier warnings, and the distinct text tells this one apart.
    Sequence loop = Tween::NewSequence(t.gameObject());
    loop.Append(loop);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "cannot hold itself"));
}

}  // namespace
}  // namespace engine_tests
