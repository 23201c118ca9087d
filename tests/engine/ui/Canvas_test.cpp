/*
 * Checks how a canvas picks its scale from the screen size and how it then sits in the world. The
 * scale is tested as plain arithmetic; placement is tested by changing the fixture's camera,
 * stepping a frame so the canvas catches up, and reading world positions of an element pinned to
 * its top-right corner.
 */
#include "engine/ui/Canvas.h"

#include "UiFixture.h"

namespace engine {
namespace {

// Dividing the screen by the scale gives the canvas size. Match 0 keeps the reference width and 1
// the reference height; between them the two ratios blend geometrically. For 1200 x 1600 they are
// 1.111 and 0.833, so 0.5 gives 0.962 and a width of 1247.08, where a plain average would give
// about 1234.
struct ScalerCase {
    Vec2 screen;
    float match;
    Vec2 canvasSize;
};

TEST(CanvasScaler, MatchesWidthHeightOrABlend) {
    const ScalerCase cases[] = {
        {{540, 960}, 1, {1080, 1920}},
        {{540, 960}, 0, {1080, 1920}},
        {{1200, 1600}, 0, {1080, 1440}},
        {{1200, 1600}, 1, {1440, 1920}},
        {{1200, 1600}, 0.5f, {1247.08f, 1662.77f}},
        {{1920, 1080}, 1, {3413.33f, 1920}},
    };
    for (const ScalerCase& c : cases) {
        float s = Canvas::ScaleFactor(c.screen, {1080, 1920}, c.match);
        EXPECT_NEAR(c.screen.x / s, c.canvasSize.x, 0.05f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        EXPECT_NEAR(c.screen.y / s, c.canvasSize.y, 0.05f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // A screen without a size gives 1, not a zero that callers would divide by.
    EXPECT_EQ(Canvas::ScaleFactor({0, 0}, {1080, 1920}, 1), 1.0f);
}

struct CanvasPlacement : UiFixture {
    GameObject* corner = nullptr;
    void SetUp() override {
        corner = MakeRect("Corner", root(), {100, 100});
        // Anchor and pivot are both the top-right corner, so the element's position is the canvas
        // corner itself.
        Rect(corner).SetAnchors({1, 1}, {1, 1});
        Rect(corner).SetPivot({1, 1});
    }
};

TEST_F(CanvasPlacement, FillsTheViewAndFollowsTheCameraAsItPansAndZooms) {
    camera = {{3, -2}, 5, 540, 960};
    Step();
    // The view is 5.625 x 10 world units; the corner element's top-right sits at the view's.
    ExpectNear(corner->transform().position().xy(), {3 + 2.8125f, 3});
    ExpectNear(Rect(corner).GetWorldCorners()[0].xy(),
               {3 + 2.8125f - 100 * 10.0f / 1920, 3 - 100 * 10.0f / 1920});
    ExpectNear(canvas->rectTransform()->size(), {1080, 1920});
    camera = {{10, 0}, 8, 540, 960};
    Step();
    // Now 16 units high and 9 wide, so the corner is 4.5 right of the centre and 8 above.
    ExpectNear(corner->transform().position().xy(), {10 + 4.5f, 8});
    // A wider screen matched by height widens the canvas, not its height.
    camera = {{0, 0}, 5, 1080, 960};
    Step();
    // The scale is 960 / 1920 = 0.5, and 1080 / 0.5 = 2160.
    ExpectNear(canvas->rectTransform()->size(), {2160, 1920});
    ExpectNear(corner->transform().position().xy(), {5.625f, 5});
}

TEST_F(CanvasPlacement, ReparentingBetweenWorldAndCanvasKeepsTheWorldPlacement) {
    Step();
    GameObject* world = GameObject::Create("WorldThing");
    world->transform().SetPosition({1, 2, 0});
    world->transform().SetParent(&corner->transform());
    ExpectNear(world->transform().position(), {1, 2, 0});
    // The canvas shrinks its children to 10 / 1920, so the local scale has to become 192 to cancel
    // that.
    ExpectNear(world->transform().lossyScale(), {1, 1, 1});
    camera.center = {4, 0};
    Step();
    ExpectNear(world->transform().position(), {5, 2, 0});  // now it rides with the interface
    world->transform().SetParent(nullptr);
    Step();
    ExpectNear(world->transform().position(), {5, 2, 0});

    // An element taken out to the world and put back keeps its place at each step.
    Vec3 before = corner->transform().position();
    corner->transform().SetParent(nullptr);
    Step();
    ExpectNear(corner->transform().position(), before);
    // Corner 2 is the top-right one, which is also the pivot here.
    ExpectNear(Rect(corner).GetWorldCorners()[2].xy(), before.xy());
    GameObject* panel = MakeRect("Panel", root(), {400, 400});
    Rect(panel).SetAnchoredPosition({-200, 0});
    corner->transform().SetParent(&panel->transform());
    Step();
    ExpectNear(corner->transform().position(), before);
    // Back under the canvas its scale is the canvas's again, about 0.0052, hence the finer
    // tolerance.
    ExpectNear(corner->transform().lossyScale(), Vec3::One() * (10.0f / 1920), 1e-6f);
}

}  // namespace
}  // namespace engine
