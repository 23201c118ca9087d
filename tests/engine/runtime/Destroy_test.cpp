/*
 * Checks that Destroy only files a request, which is carried out at the end of a frame once any
 * delay in game time has passed. Until then the object keeps running its hooks and can be found;
 * afterwards its references turn false and its parent no longer lists it. The recorders write a
 * line per hook, Step runs frames, and Take hands over the lines since the last Take. Tests
 * therefore call Take before the part they want to compare.
 */
#include <gtest/gtest.h>

#include "World.h"

namespace engine::test {
namespace {

// Parent[p] / Target[t] / Below[b], plus Sibling[s] under Parent.
struct DestroyWorld : World {
    DestroyWorld() {
        GameObject& parent = Root("Parent");
        Rec(parent, "p");
        target = &Child(parent, "Target");
        // With frames set the recorder also logs FixedUpdate, Update and LateUpdate, which shows
        // that the target still runs in its last frame.
        Rec(*target, "t").frames = true;
        Rec(Child(*target, "Below"), "b");
        Rec(Child(parent, "Sibling"), "s");
        // One frame lets the recorders start, and Take drops the lines of the set-up, so later
        // comparisons begin with an empty log.
        Step();
        Take();
    }
    Ref<GameObject> target;
    Lines Found() {
        Lines out;
        // The result comes in hierarchy order, parents before their children, and the tests
        // compare that order too.
        for (Recorder* r : FindObjectsOfType<Recorder>()) out.push_back(r->label);
        return out;
    }
};

TEST(Destroy, TakesEffectAtTheDestroyPhaseAndUntilThenTheObjectIsStillThere) {
    DestroyWorld w;
    Ref<Recorder> below = w.target->transform().Find("Below")->gameObject().GetComponent<Recorder>();
    GameObject& parent = w.Get("Parent");
    // Looks at the tree from inside an Update of the frame that will remove the target, when the
    // request is already pending.
    w.Rec(parent, "watch").onUpdate = [&w](Recorder& r) {
        r.Write("watch sees " + std::to_string(r.transform().childCount()) + " children");
        if (w.target) r.Write("target found: " + std::string(w.Get("Parent/Target/Below").name));
    };
    // Drops the lines written when the watcher woke. Its Start is still to come and therefore
    // opens the next frame's log.
    w.Take();

    Destroy(w.target.get());
    Destroy(w.target.get());  // a second request changes nothing
    EXPECT_TRUE(w.target);
    EXPECT_TRUE(below);
    EXPECT_EQ(parent.transform().childCount(), 2);
    EXPECT_EQ(w.Found(), (Lines{"p", "watch", "t", "b", "s"}));

    w.Step();
    // The target gets its full frame, LateUpdate included, before anything goes. Then the child is
    // taken down before its parent, with OnDisable directly ahead of OnDestroy.
    EXPECT_EQ(w.Take(), (Lines{"watch.Start", "t.FixedUpdate", "t.Update", "watch sees 2 children",
                               "target found: Below", "t.LateUpdate", "b.OnDisable", "b.OnDestroy",
                               "t.OnDisable", "t.OnDestroy"}));
    EXPECT_FALSE(w.target);
    EXPECT_FALSE(below);
    EXPECT_EQ(parent.transform().childCount(), 1);
    EXPECT_EQ(w.Found(), (Lines{"p", "watch", "s"}));
    EXPECT_EQ(parent.transform().Find("Target"), nullptr);
}

TEST(Destroy, ComponentsParentsAndDelays) {
    struct Case {
        const char* name;
        std::function<void(DestroyWorld&)> request;
        int framesBefore;  // frames after the request that still hold the target
        Lines hooks;
        bool objectStays = false;
    };
    std::vector<Case> cases = {
        {"a component goes alone; its object stays",
         [](DestroyWorld& w) { Destroy(w.target->GetComponent<Recorder>()); },
         0,
         {"t.OnDisable", "t.OnDestroy"},
         true},
        {"a parent and its child in one frame: each hook once, children first",
         [](DestroyWorld& w) {
             Destroy(w.target.get());
             // The parent's request covers the target again, yet the target's hooks must not run
             // twice.
             Destroy(&w.Get("Parent"));
         },
         0,
         {"b.OnDisable", "b.OnDestroy", "t.OnDisable", "t.OnDestroy", "s.OnDisable", "s.OnDestroy",
          "p.OnDisable", "p.OnDestroy"}},
        {"after a delay of game time: 0.5 s is 30 frames of 1/60 s",
         [](DestroyWorld& w) { Destroy(w.target.get(), 0.5f); },
         29,
         {"b.OnDisable", "b.OnDestroy", "t.OnDisable", "t.OnDestroy"}},
        {"a delay counts scaled time",
         [](DestroyWorld& w) {
             // At half speed 0.25 s of game time takes 0.5 s of clock time, which is again 30
             // frames.
             Time::SetTimeScale(0.5f);
             Destroy(w.target.get(), 0.25f);
         },
         29,
         {"b.OnDisable", "b.OnDestroy", "t.OnDisable", "t.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DestroyWorld w;
        Ref<Recorder> t = w.target->GetComponent<Recorder>();
        c.request(w);
        w.Step(c.framesBefore);
        EXPECT_TRUE(t) << "gone too early";
        // Drops the lines of the waiting frames, so that only the removing frame is compared.
        w.Take();
        w.Step();
        EXPECT_FALSE(t);
        Lines hooks;
        // Per-frame lines all end in "Update", FixedUpdate and LateUpdate included; leaving them
        // out keeps just the teardown hooks.
        for (auto& line : w.Take())
            if (!line.ends_with("Update")) hooks.push_back(line);
        EXPECT_EQ(hooks, c.hooks);
        EXPECT_EQ(bool(w.target), c.objectStays);
    }
}

}  // namespace
}  // namespace engine::test
