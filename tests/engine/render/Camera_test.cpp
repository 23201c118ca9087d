/*
 * Checks an orthographic camera's conversions between world, screen and viewport, its visibility
 * test and the choice of the main camera. MakeCamera sets the size of the one shared display as
 * well as creating a tagged camera at z -10, so pixel results depend on the latest call. Screen y
 * runs down from the top while world and viewport y run up, and z carries the distance from the
 * camera.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::RenderFixture;
using CameraTest = RenderFixture;

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, KnownPointsOfTheView) {
    // 540 x 960 pixels, 5 units above and below: 96 pixels per unit, centred on (2, 1).
    Camera* cam = MakeCamera(540, 960, 5, {2, 1});
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
    ExpectNear(cam->WorldToScreenPoint({2, 1, 0}), {270, 480, 10});
    ExpectNear(cam->WorldToScreenPoint({2, 6, 0}), {270, 0, 10});  // top edge: y down
    ExpectNear(cam->WorldToScreenPoint({3, 1, 0}), {366, 480, 10});
    // The bottom left pixel: half the view is 5 * 0.5625 = 2.8125 units wide, so x is 2 - 2.8125 =
    // -0.8125 and y is 1 - 5 = -4. Depth 10 from a camera at z -10 lands on z 0.
    ExpectNear(cam->ScreenToWorldPoint({0, 960, 10}), {2 - 5 * 540.0f / 960.0f, -4, 0});
    ExpectNear(cam->WorldToViewportPoint({2, -4, 0}), {0.5f, 0, 10});  // viewport y up
    ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {540, 0, 0});
    Bounds view = cam->viewBounds();
    EXPECT_NEAR(view.size().x, 10 * 540.0f / 960.0f, 1e-4f);
    EXPECT_NEAR(view.size().y, 10, 1e-4f);
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        int w, h;
        float size;
        Vec2 pos;
    };
    const Case cases[] = {
        {540, 960, 5, {0, 0}}, {1920, 1080, 3.5f, {-12.5f, 7}}, {100, 100, 0.25f, {1000, -3}}};
    // Some of these lie outside the view, so the conversions must not clamp to it.
    const Vec3 points[] = {{0, 0, 0}, {1.25f, -3.5f, 2}, {-40, 17, -1}};
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.w, c.h, c.size, c.pos);
        for (Vec3 p : points) {
            SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " size " << c.size << " point " << p.x);
            // Float error grows with the coordinates, so the tolerance does too: point x -40 seen
            // from camera x 1000 allows 1e-3 * 1040 = 1.04.
            float tol = 1e-3f * std::max(1.0f, std::fabs(p.x) + std::fabs(c.pos.x));
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p, tol);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, tol);
            Vec3 s{float(c.w) * 0.3f, float(c.h) * 0.8f, 4};
            ExpectNear(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint(s)), s);
        }
        // Leaves the next case's camera as the only active one.
        cam->gameObject().SetActive(false);
    }
}

TEST_F(CameraTest, FrustumTestFollowsPositionAndSize) {
    Camera* cam = MakeCamera(400, 400, 2);  // sees -2..2 on both axes
    struct Case {
        Bounds box;
        bool visible;
    };
    // The view ends at x 2. A unit box centred on 2.4 starts at 1.9 and is seen, while one on 2.6
    // starts at 2.1 and is not. The wide box spans y -3.95 to -2.05, just under the view.
    const Case cases[] = {
        {Bounds::FromCenterSize({0, 0}, {1, 1}), true},      // inside
        {Bounds::FromCenterSize({2.4f, 0}, {1, 1}), true},   // straddles the right edge
        {Bounds::FromCenterSize({2.6f, 0}, {1, 1}), false},  // just beyond it
        {Bounds::FromCenterSize({0, -3}, {10, 1.9f}), false},
        {Bounds::FromCenterSize({0, 0}, {100, 100}), true},  // covers the whole view
        {Bounds::Empty(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(cam->IsVisible(c.box), c.visible) << c.box.center().x;
    // Now x 0.6 to 4.6 is in view and the box at the origin ends at 0.5. With size 4 the view
    // starts at -1.4 and takes it in again.
    cam->transform().SetPosition({2.6f, 0, -10});
    EXPECT_TRUE(cam->IsVisible(Bounds::FromCenterSize({2.6f, 0}, {1, 1})));
    EXPECT_FALSE(cam->IsVisible(Bounds::FromCenterSize({0, 0}, {1, 1})));
    cam->orthographicSize = 4;  // zooming out brings it back
    EXPECT_TRUE(cam->IsVisible(Bounds::FromCenterSize({0, 0}, {1, 1})));
}

TEST_F(CameraTest, MainCameraPrefersTheTagAndTestsFalseOnceGone) {
    EXPECT_FALSE(Camera::main());
    auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main().get(), plain);  // the only one
    Camera* tagged = MakeCamera(540, 960, 5);
    EXPECT_EQ(Camera::main().get(), tagged);
    // Held as a Ref, not a raw pointer, so that it can be tested after the camera is destroyed.
    Ref<Camera> held = Camera::main();
    tagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main().get(), plain);
    tagged->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main().get(), tagged);
    Destroy(&tagged->gameObject());
    // A frame has to run after Destroy before the reference is expected to be empty.
    Step();
    EXPECT_FALSE(held);
    EXPECT_EQ(Camera::main().get(), plain);
    // Disabling the component alone is enough to leave both main() and allCameras(), though its
    // object stays active.
    plain->SetEnabled(false);
    EXPECT_FALSE(Camera::main());
    EXPECT_TRUE(Camera::allCameras().empty());
}

}  // namespace
}  // namespace engine
