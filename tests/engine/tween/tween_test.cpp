/*
 * Checks what the different tweens write along the way and at the end: moves, rotations, scales,
 * jumps, shakes, punches, and values reached through getters and setters. A test creates tweens,
 * steps the clock, and compares midway values within a tolerance and most end values exactly,
 * because the last step is expected to write the end value itself. Creating a tween writes
 * nothing; its start value is read when it first steps after any delay, so changes made before
 * that count. Where no ease is set the default is out-quad, and tests that need simple arithmetic
 * ask for a linear one.
 */
#include "TweenFixture.h"

namespace engine_tests {
namespace {

using namespace engine;

// Plain fields that the tweens reach just through the getters and setters handed to them.
struct Gauge : Component {
    float level = 0;
    Color tint = Color::White();
};

using TweenKinds = TweenFixture;

TEST_F(TweenKinds, MoveFollowsTheDefaultEaseAndLandsExactly) {
    Transform& t = NewObject("Box", {1, 2, 0});
    TweenHandle h = Tween::Move(t, {3, 6, 0}, 0.5f);
    EXPECT_EQ(t.position(), (Vec3{1, 2, 0}));  // nothing moves inside the call
    EXPECT_TRUE(h.IsActive());

    RunFor(0.25);  // out-quad at half time is 0.75 of the way
    // 1 + 0.75 * 2 = 2.5 and 2 + 0.75 * 4 = 5.
    ExpectNear(t.position(), {2.5f, 5, 0}, 1e-3f);
    RunFor(0.25);
    EXPECT_EQ(t.position(), (Vec3{3, 6, 0}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenKinds, LongFrameRunsEachCallbackOnceAndLandsExactly) {
    Transform& t = NewObject();
    Tween::LocalMove(t, {4, 0, 0}, 0.1f)
        .SetDelay(0.05f)
        .SetEase(Ease::OutBack)
        .OnStart(Record("start"))
        .OnUpdate(Record("update"))
        .OnComplete(Record("complete"))
        .OnKill(Record("kill"));
    Transform& looped = NewObject("Looped");
    Tween::LocalMoveX(looped, 2, 0.04f).SetLoops(3, LoopType::Yoyo).OnComplete(Record("looped complete"));

    // One frame longer than either tween: 0.05 s of delay plus 0.1 s for the first, three loops of
    // 0.04 s for the second. The first is stepped first, so its four events come before the
    // other's. OutBack overshoots on its way, but the skipped part must not show in the end value.
    Frame(0.3);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "update", "complete", "kill", "looped complete"}));
    EXPECT_EQ(t.localPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(looped.localPosition().x, 2);  // three yoyo loops end at the far end
    Frame(0.3);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(TweenKinds, StartValueIsReadWhenTheDelayEnds) {
    Transform& t = NewObject();
    Tween::LocalMoveX(t, 10, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear);
    RunFor(0.05);
    t.SetLocalPosition({4, 1, 0});  // moved by something else during the delay
    RunFor(0.15);
    // The move started at 0.1 s from x = 4, so at 0.2 s it is halfway from 4 to 10. A start read
    // at creation would give 5.
    EXPECT_NEAR(t.localPosition().x, 7, 1e-3f);
    // A tween on one axis leaves the others as it finds them.
    EXPECT_EQ(t.localPosition().y, 1);
}

TEST_F(TweenKinds, AdvancesWhileTheTargetIsInactive) {
    Transform& t = NewObject();
    // Switched off before the tween is made, so both creating and stepping it have to work on an
    // inactive object.
    t.gameObject().SetActive(false);
    Tween::LocalMoveX(t, 3, 0.2f);
    RunFor(0.2);
    EXPECT_EQ(t.localPosition().x, 3);
}

TEST_F(TweenKinds, Loops) {
    // A loop count, where -1 means endless, the loop type, the time to run and the x expected
    // then. Example: 10.6 s is 21 whole loops of 0.5 s plus 0.1 s, a fifth of the next. The first
    // loop of a yoyo goes forwards, so the 22nd goes back and x is 0.8; a restart is at 0.2.
    struct Case {
        int loops;
        LoopType type;
        double at;
        float x;
    };
    // A linear 0 -> 1 over 0.5 s.
    const Case cases[] = {
        {2, LoopType::Yoyo, 0.25, 0.5f},  {2, LoopType::Yoyo, 0.6, 0.8f},      {2, LoopType::Yoyo, 1.0, 0},
        {3, LoopType::Yoyo, 1.5, 1},      {3, LoopType::Restart, 0.6, 0.2f},   {3, LoopType::Restart, 1.5, 1},
        {-1, LoopType::Yoyo, 10.6, 0.8f}, {-1, LoopType::Restart, 10.6, 0.2f},
    };
    for (const Case& c : cases) {
        Transform& t = NewObject();
        events.clear();
        TweenHandle h = Tween::LocalMoveX(t, 1, 0.5f)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStart(Record("start"))
                            .OnComplete(Record("complete"));
        RunFor(c.at);
        // An endless tween fails the first test and so counts as unfinished whatever the time.
        bool ended = c.loops > 0 && c.at >= 0.5 * c.loops;
        if (ended)
            EXPECT_EQ(t.localPosition().x, c.x) << c.loops << " loops at " << c.at;
        else
            EXPECT_NEAR(t.localPosition().x, c.x, 1e-3f) << c.loops << " loops at " << c.at;
        // The start is reported once for the whole tween, not once a loop.
        EXPECT_EQ(Count("start"), 1);
        EXPECT_EQ(Count("complete"), ended ? 1 : 0);
        EXPECT_EQ(h.IsActive(), !ended);
        // An endless tween would otherwise go on stepping through the following cases.
        Tween::Kill(t);
    }
}

TEST_F(TweenKinds, ZeroDurationCompletesAtTheNextTweenPhase) {
    Transform& t = NewObject();
    TweenHandle h = Tween::LocalMove(t, {5, 0, 0}, 0).OnComplete(Record("complete"));
    EXPECT_EQ(t.localPosition(), Vec3{});
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(h.IsActive());
    // The write and the callbacks wait for this frame even at zero duration, which leaves time for
    // OnComplete to be attached after the call.
    Frame();
    EXPECT_EQ(t.localPosition(), (Vec3{5, 0, 0}));
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenKinds, NewestOfSeveralOnOnePropertyWritesLast) {
    // Both signs are tried, so that the newer tween has to win and not merely the one with the
    // larger or smaller value.
    for (float last : {-10.0f, 10.0f}) {
        Transform& t = NewObject();
        Tween::LocalMoveX(t, -last, 1).SetEase(Ease::Linear);
        Tween::LocalMoveX(t, last, 1).SetEase(Ease::Linear);
        RunFor(0.5);
        // The newer one read its start after the older one's first step, a frame's worth (1/60) along.
        float newerStart = -last / 60;
        // For 10, the newer one starts at about -0.167 and is halfway to 10 at 0.5 s, so x is
        // about 4.917.
        EXPECT_NEAR(t.localPosition().x, (newerStart + last) / 2, 1e-3f);
        RunFor(0.5);
        EXPECT_EQ(t.localPosition().x, last);
    }
}

TEST_F(TweenKinds, RotationShortWayOrBeyond360) {
    struct Case {
        float from, to;
        RotateMode mode;
        float halfway;
    };
    // From 350 to 10 the short way is 20 degrees up, so halfway is 360; from 0 to 270 it is 90
    // down, so halfway is -45. Beyond360 takes the plain difference: 90 to -630 is -720, so
    // halfway is -270. Local angles are compared as written, not wrapped into one turn.
    const Case cases[] = {
        {350, 10, RotateMode::Shortest, 360},    {10, 350, RotateMode::Shortest, 0},
        {0, 270, RotateMode::Shortest, -45},     {0, 720, RotateMode::Beyond360, 360},
        {90, -630, RotateMode::Beyond360, -270},
    };
    for (const Case& c : cases) {
        Transform& t = NewObject();
        t.SetLocalEulerAngles({0, 0, c.from});
        Tween::LocalRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
        RunFor(0.5);
        EXPECT_NEAR(t.localEulerAngles().z, c.halfway, 0.05f) << c.from << " to " << c.to;
        RunFor(0.5);
        EXPECT_EQ(t.localEulerAngles().z, c.to);  // as asked for, not an angle a turn away
    }
}

TEST_F(TweenKinds, WorldRotationTurnsTheShortWay) {
    Transform& t = NewObject();
    t.SetEulerAngles({0, 0, 350});
    Tween::Rotate(t, {0, 0, 30}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // The short way is 40 degrees up, so halfway is 370, which the world angle gives back as 10.
    EXPECT_NEAR(t.eulerAngles().z, 10, 0.05f);
    RunFor(0.5);
    EXPECT_NEAR(t.eulerAngles().z, 30, 1e-3f);
}

TEST_F(TweenKinds, AxesScaleAndRelative) {
    Transform& t = NewObject("Axes", {1, 1, 0});
    // Separate tweens for x and y on one position: each must keep what the other wrote. The three
    // durations differ, and the longest ends with the 0.5 s run below.
    Tween::MoveX(t, 5, 0.3f);
    Tween::MoveY(t, -2, 0.5f);
    Tween::Scale(t, 2, 0.4f);
    Transform& r = NewObject("Relative", {2, 0, 0});
    Tween::LocalMove(r, {1, 1, 0}, 0.2f).SetRelative().SetDelay(0.1f);
    RunFor(0.05);
    r.SetLocalPosition({0, 3, 0});  // the offset applies from where it is when it starts
    RunFor(0.45);
    EXPECT_EQ(t.position(), (Vec3{5, -2, 0}));
    EXPECT_EQ(t.localScale(), (Vec3{2, 2, 2}));
    // (0, 3, 0) plus the offset (1, 1, 0). Had the start been read at creation, it would be (3, 1,
    // 0).
    EXPECT_EQ(r.localPosition(), (Vec3{1, 4, 0}));
}

TEST_F(TweenKinds, GenericGetterSetterAndValue) {
    Transform& t = NewObject();
    Gauge* gauge = t.gameObject().AddComponent<Gauge>();
    Tween::To(
        *gauge, [](Gauge& g) { return g.level; }, [](Gauge& g, float v) { g.level = v; }, 1.0f, 0.5f);
    // The colour starts white, so halfway to (1, 0, 0, 0) both green and alpha are at 0.5: alpha
    // is blended like the other channels.
    Tween::To(
        *gauge, [](Gauge& g) { return g.tint; }, [](Gauge& g, Color c) { g.tint = c; }, Color{1, 0, 0, 0},
        0.5f)
        .SetEase(Ease::Linear);
    // The setter keeps a reference to this local, which therefore has to stay in scope for the
    // tween's whole 0.5 s.
    float seen = 0;
    Tween::Value(t.gameObject(), 10.0f, 20.0f, 0.5f, [&seen](float v) { seen = v; }).SetEase(Ease::Linear);

    RunFor(0.25);
    EXPECT_NEAR(gauge->level, 0.75f, 1e-3f);
    EXPECT_NEAR(gauge->tint.g, 0.5f, 1e-3f);
    EXPECT_NEAR(gauge->tint.a, 0.5f, 1e-3f);
    EXPECT_NEAR(seen, 15, 1e-3f);
    RunFor(0.25);
    EXPECT_EQ(gauge->level, 1);
    EXPECT_EQ(gauge->tint, (Color{1, 0, 0, 0}));
    EXPECT_EQ(seen, 20);
}

TEST_F(TweenKinds, IgnoreTimeScaleRunsOnRealTime) {
    Transform& game = NewObject("Game");
    Transform& real = NewObject("Real");
    // With a scale of zero, game time stands still while the clock still advances, so a tween on
    // game time stays at its start.
    runtime.SetTimeScale(0);
    Tween::LocalMoveX(game, 1, 0.5f);
    Tween::LocalMoveX(real, 1, 0.5f).SetIgnoreTimeScale();
    RunFor(0.5);
    EXPECT_EQ(game.localPosition().x, 0);
    EXPECT_EQ(real.localPosition().x, 1);
}

TEST_F(TweenKinds, ShakeAndPunchStayNearAndEndWhereTheyBegan) {
    Transform& shaken = NewObject("Shaken", {1, 1, 0});
    Tween::ShakePosition(shaken, 0.5f, {0.5f, 0.25f, 0}, 20).SetEase(Ease::Linear);
    Transform& springy = NewObject("Springy");
    // The last argument is the elasticity: 1 lets the scale swing past its start, 0 in the other
    // punch keeps it on the punch's side.
    Tween::PunchScale(springy, {0.5f, 0.5f, 0}, 0.5f, 5, 1).SetEase(Ease::Linear);
    Transform& stiff = NewObject("Stiff");
    Tween::PunchScale(stiff, {0.5f, 0.5f, 0}, 0.5f, 5, 0).SetEase(Ease::Linear);

    // The scales are 1 at rest, so the lowest and highest values begin there.
    float farthest = 0, lowestSpringy = 1, lowestStiff = 1, highest = 1;
    // 29 of the 30 frames in 0.5 s, so the loop sees the motion alone; the frame after it is the
    // one that has to restore the start values exactly.
    for (int i = 0; i < 29; ++i) {
        Frame();
        Vec3 d = shaken.localPosition() - Vec3{1, 1, 0};
        EXPECT_LE(std::fabs(d.x), 0.5f + 1e-5f);
        EXPECT_LE(std::fabs(d.y), 0.25f + 1e-5f);
        farthest = std::max(farthest, d.Length());
        lowestSpringy = std::min(lowestSpringy, springy.localScale().x);
        lowestStiff = std::min(lowestStiff, stiff.localScale().x);
        highest = std::max(highest, springy.localScale().x);
    }
    EXPECT_GT(farthest, 0.1f);
    EXPECT_GT(highest, 1.3f);        // out towards the punch first
    EXPECT_LT(lowestSpringy, 0.8f);  // swings back past the start
    EXPECT_GE(lowestStiff, 1.0f);    // no elasticity: never past the start
    Frame();
    EXPECT_EQ(shaken.localPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(springy.localScale(), Vec3::One());
    EXPECT_EQ(stiff.localScale(), Vec3::One());
}

TEST_F(TweenKinds, GenericShakeOnAVec2) {
    Transform& t = NewObject();
    Gauge* gauge = t.gameObject().AddComponent<Gauge>();
    gauge->tint = {0.5f, 0.5f, 0, 1};
    auto get = [](Gauge& g) { return Vec2{g.tint.r, g.tint.g}; };
    // Writes red and green and nothing else, so blue and alpha have to come through the shake
    // unchanged.
    auto set = [](Gauge& g, Vec2 v) { g.tint.r = v.x, g.tint.g = v.y; };
    Tween::Shake(*gauge, get, set, 0.3f, Vec2{0.1f, 0.1f});
    RunFor(0.1);
    EXPECT_NE(gauge->tint.r, 0.5f);
    RunFor(0.2);
    EXPECT_EQ(gauge->tint, (Color{0.5f, 0.5f, 0, 1}));
}

TEST_F(TweenKinds, JumpHopsOverTheGroundTrack) {
    Transform& t = NewObject();
    // Two hops of height 2 share the second, so each takes 0.5 s. At 0.25 s the object is a
    // quarter of the way along the ground and at the top of the first hop.
    Tween::Jump(t, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    RunFor(0.25);  // top of the first hop
    ExpectNear(t.position(), {1, 2, 0}, 1e-2f);
    RunFor(0.25);  // between the hops
    ExpectNear(t.position(), {2, 0, 0}, 1e-2f);
    RunFor(0.5);
    EXPECT_EQ(t.position(), (Vec3{4, 0, 0}));
}

TEST_F(TweenKinds, CurveFromContentAsEase) {
    Transform& t = NewObject();
    // Out and back: the keys span the tween whatever their times.
    AnimationCurve outAndBack({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
    // The keys run from 0 to 2 but the tween lasts 1 s, so its halfway point meets the middle key,
    // whose value 1 puts x at the full 10. The last key's value is 0, so the tween ends back at
    // its start and not at its target.
    Tween::LocalMoveX(t, 10, 1).SetEase(outAndBack);
    RunFor(0.5);
    EXPECT_NEAR(t.localPosition().x, 10, 1e-2f);
    RunFor(0.5);
    EXPECT_EQ(t.localPosition().x, 0);

    Transform& u = NewObject();
    Tween::LocalMoveX(u, 1, 1).SetEase(AnimationCurve());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "ease curve without keys"));
    RunFor(0.5);
    EXPECT_NEAR(u.localPosition().x, 0.75f, 1e-3f);  // still out-quad
}

TEST_F(TweenKinds, BadOptionsGiveOneLineAndASoundDefault) {
    Transform& t = NewObject("Careless");
    // Two bad options, one warning for each. The negative duration then acts as zero and the loop
    // count as a single play, so one frame finishes the move.
    TweenHandle h = Tween::LocalMoveX(t, 2, -1).SetLoops(0);
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log->Contains("-1 s"));
    EXPECT_TRUE(log->Contains("'Careless'"));
    Frame();
    EXPECT_EQ(t.localPosition().x, 2);
    EXPECT_FALSE(h.IsActive());
}

TEST(TweenHandles, SafeToKeepAfterTheirTweenAndRuntimeAreGone) {
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    // On an empty handle the calls do nothing, and the setter still returns something to chain on.
    none.SetEase(Ease::InBack).Kill();

    // The clock, the handle and the counter are declared outside the block so that they outlive
    // the runtime, which uses the clock, and the callback, which refers to the counter.
    FakeClock clock;
    TweenHandle kept;
    int kills = 0;
    {
        Runtime runtime(clock);
        GameObject* go = GameObject::Create("Short-lived");
        // Ten seconds long, so it is still running when the block ends and the runtime is torn
        // down.
        kept = Tween::LocalMoveX(go->transform(), 1, 10).OnKill([&kills] { ++kills; });
        clock.Advance(0.1);
        runtime.Frame();
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // The handle now refers to a tween that is gone, so setters, Kill with completion and Rewind
    // must all pass without effect, and the chain must still work.
    kept.SetDelay(1).OnComplete([] {}).Kill(true);
    kept.Rewind();
    EXPECT_EQ(kills, 0);  // its target went with the runtime: silently
}

}  // namespace
}  // namespace engine_tests
