/*
 * Checks how a Transform combines its local position, angles and scale with those of its parents,
 * and what re-parenting and sibling moves do to the hierarchy. Each case builds a small tree in
 * its own World, changes it through Transform calls and compares both the world and the local
 * values. Expected numbers are worked out by hand in the tables, with turns mostly about z so that
 * angles simply add up. Hooks logged by a Recorder show activity changes, and captured log lines
 * show refusals. One rule, that Runtime does not expose re-parenting, is checked at compile time.
 */
#include "engine/runtime/Transform.h"

#include <gtest/gtest.h>

#include "World.h"

namespace engine::test {
namespace {

// Compares each axis on its own, with a tolerance, because sines, cosines and scale divisions
// leave small float errors.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The same angle, in (-180, 180].
float Angle(float degrees) {
    // Two readings of one direction then compare as equal: 350 and -10 both become -10.
    return Mathf::DeltaAngle(0, degrees);
}

// The scale defaults to 1, so a case that leaves it out does not shrink its children to a point.
struct Placement {
    Vec3 position, euler, scale{1, 1, 1};
};

// Sets local values only; for a root these are also the world values.
void Place(Transform& t, const Placement& p) {
    t.SetLocalPosition(p.position);
    t.SetLocalEulerAngles(p.euler);
    t.SetLocalScale(p.scale);
}

TEST(Transform, WorldValuesComeThroughTheParents) {
    struct Case {
        const char* name;
        Placement parent;
        Vec3 childLocal, childWorld;
    };
    // A local point is scaled, then turned, then moved. In the fourth case (1, 0, 0) becomes (2,
    // 0, 0), the 90 degree turn makes it (0, 2, 0), and the parent's position gives (10, 2, 0).
    std::vector<Case> cases = {
        {"moved parent", {{3, 4, 0}, {}}, {1, 2, 0}, {4, 6, 0}},
        {"parent turned 90 degrees about z", {{10, 0, 0}, {0, 0, 90}}, {1, 0, 0}, {10, 1, 0}},
        {"parent scaled by 2", {{}, {}, {2, 2, 2}}, {1, 1, 0}, {2, 2, 0}},
        {"moved, turned and scaled", {{10, 0, 0}, {0, 0, 90}, {2, 2, 2}}, {1, 0, 0}, {10, 2, 0}},
        {"180 degrees about y mirrors x", {{}, {0, 180, 0}}, {1, 0, 0}, {-1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject& parent = w.Root("Parent");
        Place(parent.transform(), c.parent);
        Transform& child = w.Child(parent, "Child").transform();
        child.SetLocalPosition(c.childLocal);
        // The child's own turn must not shift its own position; it only shows in the angle check
        // and in points mapped through the child.
        child.SetLocalEulerAngles({0, 0, 10});
        ExpectNear(child.position(), c.childWorld);
        ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
        ExpectNear(parent.transform().InverseTransformPoint(c.childWorld), c.childLocal);
        ExpectNear(child.lossyScale(), c.parent.scale);
        // Angles about z add up only while the parent turns about z alone, so the case turned
        // about y is left out.
        if (c.parent.euler.x == 0 && c.parent.euler.y == 0) {
            EXPECT_NEAR(Angle(child.eulerAngles().z), Angle(c.parent.euler.z + 10), 1e-3f);
        }

        // Setting the world position writes the local one that gives it; a grandchild follows.
        Transform& grand = w.Child(child.gameObject(), "Grand").transform();
        // The grandchild's local position is fixed here. When the child moves next, that local
        // value stays and the world position is worked out anew from it.
        grand.SetPosition({7, 8, 0});
        ExpectNear(grand.position(), {7, 8, 0});
        child.SetPosition({0, 0, 0});
        ExpectNear(child.position(), {0, 0, 0});
        ExpectNear(grand.position(), child.TransformPoint(grand.localPosition()));
    }
}

TEST(Transform, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    // The child sits under P1 at world (5, 2), turned 100 degrees, scaled 2; P2 is at (0, 10), scale 0.5.
    struct Case {
        const char* name;
        bool toP2;  // else to the scene root
        bool worldPositionStays;
        Vec3 world;
        float worldAngle;
        Vec3 local, localScale;
    };
    // Keeping the world placement under P2 undoes P2: (5, 2) minus (0, 10) is (5, -8), divided by
    // 0.5 is (10, -16), and scale 2 / 0.5 is 4. Keeping the local values applies P2 instead: (1,
    // 0) times 0.5 plus (0, 10) is (0.5, 10).
    std::vector<Case> cases = {
        {"to P2 keeping the world placement", true, true, {5, 2, 0}, 100, {10, -16, 0}, {4, 4, 4}},
        {"to P2 keeping the local values", true, false, {0.5f, 10, 0}, 10, {1, 0, 0}, {1, 1, 1}},
        {"to the root keeping the world placement", false, true, {5, 2, 0}, 100, {5, 2, 0}, {2, 2, 2}},
        {"to the root keeping the local values", false, false, {1, 0, 0}, 10, {1, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        GameObject& p1 = w.Root("P1");
        Place(p1.transform(), {{5, 0, 0}, {0, 0, 90}, {2, 2, 2}});
        GameObject& p2 = w.Root("P2");
        Place(p2.transform(), {{0, 10, 0}, {}, {0.5f, 0.5f, 0.5f}});
        Transform& child = w.Child(p1, "Child").transform();
        Place(child, {{1, 0, 0}, {0, 0, 10}});
        // Confirms the shared starting point before the move, so a failure further down belongs to
        // SetParent.
        ExpectNear(child.position(), {5, 2, 0});

        child.SetParent(c.toP2 ? &p2.transform() : nullptr, c.worldPositionStays);
        EXPECT_EQ(child.parent(), c.toP2 ? &p2.transform() : nullptr);
        ExpectNear(child.position(), c.world);
        EXPECT_NEAR(Angle(child.eulerAngles().z), Angle(c.worldAngle), 1e-3f);
        ExpectNear(child.localPosition(), c.local);
        ExpectNear(child.localScale(), c.localScale);
        EXPECT_EQ(p1.transform().childCount(), 0);
    }
}

TEST(Transform, ReparentingMovesTheSubtreeToTheParentsSceneAndActivity) {
    World w;
    GameObject& keeper = w.Root("Keeper");
    DontDestroyOnLoad(keeper);
    GameObject& off = w.Root("Off", false);
    GameObject& x = w.Root("X");
    w.Rec(w.Child(x, "Y"), "y");
    // Discards the hooks from building the tree, leaving only those caused by the moves below.
    w.Take();

    x.transform().SetParent(&keeper.transform());
    EXPECT_TRUE(x.scene()->isPersistent());
    EXPECT_TRUE(w.Get("Keeper/X/Y").scene()->isPersistent());
    x.transform().SetParent(&off.transform());
    EXPECT_EQ(x.scene(), off.scene());
    EXPECT_FALSE(x.scene()->isPersistent());
    x.transform().SetParent(nullptr);
    // Only the activity changes reach the log: going under the inactive Off disables y and leaving
    // it enables y again. The move into the persistent scene fires no hook, so changing scenes
    // neither restarts nor destroys a component.
    EXPECT_EQ(w.Take(), (Lines{"y.OnDisable", "y.OnEnable"}));
}

TEST(Transform, ParentingUnderItselfOrItsOwnDescendantIsRefused) {
    World w;
    GameObject& x = w.Root("X");
    GameObject& y = w.Child(x, "Y");
    GameObject& z = w.Child(y, "Z");
    for (GameObject* target : {&x, &y, &z}) {
        SCOPED_TRACE(target->name);
        // Cleared for each target, so the count of one error belongs to that attempt alone.
        w.lines->Clear();
        x.transform().SetParent(&target->transform());
        EXPECT_EQ(w.lines->Count(LogLevel::Error), 1);
        EXPECT_EQ(x.parent(), nullptr);
        // A refusal leaves the whole chain as it was, down to the same Z object.
        EXPECT_EQ(&w.Get("X/Y/Z"), &z);
    }
}

// Re-parenting goes through Transform::SetParent only, which refuses a cycle.
template <class R>
constexpr bool kReparentReachable = requires(R& rt, GameObject& go) {
    rt.Reparent(go, nullptr);
}
|| requires(R& rt, GameObject& go) {
    rt.sceneLoader().Reparent(go, nullptr);
};
// Access is checked while R is substituted, so a private member makes the expression false instead
// of stopping the build. That works only because R is a template parameter.
static_assert(!kReparentReachable<Runtime>);

TEST(Transform, SiblingOrderAndFindByPath) {
    World w;
    GameObject& root = w.Root("Root");
    for (const char* name : {"a", "b", "c"}) w.Child(root, name);
    w.Child(w.Get("Root/b"), "deep", false);
    // World::Get resolves its path with Transform::Find, so this line already needs Find to pass
    // through the inactive "deep".
    w.Child(w.Get("Root/b/deep"), "deeper");
    auto order = [&root] {
        std::string out;
        for (int i = 0; i < root.transform().childCount(); ++i)
            out += root.transform().GetChild(i)->gameObject().name;
        return out;
    };

    // Marks a SetAsLastSibling call; the clamping case therefore uses another negative index, -5.
    constexpr int kLast = -1;
    struct Move {
        const char* child;
        int index;
        const char* order;
    };
    // Moves build on each other, so their order matters. The index is the place after the child
    // has been taken out: from "cab", c leaves "ab" and goes in at 1, giving "acb".
    for (const Move& m : std::vector<Move>{
             {"c", 0, "cab"}, {"c", 1, "acb"}, {"a", kLast, "cba"}, {"b", 99, "cab"}, {"b", -5, "bca"}}) {
        Transform& t = *root.transform().Find(m.child);
        if (m.index == kLast)
            t.SetAsLastSibling();
        else
            t.SetSiblingIndex(m.index);  // out of range: clamped
        EXPECT_EQ(order(), m.order) << m.child << " to " << m.index;
    }
    EXPECT_EQ(root.transform().Find("c")->GetSiblingIndex(), 1);
    w.Child(w.Get("Root/a"), "moving").transform().SetParent(&root.transform());
    EXPECT_EQ(order(), "bcamoving");  // a new child goes last, on top
    GameObject& second = w.Root("Second");
    // Scene roots are siblings too, ordered by creation until one is moved.
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetSiblingIndex(), 1);

    struct Path {
        const char* path;
        const char* found;  // null: none
    };
    // A path starts at the direct children, so "deep" alone finds nothing, and an empty part, as
    // after the slash in "b/", matches nothing.
    for (const Path& p : std::vector<Path>{{"b", "b"},
                                           {"b/deep/deeper", "deeper"},  // inactive ones too
                                           {"b/deep", "deep"},
                                           {"deep", nullptr},
                                           {"b/missing", nullptr},
                                           {"b/", nullptr},
                                           {"", nullptr}}) {
        Transform* t = root.transform().Find(p.path);
        EXPECT_EQ(t ? t->gameObject().name : "none", p.found ? p.found : "none") << p.path;
    }
}

}  // namespace
}  // namespace engine::test
