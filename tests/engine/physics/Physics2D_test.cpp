/*
 * Checks collider shapes, the point and box queries over them, and the tracing of polygon outlines
 * from sprite pixels. Tests place colliders in a scene, ask the static queries, and compare the
 * hits by name, front-most first. That order comes from the sprite renderer and sorting group on
 * or above the collider, and falls back to hierarchy order where these tie or are absent. The
 * outline tests paint small pictures from an alpha function and compare area and hit points with
 * the known shape.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SpriteOutline.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

struct Physics2DTest : testing::RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        SortingLayers::Set({"Background", "Default", "Items"});
    }
    void TearDown() override {
        // The layer list is set through a static call and would carry over into later tests, so it
        // is emptied before the base fixture goes down.
        SortingLayers::Set({});
        RenderFixture::TearDown();
    }

    // Creates an object with its layer and local position already set when the collider is added.
    // With a parent given, the position is relative to it.
    template <class C = BoxCollider2D>
    C* Add(const std::string& name, Vec3 pos, int layer = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->layer = layer;
        go->transform().SetLocalPosition(pos);
        return go->AddComponent<C>();
    }
    // Joins the names in the order the query gave them, so one string comparison checks both which
    // colliders were hit and their front-to-back order. No hits give an empty string.
    static std::string Names(const std::vector<Collider2D*>& hits) {
        std::string s;
        for (Collider2D* c : hits) s += (s.empty() ? "" : " ") + c->name();
        return s;
    }
    // Puts a renderer without a sprite on the collider's own object. Only its layer and order
    // matter here.
    static SpriteRenderer* Sorted(Collider2D* c, const std::string& layer, int order) {
        auto* r = c->gameObject().AddComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(Physics2DTest, PointTestsHonourLayerMasks) {
    Add("l0", {}, 0);
    Add("l3", {}, 3);
    Add("l8", {}, 8);
    Add("far", {5, 0, 0}, 3);
    struct Case {
        int mask;
        const char* hits;
    };
    const Case cases[] = {
        {Physics2D::kAllLayers, "l8 l3 l0"},  // no renderers: later in the hierarchy is in front
        {1 << 3, "l3"},
        {(1 << 0) | (1 << 8), "l8 l0"},
        {1 << 5, ""},
        {0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.2f, -0.3f}, c.mask)), c.hits) << c.mask;
    // The single query returns the first of the matching hits and takes the same mask. Without a
    // mask it looks at all layers.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 3)->name(), "l3");
    // A default box is 1 wide, so the one at x = 5 ends at 5.5: 5.4 hits and 5.6 misses.
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0}, 1 << 3)->name(), "far");
    EXPECT_EQ(Physics2D::OverlapPoint({5.6f, 0}), nullptr);
}

TEST_F(Physics2DTest, FrontMostFirstBySpriteSorting) {
    Collider2D* back = Add("back", {});
    Sorted(back, "Background", 50);
    Collider2D* item = Add("item", {});
    Sorted(item, "Items", 0);
    Add("plain", {});  // no renderer: as Default, order 0
    Collider2D* high = Add("high", {});
    Sorted(high, "Default", 3);
    Collider2D* low = Add("low", {});
    Sorted(low, "Default", -1);
    // The layer decides before the order does: "back" has order 50 but stays last, because
    // Background is the first layer in the list. Within Default the orders 3, 0 and -1 give high,
    // plain, low.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({})), "item high plain low back");

    // A sorting group lifts its members as a unit, whatever their own orders.
    GameObject* group = GameObject::Create("group");
    group->AddComponent<SortingGroup>()->sortingLayerName = "Items";
    // Order 1 in Items puts the whole group above "item", which has order 0 there. The member's
    // own Background and -100 would otherwise put it last.
    group->GetComponent<SortingGroup>()->sortingOrder = 1;
    Collider2D* member = Add("member", {}, 0, &group->transform());
    Sorted(member, "Background", -100);
    EXPECT_EQ(Physics2D::OverlapPoint({})->name(), "member");
    // The order is changed after earlier queries and must count at once: low goes from -1 to 10
    // and passes high, which has 3.
    low->GetComponent<SpriteRenderer>()->sortingOrder = 10;
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({})), "member item low high plain back");
}

TEST_F(Physics2DTest, ShapesFollowTheWholeTransform) {
    struct Case {
        const char* name;
        Vec3 euler, scale;
        Vec2 point;
        bool hit;
    };
    // A 2 x 1 box with its centre offset to (1, 0), on an object at the origin.
    const Case cases[] = {
        {"inside", {}, {1, 1, 1}, {1.9f, 0.4f}, true},
        {"beyond the end", {}, {1, 1, 1}, {2.1f, 0}, false},
        {"left of the object", {}, {1, 1, 1}, {-0.5f, 0}, false},
        {"turned 90 about z", {0, 0, 90}, {1, 1, 1}, {0, 1.9f}, true},
        {"turned 90, old place", {0, 0, 90}, {1, 1, 1}, {1.5f, 0}, false},
        {"mirrored by y 180", {0, 180, 0}, {1, 1, 1}, {-1.5f, 0}, true},
        {"mirrored, old place", {0, 180, 0}, {1, 1, 1}, {1.5f, 0}, false},
        {"flattened by x 60", {60, 0, 0}, {1, 1, 1}, {1, 0.3f}, false},  // half as tall: 0.25 each way
        {"flattened, inside", {60, 0, 0}, {1, 1, 1}, {1, 0.2f}, true},
        {"seen edge-on", {0, 90, 0}, {1, 1, 1}, {0, 0}, false},
        {"scaled up", {}, {3, 2, 1}, {5.5f, 0.9f}, true},
        {"scaled by minus one", {}, {-1, 1, 1}, {-1.5f, 0}, true},
    };
    // Before any transform the box covers x 0 to 2 and y -0.5 to 0.5. Scale (3, 2) makes that x 0
    // to 6 and y -1 to 1, which holds (5.5, 0.9). The same box serves every case, so a shape kept
    // from the case before would show up as a wrong hit.
    auto* box = Add("box", {});
    box->size = {2, 1};
    box->offset = {1, 0};
    for (const Case& c : cases) {
        // Rotation and scale are both set in each case, so nothing is left over from the previous
        // one.
        box->transform().SetLocalEulerAngles(c.euler);
        box->transform().SetLocalScale(c.scale);
        EXPECT_EQ(box->OverlapPoint(c.point), c.hit) << c.name;
        // The scene query must agree with the collider's own test. On a miss it returns null,
        // which compares unequal to box.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) == box, c.hit) << c.name;
    }
}

TEST_F(Physics2DTest, CirclesAndConcavePolygons) {
    auto* circle = Add<CircleCollider2D>("circle", {3, 0, 0});
    circle->radius = 0.5f;
    circle->transform().SetLocalScale({2, 0.5f, 1});  // stays round at the larger scale: radius 1
    EXPECT_TRUE(Physics2D::OverlapPoint({3, 0.95f}));
    // This point is inside the bounds but about 1.06 from the centre, so it misses a circle of
    // radius 1. A test of the bounds alone would hit.
    EXPECT_FALSE(Physics2D::OverlapPoint({3.75f, 0.75f}));
    EXPECT_EQ(circle->bounds(), (Bounds{{2, -1}, {4, 1}}));

    auto* l = Add<PolygonCollider2D>("L", {});
    l->points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};  // the notch is (1..2, 1..2)
    EXPECT_TRUE(l->OverlapPoint({0.5f, 1.5f}));
    EXPECT_TRUE(l->OverlapPoint({1.5f, 0.5f}));
    EXPECT_FALSE(l->OverlapPoint({1.5f, 1.5f}));
    // Points exactly on an edge count as inside.
    EXPECT_TRUE(l->OverlapPoint({2, 0.5f}));  // on the edge
}

// The turned box at 45 degrees must be tested as it lies. Its axis-aligned bounds run from about
// 0.26 to 2.74 on both axes and would also touch the circle and the triangle.
TEST_F(Physics2DTest, OverlapBoxTouchesShapesItCrosses) {
    Add("a", {0, 0, 0});                                   // 1 x 1 at the origin
    Add<CircleCollider2D>("c", {3, 0, 0})->radius = 0.5f;  // around (3, 0)
    auto* poly = Add<PolygonCollider2D>("p", {0, 3, 0});
    poly->points = {{-1, -1}, {1, -1}, {0, 1}};
    // The square ends at x = 0.5 and the circle begins at 2.5, so a box 2.2 wide reaches 0.1 into
    // each and one 1.8 wide stops 0.1 short of both.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {2.2f, 0.2f}, 0)), "c a");  // spans 0.4 .. 2.6
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 0}, {1.8f, 0.2f}, 0)), "");     // 0.6 .. 2.4: between
    // A long thin box turned 45 degrees, from the origin up to the right: only the square's corner.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {3.4f, 0.1f}, 45)), "a");
    // No edges cross here, so an edge test alone would miss it and containment has to be checked
    // too.
    EXPECT_EQ(Physics2D::OverlapBox({0, 2.5f}, {0.2f, 0.2f}, 0)->name(), "p");  // wholly inside p
    EXPECT_EQ(Physics2D::OverlapBox({0, 2.5f}, {0.2f, 0.2f}, 0, 1 << 4), nullptr);
}

TEST_F(Physics2DTest, BoundsHoldForInactiveObjectsWhichQueriesSkip) {
    auto* box = Add("box", {2, 1, 0});
    box->size = {2, 2};
    box->transform().SetLocalEulerAngles({0, 0, 45});
    Bounds active = box->bounds();
    // A square of side 2 turned by 45 degrees is as wide as its diagonal, about 2.83.
    EXPECT_NEAR(active.size().x, 2 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(active.center().x, 2, 1e-5f);

    box->gameObject().SetActive(false);
    // Bounds come from the transform and the shape, so they stay the same while the object is
    // inactive.
    EXPECT_EQ(box->bounds(), active);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    box->gameObject().SetActive(true);
    // Disabling only the component hides it from queries just as deactivating the object does, and
    // enabling it brings it back.
    box->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    box->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), box);

    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = Add<CircleCollider2D>("child", {1, 0, 0}, 0, &parent->transform());
    // The parent moves after the child was made, so the bounds must follow: local x 1 under 10
    // gives a centre at 11, with radius 0.5 on each side.
    parent->transform().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(child->bounds(), (Bounds{{10.5f, -0.5f}, {11.5f, 0.5f}}));  // built inactive, still placed

    Destroy(&box->gameObject());
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({2, 1}), nullptr);
    // The child still exists here. The list is empty because it holds no collider of an inactive
    // object.
    EXPECT_TRUE(rt.Service<Physics2D>().colliders().empty());
}

struct OutlineTest : Physics2DTest {
    // 100 pixels per unit, pivot at the centre.
    Sprite* Picture(int w, int h, const std::function<Uint8(int, int)>& alpha) {
        // Every pixel is white and only the alpha varies, so alpha alone defines the shape.
        return Keep(Sprite::Create(testing::MakePicture(w, h, [&](int x, int y) {
            return testing::Rgba{255, 255, 255, alpha(x, y)};
        })));
    }
};

TEST_F(OutlineTest, TracesTheOpaqueShapeInLocalUnits) {
    // An L of 40 x 40 pixels with a 20 x 20 notch at the top right, in a 60 x 60 picture.
    auto l = Picture(60, 60, [](int x, int y) {
        // Picture y runs down while local y runs up. Pixel (40, 20) in the notch lands at ((40 -
        // 30) / 100, (30 - 20) / 100) = (0.1, 0.1), the point that must miss below.
        bool in = x >= 10 && x < 50 && y >= 10 && y < 50 && !(x >= 30 && y < 30);
        return Uint8(in ? 255 : 0);
    });
    auto outline = PolygonCollider2D::OutlineOf(*l);
    // Six corners exactly: the points along straight pixel runs have to be merged away.
    EXPECT_EQ(outline.size(), 6u);
    // 40 * 40 - 20 * 20 = 1200 pixels, divided by 100 * 100 pixels per square unit. The area is
    // signed by the winding direction, hence the fabs.
    EXPECT_NEAR(std::fabs(SpriteOutline::Area(outline)), 0.12f, 1e-5f);  // 1200 pixels
    auto* poly = Add<PolygonCollider2D>("L", {});
    ASSERT_TRUE(poly->SetFromSprite(*l));
    EXPECT_TRUE(Physics2D::OverlapPoint({-0.1f, 0.1f}));  // left arm, upper half
    EXPECT_TRUE(Physics2D::OverlapPoint({0.1f, -0.1f}));  // bottom arm, right half
    EXPECT_FALSE(Physics2D::OverlapPoint({0.1f, 0.1f}));  // the notch
    EXPECT_FALSE(Physics2D::OverlapPoint({-0.25f, 0}));   // transparent margin
}

TEST_F(OutlineTest, ThresholdPointBudgetAndLargestRegion) {
    // A disc of radius 40 with a soft halo out to 48, and a small separate blob.
    auto disc = Picture(120, 100, [](int x, int y) {
        float d = std::hypot(float(x) - 50, float(y) - 50);
        if (std::hypot(float(x) - 110, float(y) - 10) < 5) return Uint8(255);
        return Uint8(d < 40 ? 255 : d < 48 ? 60 : 0);
    });
    // The halo has alpha 60 of 255, about 0.24, so a threshold of 0.5 leaves it out and 0.1 takes
    // it in.
    auto tight = PolygonCollider2D::OutlineOf(*disc, 0.5f, 16);
    ASSERT_GE(tight.size(), 3u);
    EXPECT_LE(tight.size(), 16u);
    float r = 0.40f;
    // A regular polygon of 16 points inside a circle covers about 97.4 percent of it, so the 5
    // percent margin leaves room for the point budget.
    EXPECT_NEAR(std::fabs(SpriteOutline::Area(tight)), kPi * r * r, 0.05f * kPi * r * r);
    auto loose = PolygonCollider2D::OutlineOf(*disc, 0.1f, 16);  // takes the halo in
    r = 0.48f;
    EXPECT_NEAR(std::fabs(SpriteOutline::Area(loose)), kPi * r * r, 0.05f * kPi * r * r);
    for (Vec2 p : tight)
        EXPECT_LT(p.x, 0.32f);  // the disc ends at 0.3; the blob at (0.5, 0.4) is not the shape

    // A ring: the outline is its outer edge; the hole and its diagonal steps do not confuse the walk.
    auto ring = Picture(80, 80, [](int x, int y) {
        // The half pixel measures from pixel centres, which makes the ring symmetric about (40,
        // 40).
        float d = std::hypot(float(x) + 0.5f - 40, float(y) + 0.5f - 40);
        return Uint8(d < 30 && d > 20 ? 255 : 0);
    });
    // Trace is called directly and answers in pixels, not local units. With the hole taken out the
    // area would be 500 pi instead of 900 pi, far outside the margin.
    auto outer = SpriteOutline::Trace(*ring->texture, ring->rect, 0.5f);
    EXPECT_NEAR(std::fabs(SpriteOutline::Area(outer)), kPi * 30 * 30, 0.03f * kPi * 30 * 30);  // pixels

    auto empty = Picture(10, 10, [](int, int) { return Uint8(0); });
    auto* poly = Add<PolygonCollider2D>("none", {});
    // A picture without opaque pixels has no outline: the call returns false and logs a warning.
    EXPECT_FALSE(poly->SetFromSprite(*empty));
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "no opaque outline"));
}

}  // namespace
}  // namespace engine
