/*
 * Feeds hand-made SDL events and scripted input to the input service and checks what a frame makes
 * of them. Send emits an event straight through the platform event signal, so nothing passes SDL's
 * own queue. Step then advances the fake clock and runs one frame, after which the tests read
 * events(), pinches(), pointers() and the mouse getters. A check therefore needs a Step between
 * the Send and the read.
 */
#include "engine/input/InputSystem.h"

#include <gtest/gtest.h>

#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "support/PointerEvents.h"

namespace engine {
namespace {

using engine_tests::FingerEvent;
using engine_tests::MouseButtonEvent;

struct InputFixture : ::testing::Test {
    FakeClock clock;
    // Built on clock, while input is a reference taken from rt, so the three members must keep
    // this order.
    Runtime rt{clock};
    InputSystem& input = rt.Service<InputSystem>();

    void Step() {
        clock.Advance(1.0 / 60.0);
        rt.Frame();
    }
    void Send(const SDL_Event& e) { rt.Service<PlatformEvents>().event.Emit(e); }
};

TEST_F(InputFixture, MouseEventsMadeFromTouchesAreDropped) {
    Send(FingerEvent(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    // The same tap a second time: SDL marks mouse events it makes from touches with
    // SDL_TOUCH_MOUSEID, and one event in total must remain.
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID));
    Step();
    ASSERT_EQ(input.events().size(), 1u);
    // SDL's finger id 77 is replaced by a small one, counted from 1 because 0 is the mouse.
    EXPECT_EQ(input.events()[0].id, 1);
    // A finger's position arrives as a fraction of the display: 0.5 x 540 = 270 and 0.25 x 960 =
    // 240.
    EXPECT_EQ(input.events()[0].position, (Vec2{270, 240}));  // 540 x 960 display
    Send(FingerEvent(SDL_FINGERUP, 77, 0.5f, 0.25f));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 270, 240, SDL_TOUCH_MOUSEID));
    Step();
    ASSERT_EQ(input.events().size(), 1u);
    EXPECT_EQ(input.events()[0].phase, PointerPhase::Up);
    EXPECT_TRUE(input.pointers().empty());
}

TEST_F(InputFixture, MouseIsPointerZeroAndEventsLastOneFrame) {
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 20));
    Step();
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 20}));
    // A frame with no new event: the press itself is over, but the button still counts as held.
    Step();
    EXPECT_FALSE(input.GetMouseButtonDown());
    EXPECT_TRUE(input.GetMouseButton());
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 12, 20));
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.GetMouseButton());
}

TEST_F(InputFixture, SecondFingerTakesLowestFreeId) {
    Send(FingerEvent(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    Send(FingerEvent(SDL_FINGERDOWN, 9, 0.2f, 0.2f));
    Step();
    // Finger 5 had id 1 and finger 9 has id 2, so this lift frees 1 for finger 11 within the same
    // frame.
    Send(FingerEvent(SDL_FINGERUP, 5, 0.1f, 0.1f));
    Send(FingerEvent(SDL_FINGERDOWN, 11, 0.3f, 0.3f));
    Step();
    ASSERT_EQ(input.pointers().size(), 2u);
    EXPECT_NE(input.FindPointer(1), nullptr);
    EXPECT_NE(input.FindPointer(2), nullptr);
}

TEST_F(InputFixture, ScriptedEventsArriveInTheFrameAsked) {
    // The last argument is a delay in frames: 0 arrives in the next Step, 1 in the second, 2 in
    // the third.
    input.Inject({PointerPhase::Down, 0, {5, 5}}, 0);
    input.Inject({PointerPhase::Up, 0, {5, 5}}, 2);
    input.InjectBack(1);
    Step();
    EXPECT_TRUE(input.GetMouseButtonDown());
    EXPECT_FALSE(input.backPressed());
    Step();
    EXPECT_TRUE(input.backPressed());
    EXPECT_FALSE(input.GetMouseButtonUp());
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_FALSE(input.HasPendingScript());
}

TEST_F(InputFixture, WheelZoomsAroundThePointerAndEscapeIsBack) {
    // The motion goes first because the wheel event below sets no position; the zoom centre comes
    // from the pointer's last place.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    Send(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Send(wheel);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    Step();
    ASSERT_EQ(input.pinches().size(), 1u);
    EXPECT_EQ(input.pinches()[0].center, (Vec2{100, 200}));
    // Two notches multiply rather than add, hence the step squared.
    EXPECT_NEAR(input.pinches()[0].scale, InputSystem::kWheelZoomStep * InputSystem::kWheelZoomStep, 1e-5);
    EXPECT_TRUE(input.backPressed());
    EXPECT_TRUE(input.events().empty());  // plain motion without a button is no pointer event
}

}  // namespace
}  // namespace engine
