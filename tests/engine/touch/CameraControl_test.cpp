/*
 * Drives the camera's zoom and drag components with injected pinches and fingers, then reads back
 * the camera's size and position. Events are injected first and take effect when Step advances the
 * fake clock and runs a frame. The fixture builds the camera with both components and adds a
 * TouchInput on an object of its own. The final test uses no fixture: it creates the same
 * components from a JSON template and checks their fields and the link between them.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/touch/DragCamera.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchSystem.h"

namespace engine {
namespace {

// 540 x 960 display; the camera starts at the origin with orthographic size 10 (48 pixels a unit).
struct CameraFixture : ::testing::Test {
    // The members are initialised in this order, and the order matters: the runtime needs the
    // clock, and the game objects below are created only once the runtime exists.
    FakeClock clock;
    Runtime rt{clock};
    InputSystem& input = rt.Service<InputSystem>();
    GameObject* camObj = MakeCamera();
    Camera* cam = camObj->GetComponent<Camera>();
    PinchZoomCamera* pinch = camObj->AddComponent<PinchZoomCamera>();
    DragCamera* drag = camObj->AddComponent<DragCamera>();

    CameraFixture() { GameObject::Create("Touch")->AddComponent<TouchInput>(); }
    static GameObject* MakeCamera() {
        GameObject* g = GameObject::Create("Main Camera");
        g->tag = Camera::kMainCameraTag;
        // Set before the fixture adds PinchZoomCamera, which takes its starting zoom from this
        // size when it awakes.
        g->AddComponent<Camera>()->orthographicSize = 10;
        return g;
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60.0);
            rt.Frame();
        }
    }
};

TEST_F(CameraFixture, WheelZoomsWithinLimitsAroundThePointer) {
    EXPECT_FLOAT_EQ(pinch->zoom, 10);  // picked up the camera's size at Awake
    pinch->clampMin = 4;
    pinch->clampMax = 12;
    struct Case {
        float scale;
        float expectedSize;
    } cases[] = {{2, 5}, {4, 4}, {0.25f, 12}};
    // Each case starts from the size the previous one left: 10 / 2 = 5, then 5 / 4 = 1.25 is held
    // at 4, then 4 / 0.25 = 16 is held at 12. Reordering the cases changes the expected sizes.
    for (const Case& c : cases) {
        input.InjectPinch({{270, 480}, c.scale});
        Step();
        EXPECT_NEAR(cam->orthographicSize, c.expectedSize, 1e-4) << "scale " << c.scale;
    }
    // Around the centre of the screen the camera does not move.
    EXPECT_NEAR(camObj->transform().position().x, 0, 1e-4);
    // Around a corner, the world point under the pointer stays put.
    Vec3 before = cam->ScreenToWorldPoint({0, 0, 0});
    // The size is 12 here, and 12 / 1.5 = 8 lies within the limits, so the zoom really changes and
    // the camera has to move to keep the corner in place.
    input.InjectPinch({{0, 0}, 1.5f});
    Step();
    Vec3 after = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);
}

TEST_F(CameraFixture, DampingEasesTowardsTheTargetAndMinusOneIsInstant) {
    pinch->damping = 13;
    pinch->clampMin = 1;
    pinch->SetZoom(5);
    Step();
    // After one frame the size is strictly between the start and the target: it has begun to move
    // but has not jumped.
    EXPECT_GT(cam->orthographicSize, 5);
    EXPECT_LT(cam->orthographicSize, 10);
    // Two seconds of frames, enough for the eased size to come within 0.001 of the target.
    Step(120);
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-3);
    pinch->damping = -1;
    pinch->SetZoom(8);
    Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
}

TEST_F(CameraFixture, TwoFingersSpreadingZoomIn) {
    pinch->clampMin = 1;
    input.Inject({PointerPhase::Down, 1, {170, 480}});
    input.Inject({PointerPhase::Down, 2, {370, 480}});
    // This frame lets the fingers register at their starting distance of 200 pixels. The moves
    // then make it 400, a scale of 2, so the size goes from 10 to 5. The midpoint stays at the
    // centre of the screen.
    Step();
    input.Inject({PointerPhase::Move, 1, {70, 480}});
    input.Inject({PointerPhase::Move, 2, {470, 480}});
    Step();
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-3);  // the spread doubled
}

TEST_F(CameraFixture, DragPansAgainstTheFingerWithinThePlane) {
    auto* plane = GameObject::Create("Map")->AddComponent<PanLimitPlane>();
    plane->MinX = -3;
    plane->MaxX = 3;
    // The vertical limits are wide, so only the horizontal one can stop the camera in this test.
    plane->MinY = -100;
    plane->MaxY = 100;
    drag->plane = plane;
    input.Inject({PointerPhase::Down, 0, {300, 500}});
    Step();
    // 48 pixels are one unit at size 10. The camera moves opposite to the finger, so left and down
    // on the screen become +1 in x and +1 in y.
    input.Inject({PointerPhase::Move, 0, {252, 548}});  // one unit left and one down
    Step();
    EXPECT_NEAR(camObj->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(camObj->transform().position().y, 1, 1e-4);
    // Another 552 pixels left is 11.5 units, which would take x from 1 to 12.5; the plane holds it
    // at 3.
    input.Inject({PointerPhase::Move, 0, {-300, 548}});
    Step();
    EXPECT_NEAR(camObj->transform().position().x, 3, 1e-4);  // held at the plane's edge
}

TEST_F(CameraFixture, DefaultHitTestSelectsTheColliderUnderTheFinger) {
    GameObject* item = GameObject::Create("Item");
    item->transform().SetPosition({2, 0, 0});
    item->AddComponent<BoxCollider2D>();
    auto* sel = item->AddComponent<TouchSelectable>();
    // Computed by the camera, so the press lands on the item's centre: 2 units right of the middle
    // is 270 + 96 = 366 pixels.
    Vec3 screen = cam->WorldToScreenPoint({2, 0, 0});
    input.Inject({PointerPhase::Down, 0, screen.xy()});
    Step();
    EXPECT_TRUE(sel->isSelected());
    input.Inject({PointerPhase::Down, 1, {10, 10}});
    Step();
    // The second finger landed on nothing, so it added no selection, and the first finger still
    // holds the item.
    EXPECT_EQ(TouchSystem::Get().selectedCount(), 1);
}

}  // namespace
}  // namespace engine

#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"

namespace engine {
namespace {

TEST(TouchTemplates, CameraControllersAndPlaneLoadFromATemplate) {
    FakeClock clock;
    Runtime rt{clock};
    // The drag camera's plane is given as object name, '#' and component type, and has to resolve
    // to the plane created by this same template. The checks below follow that link to reach MaxX.
    Template tpl(Json::Parse(R"({
        "name": "Level", "children": [
            {"name": "Map", "components": [{"type": "PanLimitPlane", "MinX": -4, "MaxX": 4}]},
            {"name": "Cam", "tag": "MainCamera", "components": [
                {"type": "Camera", "orthographicSize": 12},
                {"type": "PinchZoomCamera", "clampMin": 6, "clampMax": 18, "damping": 13},
                {"type": "DragCamera", "plane": "Map#PanLimitPlane"}]},
            {"name": "Touch", "components": [{"type": "TouchInput"}]},
            {"name": "Item", "components": [{"type": "BoxCollider2D"}, {"type": "TouchSelectable"}]}]
    })", "test").value, "test");
    GameObject* level = Instantiate(tpl);
    ASSERT_NE(level, nullptr);
    auto* pinch = level->transform().Find("Cam")->gameObject().GetComponent<PinchZoomCamera>();
    auto* drag = level->transform().Find("Cam")->gameObject().GetComponent<DragCamera>();
    ASSERT_NE(pinch, nullptr);
    ASSERT_NE(drag, nullptr);
    EXPECT_FLOAT_EQ(pinch->zoom, 12);  // taken from its camera at Awake
    EXPECT_FLOAT_EQ(pinch->clampMax, 18);
    ASSERT_TRUE(drag->plane);
    EXPECT_FLOAT_EQ(drag->plane->MaxX, 4);
    EXPECT_TRUE(TouchSystem::Get().enabled());
}

}  // namespace
}  // namespace engine
