/*
 * Drives an Animator on a door object through small JSON controllers and checks the state, pose,
 * events and log lines that result. The fixture parses the shared controller and hands the
 * Animator a plain pointer to it; tests that need other clips build a controller of their own and
 * swap it in. Parameters or Play() choose the state, Step() and Run() let frames pass, and the
 * asserts then read the state name, the transforms or the captured log. Play() takes effect at
 * once, whereas a changed parameter is followed by a step before its transition is checked.
 */
#include "engine/anim/Animator.h"

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {

// Counted is entered above 2 and left below 1, so a count of 1 or 2 moves nothing between Idle and
// Counted. Open and Hit leave by time instead: exitTime 1 means one full clip length, 0.5 s for
// Open and 0.25 s for Hit.
constexpr const char* kController = R"({
  "parameters": [{"name": "open", "type": "bool"}, {"name": "count", "type": "int"},
                 {"name": "hit", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle"},
    {"name": "Open", "loop": false, "clip": {"length": 0.5,
        "curves": [{"property": "position.x", "keys": [[0, 0], [0.5, 5]]}]}},
    {"name": "Counted"},
    {"name": "Hit", "loop": false, "clip": {"length": 0.25}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Open", "conditions": [{"parameter": "open", "mode": "if"}]},
    {"from": "Idle", "to": "Counted", "conditions": [{"parameter": "count", "mode": "greater", "threshold": 2}]},
    {"from": "any", "to": "Hit", "conditions": [{"parameter": "hit", "mode": "if"}]},
    {"from": "Open", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Hit", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "Counted", "to": "Idle", "conditions": [{"parameter": "count", "mode": "less", "threshold": 1}]}
  ]})";

// The fixture owns the controller, which is parsed before SetUp() runs. The Animator gets only a
// raw pointer, so a test that swaps in its own controller must keep that one alive while frames
// run.
struct AnimatorFixture : AnimFixture {
    std::unique_ptr<AnimatorController> controller =
        AnimatorController::Parse(Json(kController), "Anim/Door.json");
    GameObject* door = GameObject::Create("Door");
    Animator* animator = nullptr;

    void SetUp() override {
        animator = door->AddComponent<Animator>();
        animator->controller = controller.get();
    }
    std::string state() { return animator->GetCurrentStateInfo().name; }
    // A controller of one state playing clip, looped or not.
    std::unique_ptr<AnimatorController> OneState(const std::string& clip, bool loop) {
        // The clip text is pasted in as it stands, so it must be a complete JSON object. No
        // defaultState is given: the tests rely on S, the sole state, playing without a call to
        // Play().
        std::string text = R"({"states": [{"name": "S", "loop": )" + std::string(loop ? "true" : "false") +
                           R"(, "clip": )" + clip + "}]}";
        return AnimatorController::Parse(nlohmann::ordered_json::parse(text), "Anim/One.json");
    }
};

TEST_F(AnimatorFixture, ParametersDriveTransitionsAndTriggersAreConsumed) {
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    EXPECT_EQ(state(), "Idle");
    Step(5);
    EXPECT_EQ(state(), "Idle");

    animator->SetInteger("count", 2);
    Step();
    EXPECT_EQ(state(), "Idle");  // not greater than 2
    animator->SetInteger("count", 3);
    Step();
    EXPECT_EQ(state(), "Counted");
    animator->SetInteger("count", 0);
    Step();
    EXPECT_EQ(state(), "Idle");

    animator->SetTrigger("hit");
    // A trigger reads as true through GetBool() from the moment it is set until a transition uses
    // it up.
    EXPECT_TRUE(animator->GetBool("hit"));
    Step();
    EXPECT_EQ(state(), "Hit");
    EXPECT_FALSE(animator->GetBool("hit"));  // consumed by the transition
    // 0.3 s is enough to pass Hit's 0.25 s clip. Were the trigger still set, the "any" transition
    // would lead into Hit again.
    Run(0.3);
    EXPECT_EQ(state(), "Idle");  // back by exit time, and the trigger did not fire again
    Step(3);
    EXPECT_EQ(state(), "Idle");

    animator->SetBool("open", true);
    Step();
    EXPECT_EQ(state(), "Open");
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
    // The wrong-type call gives one warning and the two calls for "nope" share another, which
    // makes the 2 expected below.
    animator->SetBool("count", true);  // an int, not a bool
    animator->SetTrigger("nope");
    animator->SetTrigger("nope");
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);  // once per name and call
}

TEST_F(AnimatorFixture, ExitTimeSwitchesAtTheExactMomentAndHandsOnTheRest) {
    animator->Play("Open");
    EXPECT_EQ(state(), "Open");
    // Three frames of 0.125 s make 0.375 s, and 0.375 / 0.5 = 0.75. These frame times are exact in
    // binary, which is why the asserts can compare with EXPECT_EQ.
    Step(3, 0.125);
    AnimatorStateInfo info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Open");
    EXPECT_EQ(info.normalizedTime, 0.75f);
    Step(1, 0.25);  // Open's end, 0.5 s, comes 0.125 s into this frame
    info = animator->GetCurrentStateInfo();
    EXPECT_EQ(info.name, "Idle");
    EXPECT_EQ(info.normalizedTime, 0.125f);             // the rest of the frame went to Idle (1 s long)
    EXPECT_EQ(door->transform().localPosition().x, 5);  // Open left on its last pose
    // Idle goes to Open on the bool at the start of a frame, and Open plays from its start.
    animator->SetBool("open", true);
    // 0.1 s into a curve that climbs to 5 over 0.5 s gives x = 1. Had Open resumed from its old
    // end, x would still be 5.
    Step(1, 0.1);
    EXPECT_EQ(state(), "Open");
    EXPECT_NEAR(door->transform().localPosition().x, 1, 1e-5);
    // An unknown state name leaves the current state playing and is reported in the log.
    animator->Play("Nowhere");
    EXPECT_EQ(state(), "Open");
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "'Nowhere'"));
}

TEST_F(AnimatorFixture, KeyframesAreExactAtKeyTimesAndLinearOrHeldBetween) {
    // The lid is a child of the door because the last curve finds its target by the path "Lid",
    // starting from the Animator's own object.
    GameObject* lid = GameObject::Create("Lid", &door->transform());
    auto c = OneState(R"({"length": 1, "curves": [
        {"property": "position.x", "keys": [[0, 0], [0.25, 1], [0.5, -2], [1, 4]]},
        {"property": "rotation", "interpolation": "step", "keys": [[0, 10], [0.5, 20]]},
        {"property": "scale", "keys": [[0, 1], [1, 3]]},
        {"path": "Lid", "property": "active", "keys": [[0, true], [0.5, false], [0.75, true]]}]})",
                      false);
    animator->controller = c.get();
    // One row per frame end. At 0.75 s, x is halfway between -2 at 0.5 s and 4 at 1 s, which is 1;
    // scale is 1 + 2 * 0.75 = 2.5; the stepped rotation still holds the 20 from its key at 0.5 s.
    struct Key {
        float x, angle, scale;
        bool lidActive;
    };
    // After each 0.25 s frame: exactly the key values.
    for (Key k :
         {Key{1, 10, 1.5f, true}, Key{-2, 20, 2, false}, Key{1, 20, 2.5f, true}, Key{4, 20, 3, true}}) {
        Step(1, 0.25);
        Transform& t = door->transform();
        EXPECT_EQ(t.localPosition().x, k.x);
        EXPECT_EQ(t.localEulerAngles().z, k.angle);
        EXPECT_EQ(t.localScale().x, k.scale);
        EXPECT_EQ(t.localScale().y, k.scale);
        EXPECT_EQ(lid->activeSelf(), k.lidActive);
    }
    Step();
    EXPECT_EQ(door->transform().localPosition().x, 4);  // a finished state holds its last value

    // S is already the current state and has finished, so this also shows that Play() restarts a
    // state from the given point.
    animator->Play("S", 0);
    Step(6);  // 0.1 s: 0.4 of the way to the second key
    EXPECT_NEAR(door->transform().localPosition().x, 0.4, 1e-5);
    EXPECT_EQ(door->transform().localEulerAngles().z, 10);
}

TEST_F(AnimatorFixture, ClipEventsFireOncePerPassAlsoAcrossLongFrames) {
    struct Case {
        const char* clip;
        double frame;  // seconds
        int frames;
        std::vector<std::string> expected;
    };
    // The first three cases each cover 2 s, two passes of the clip. The last A in their lists
    // belongs to the third pass, whose start at 2 s falls on the end of the final frame. In the
    // 0.1 s case the events fall at 0.05, 0.15 and so on up to 0.95 s, so the three frames fire 3,
    // 4 and 3 of them.
    const Case cases[] = {
        // Every 1/60 s and every 1/3 s: each event once per pass, in time order.
        {R"({"length": 1, "events": [{"time": 0, "function": "A"}, {"time": 0.5, "function": "B"}]})",
         kFrame,
         120,
         {"A", "B", "A", "B", "A"}},
        {R"({"length": 1, "events": [{"time": 0, "function": "A"}, {"time": 0.5, "function": "B"}]})",
         1.0 / 3,
         6,
         {"A", "B", "A", "B", "A"}},
        // Frames that end exactly on an event time fire it once, not again at the next frame's start.
        {R"({"length": 1, "events": [{"time": 0, "function": "A"}, {"time": 0.5, "function": "B"}]})",
         0.25,
         8,
         {"A", "B", "A", "B", "A"}},
        // A 0.1 s loop passes ten times in three frames of 1/3 s.
        {R"({"length": 0.1, "events": [{"time": 0.05, "function": "C", "argument": 2}]})", 1.0 / 3, 3,
         std::vector<std::string>(10, "C")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        auto controller = OneState(c.clip, true);
        animator->controller = controller.get();
        std::vector<std::string> fired;
        // The handlers are set again for each case because they hold fired by reference, and every
        // case has its own vector.
        animator->SetEventHandler("A", [&](const AnimationEvent&) { fired.push_back("A"); });
        animator->SetEventHandler("B", [&](const AnimationEvent&) { fired.push_back("B"); });
        animator->SetEventHandler("C", [&](const AnimationEvent& e) {
            EXPECT_EQ(e.argument.AsInt(), 2);
            fired.push_back("C");
        });
        Step(c.frames, c.frame);
        EXPECT_EQ(fired, c.expected);
    }
    EXPECT_EQ(log->Count(LogLevel::Warning), 0);
}

TEST_F(AnimatorFixture, AnEventWithoutHandlerIsOneWarning) {
    auto c = OneState(R"({"length": 0.1, "events": [{"time": 0.05, "function": "Ping"}]})", true);
    animator->controller = c.get();
    // The loop passes Ping about ten times in this second, yet the missing handler is reported
    // once.
    Run(1);
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "'Ping'"));
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStill) {
    animator->Play("Open");
    Run(0.1);
    float x = door->transform().localPosition().x;
    float t = animator->GetCurrentStateInfo().normalizedTime;
    animator->SetEnabled(false);
    // Parameters can still be set while the Animator is disabled. The second that follows is
    // longer than Open's clip, so if time still counted, the exit transition would have led to
    // Idle.
    animator->SetBool("open", false);
    Run(1);
    EXPECT_EQ(door->transform().localPosition().x, x);
    EXPECT_EQ(animator->GetCurrentStateInfo().normalizedTime, t);
    EXPECT_EQ(state(), "Open");
    animator->SetEnabled(true);
    Run(0.1);
    // Only the two enabled spans count: 0.1 s + 0.1 s of a 0.5 s climb to 5 gives x = 2.
    EXPECT_NEAR(door->transform().localPosition().x, 2, 1e-4);
}

TEST_F(AnimatorFixture, BadControllerEntriesAreErrorLinesAndTheRestWorks) {
    auto c = AnimatorController::Parse(Json(R"({
      "parameters": [{"name": "go", "type": "boolean"}, {"name": "n", "type": "int"}],
      "defaultState": "Missing",
      "states": [{"name": "A"}, {"name": "B", "clip": "Anim/NotThere"}, {"name": "A"}],
      "transitions": [{"from": "A", "to": "C", "conditions": [{"parameter": "n", "mode": "equals"}]},
                      {"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "if"}]},
                      {"from": "A", "to": "B", "conditions": [{"parameter": "n", "mode": "equals", "threshold": 4}]}]
    })"),
                                       "Anim/Bad.json");
    // go's type, the default state, B's clip, the second A, the transition to C, 'if' on an int.
    EXPECT_EQ(log->Count(LogLevel::Error), 6);
    // The log line names the file and the path of the entry, with indexes from 0: parameters[0] is
    // "go", and transitions[1] is the one with "if" on an int.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Anim/Bad.json: parameters[0].type"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Anim/Bad.json: transitions[1].conditions[0].mode"));
    animator->controller = c.get();
    // The default state could not be found, so the first listed state is used.
    EXPECT_EQ(state(), "A");
    animator->SetInteger("n", 4);
    Step();
    // B stays a usable state although its clip did not load, and the valid third transition still
    // leads to it once n equals 4.
    EXPECT_EQ(state(), "B");
}

}  // namespace
}  // namespace engine
