/*
 * Checks how fingers and game code select and release objects, and in which order the signals
 * arrive. The fixture replaces the hit test and the interface check with plain screen regions, so
 * a press position alone decides what is hit. Its handlers turn each signal into a line of log,
 * and many tests compare that whole list after injecting events and stepping frames. Lines with a
 * count read it inside the handler, which shows whether the selection had already changed when the
 * signal was raised.
 */
#include "engine/touch/TouchSystem.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/touch/TouchInput.h"

namespace engine {
namespace {

struct TouchFixture : ::testing::Test {
    // The clock and the runtime come first because the initialisers below fetch services and
    // create objects, which need a running runtime.
    FakeClock clock;
    Runtime rt{clock};
    TouchSystem& touch = rt.Service<TouchSystem>();
    InputSystem& input = rt.Service<InputSystem>();
    TouchInput* touchInput = GameObject::Create("Touch")->AddComponent<TouchInput>();
    TouchSelectable* a = GameObject::Create("A")->AddComponent<TouchSelectable>();
    TouchSelectable* b = GameObject::Create("B")->AddComponent<TouchSelectable>();
    std::vector<std::string> log;
    // Declared after rt, so the connections are destroyed before the runtime.
    std::vector<Connection> conns;

    void SetUp() override {
        // A at x < 100, B at x >= 100, over the interface above y < 50.
        touch.hitTest = [this](Vec2 p) { return std::vector<TouchSelectable*>{p.x < 100 ? a : b}; };
        touch.overInterface = [](Vec2 p) { return p.y < 50; };
        conns.push_back(touch.onAnySelected.Connect([this](TouchSelectable& s) {
            log.push_back("sel " + s.name() + (s.isSelfSelected() ? " self" : ""));
        }));
        conns.push_back(touch.onAnyDeselected.Connect([this](TouchSelectable& s) {
            log.push_back("desel " + s.name() + " n=" + std::to_string(touch.selectedCount()));
        }));
        conns.push_back(touch.onFingerTap.Connect([this](const Finger& f) {
            log.push_back("tap " + std::to_string(f.index) + " n=" + std::to_string(touch.selectedCount()));
        }));
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60.0);
            rt.Frame();
        }
    }
    void Press(int id, Vec2 p) { input.Inject({PointerPhase::Down, id, p}); }
    void Move(int id, Vec2 p) { input.Inject({PointerPhase::Move, id, p}); }
    void Lift(int id, Vec2 p) { input.Inject({PointerPhase::Up, id, p}); }
};

TEST_F(TouchFixture, TapSelectsOnDownAndDeselectsAfterTheTapSignal) {
    Press(0, {10, 200});
    Step();
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(touch.selectedCount(), 1);
    // Two pixels of movement still count as a tap. In the expected log the tap reads n=1 and the
    // deselection n=0, so a tap handler can still see what was selected.
    Lift(0, {12, 200});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"sel A", "tap 0 n=1", "desel A n=0"}));
    EXPECT_FALSE(a->isSelected());
}

TEST_F(TouchFixture, DeselectsOnLiftEvenAfterMovingAndSlowPressIsNoTap) {
    Press(0, {10, 200});
    Step();
    // The new position lies in B's region, yet B is never selected and A is the one released: the
    // press alone decides what a finger holds.
    Move(0, {300, 400});
    Step(30);  // half a second: too long for a tap
    Lift(0, {300, 400});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"sel A", "desel A n=0"}));
}

TEST_F(TouchFixture, QuickLongMoveIsASwipe) {
    bool swiped = false;
    auto c = touch.onFingerSwipe.Connect([&](const Finger&) { swiped = true; });
    Press(0, {10, 200});
    Step();
    // 190 pixels within one frame, lifted in the next. That is quick enough for a swipe and too
    // far for a tap.
    Move(0, {200, 200});
    Step();
    Lift(0, {200, 200});
    Step();
    EXPECT_TRUE(swiped);
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("tap 0 n=1")), 0);
}

TEST_F(TouchFixture, FingerOverTheInterfaceSelectsNothing) {
    // y = 20 lies in the interface region. The tap signal is still raised, but with a count of 0
    // because the hit under the finger is ignored.
    Press(0, {10, 20});
    Step();
    Lift(0, {10, 20});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"tap 0 n=0"}));
}

TEST_F(TouchFixture, TwoFingersEachDeselectOnlyTheirOwn) {
    // Both presses arrive in the same frame and each selects the object in its own region.
    Press(1, {10, 200});
    Press(2, {150, 200});
    Step();
    EXPECT_EQ(touch.selectedCount(), 2);
    Lift(2, {150, 200});
    Step();
    EXPECT_TRUE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
}

TEST_F(TouchFixture, DisabledSelectableIsNotSelected) {
    a->SetEnabled(false);
    Press(0, {10, 200});
    Step();
    EXPECT_EQ(touch.selectedCount(), 0);
}

TEST_F(TouchFixture, SimulatedSelectAndDeselectRaiseTheSameSignalsInsideTheCall) {
    a->SelectSelf();
    // No frame is stepped between the call and this check, so the signal has to be raised inside
    // SelectSelf itself. The same holds for DeselectSelf.
    EXPECT_EQ(log, (std::vector<std::string>{"sel A self"}));
    EXPECT_TRUE(a->isSelfSelected());
    a->DeselectSelf();
    EXPECT_EQ(log, (std::vector<std::string>{"sel A self", "desel A n=0"}));
    EXPECT_FALSE(a->isSelfSelected());
    // A finger lifting does not deselect what the game selected.
    a->SelectSelf();
    // This finger presses and releases B; A, selected by the game, belongs to no finger and stays
    // selected.
    Press(0, {150, 200});
    Step();
    Lift(0, {150, 200});
    Step();
    EXPECT_TRUE(a->isSelected());
}

TEST_F(TouchFixture, WithoutAnActiveTouchInputFingersDoNothingAndHeldObjectsAreReleased) {
    Press(0, {10, 200});
    Step();
    EXPECT_TRUE(a->isSelected());
    // Deactivating the object releases what its fingers held inside this very call, with no frame
    // in between.
    touchInput->gameObject().SetActive(false);
    EXPECT_FALSE(a->isSelected());
    // Both events arrive while no TouchInput is active. They select nothing and leave no finger in
    // the list.
    Lift(0, {10, 200});
    Press(1, {150, 200});
    Step();
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(touch.fingers().empty());
    // The game's own selections still work.
    b->SelectSelf();
    EXPECT_TRUE(b->isSelected());
}

TEST_F(TouchFixture, DeselectHandlersRunInConnectionOrder) {
    std::vector<int> order;
    auto c1 = touch.onAnyDeselected.Connect([&](TouchSelectable&) { order.push_back(1); });
    auto c2 = touch.onAnyDeselected.Connect([&](TouchSelectable&) { order.push_back(2); });
    auto c3 = touch.onAnyDeselected.Connect([&](TouchSelectable&) { order.push_back(3); });
    // The fixture's own handler was connected earlier but writes only to log, so order holds just
    // the three numbers.
    a->SelectSelf();
    a->DeselectSelf();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
