/*
 * Checks how a rectangle is placed from its anchors, pivot, offset and size, and how it follows
 * its parent. The tests build small hierarchies without a canvas, so a unit is a world unit and a
 * top parent is centred on the origin. Results are read right after a setter with no frame stepped
 * between, so a change must reach all descendants by the time they are read.
 */
#include "engine/ui/RectTransform.h"

#include "UiFixture.h"

namespace engine {
namespace {

// The size is the span between the anchors plus sizeDelta, so a negative delta makes margins. The
// pivot point lies at the same fraction of the anchor span, moved by the anchored offset.
struct RectCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    Vec2 lo, hi;          // world corners in a 200 x 100 parent centred at the origin
    Vec2 loWide, hiWide;  // after the parent grows to 400 x 100
};

// For "right half" the anchors span x 0 to 100, so the width is 100 - 10 = 90. The pivot is at the
// left, at 0 + 5, giving 5 to 95. In the wide parent the span is 200 and the result 5 to 195.
const RectCase kRectCases[] = {
    {"centred",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {0, 0},
     {50, 20},
     {-25, -10},
     {25, 10},
     {-25, -10},
     {25, 10}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {-20, -10},
     {-90, -45},
     {90, 45},
     {-190, -45},
     {190, 45}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {10, -5},
     {30, 20},
     {-90, 25},
     {-60, 45},
     {-190, 25},
     {-160, 45}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {-10, 10},
     {40, 40},
     {50, -40},
     {90, 0},
     {150, -40},
     {190, 0}},
    {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {-100, 20}, {100, 50}, {-200, 20}, {200, 50}},
    {"right half", {.5f, 0}, {1, 1}, {0, .5f}, {5, 0}, {-10, 0}, {5, -50}, {95, 50}, {5, -50}, {195, 50}},
};

struct RectLayout : UiFixture {};

TEST_F(RectLayout, AnchorsPivotAndSizeGiveTheCornersAndFollowTheParent) {
    for (const RectCase& c : kRectCases) {
        SCOPED_TRACE(c.what);
        GameObject* parent = MakeRect("Parent", nullptr, {200, 100});
        GameObject* child = MakeRect("Child", &parent->transform());
        RectTransform& r = Rect(child);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchored);
        auto k = r.GetWorldCorners();
        ExpectNear(k[0].xy(), c.lo);
        ExpectNear(k[2].xy(), c.hi);
        // Corners run from the bottom-left through the top-left to the top-right.
        ExpectNear(k[1].xy(), {c.lo.x, c.hi.y});

        Rect(parent).SetSizeDelta({400, 100});
        k = r.GetWorldCorners();
        ExpectNear(k[0].xy(), c.loWide);
        ExpectNear(k[2].xy(), c.hiWide);
        ExpectNear(r.anchoredPosition(), c.anchored);  // the inputs stay, the placement follows
        // The transform's position is the pivot point: the low corner plus the size times the
        // pivot.
        ExpectNear(r.position().xy(), (c.loWide + Vec2{(c.hiWide - c.loWide).x * c.pivot.x,
                                                       (c.hiWide - c.loWide).y * c.pivot.y}));
        Destroy(parent);
        Step();
    }
}

TEST_F(RectLayout, GrandchildrenFollowAResizeAndAParentPivotMovesTheRect) {
    GameObject* a = MakeRect("A", nullptr, {200, 200});
    GameObject* b = MakeRect("B", &a->transform());
    Rect(b).StretchToParent();
    GameObject* c = MakeRect("C", &b->transform(), {10, 10});
    // Pinned to the top-right of B, which fills A, so its position shows A's corner through two
    // levels.
    Rect(c).SetAnchors({1, 1}, {1, 1});
    Rect(c).SetPivot({1, 1});
    ExpectNear(c->transform().position().xy(), {100, 100});
    Rect(a).SetSizeDelta({300, 100});
    ExpectNear(c->transform().position().xy(), {150, 50});
    // The parent's pivot moves its rect about its own position, and the children with it.
    Rect(a).SetPivot({0, 0});
    ExpectNear(Rect(b).GetWorldCorners()[0].xy(), {0, 0});
    // A's position is still the origin, but its rectangle now runs from there to (300, 100).
    ExpectNear(c->transform().position().xy(), {300, 100});
}

TEST_F(RectLayout, OutsideMovesBecomeTheAnchoredPosition) {
    GameObject* parent = MakeRect("Parent", nullptr, {200, 100});
    GameObject* child = MakeRect("Child", &parent->transform(), {20, 20});
    RectTransform& r = Rect(child);
    r.SetAnchors({0, 0}, {0, 0});
    r.SetAnchoredPosition({30, 40});
    // The anchor is the parent's corner at (-100, -50), and adding (30, 40) gives (-70, -10).
    ExpectNear(r.localPosition().xy(), {-70, -10});
    r.SetLocalPosition({-50, 0, 0});  // a tween, say
    ExpectNear(r.anchoredPosition(), {50, 50});
    // Kept through a resize of the parent: a bottom-left anchor moves with the corner.
    Rect(parent).SetSizeDelta({100, 100});
    // The corner is now at (-50, -50), and the offset of (50, 50) from it leads to the origin.
    ExpectNear(r.localPosition().xy(), {0, 0});
    ExpectNear(r.anchoredPosition(), {50, 50});
}

TEST_F(RectLayout, ContainsWorldPointFollowsScaleAndRotation) {
    GameObject* go = MakeRect("Box", nullptr, {100, 50});
    go->transform().SetLocalScale({2, 2, 1});
    // Scaled by 2 the box reaches 100 to each side and 50 up and down, so the points test just
    // inside and just outside.
    EXPECT_TRUE(Rect(go).ContainsWorldPoint({99, 0, 0}));
    EXPECT_FALSE(Rect(go).ContainsWorldPoint({0, 51, 0}));
    go->transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn swaps the reaches, so the long side is now upright.
    EXPECT_TRUE(Rect(go).ContainsWorldPoint({0, 99, 0}));
    EXPECT_FALSE(Rect(go).ContainsWorldPoint({99, 0, 0}));
    go->transform().SetLocalScale({0, 0, 1});
    // With no scale there is no way back to local coordinates, and the box contains nothing, not
    // even its own centre.
    EXPECT_FALSE(Rect(go).ContainsWorldPoint({0, 0, 0}));
}

}  // namespace
}  // namespace engine
