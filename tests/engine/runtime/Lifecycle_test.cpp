/*
 * Pins down which lifecycle hooks run on components, in what order and in which frame. Most tests
 * are tables of cases: each case drives a fresh World, whose recorders and marks write lines into
 * one log, and the log is then compared with the expected lines. Trees are built detached and
 * reach the runtime through a scene load or an attach, which is when their hooks begin. Further
 * tests count the per-frame hooks through a class hierarchy, and compile-time checks fix which
 * calls derived classes and game code can write.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "World.h"

namespace engine::test {
namespace {

// The expected lines must match the log exactly, so an extra hook fails a case just as a missing
// one does. Lines that run discards with Take() are not compared.
struct Case {
    const char* name;
    std::function<void(World&)> run;
    Lines expected;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new World for each case keeps objects, frame counts and log lines from leaking into
        // the next one.
        World w;
        c.run(w);
        EXPECT_EQ(w.Take(), c.expected);
    }
}

// Logs whether the object counts as active in the hierarchy while the hook runs.
void LogActive(Recorder& r) {
    r.Write(r.gameObject().activeInHierarchy() ? "active" : "inactive");
}

// Root[ra, rb disabled] / Child[c] / Grand[g], then Other[d].
void BuildTree(World& w, World::Roots& roots) {
    // The tree belongs to this function until it is moved into roots. Moving the pointer leaves
    // the objects where they are, so references such as child stay good.
    auto root = World::Detached("Root");
    w.Rec(*root, "ra");
    // A disabled component beside an enabled one shows the difference between the hooks: rb gets
    // Awake at the load but no OnEnable.
    w.Rec(*root, "rb", false);
    GameObject& child = w.Child(*root, "Child");
    w.Rec(child, "c");
    w.Rec(w.Child(child, "Grand"), "g");
    auto other = World::Detached("Other");
    w.Rec(*other, "d");
    roots.push_back(std::move(root));
    roots.push_back(std::move(other));
}

// Root[r] / Off (inactive)[i, j disabled] / Grand[g].
void BuildInactiveBranch(World& w, World::Roots& roots) {
    auto root = World::Detached("Root");
    w.Rec(*root, "r");
    GameObject& off = w.Child(*root, "Off", false);
    Recorder& i = w.Rec(off, "i");
    // The log shows the flag changes before the hooks run: i reads active in OnEnable and inactive
    // in the OnDisable that a deactivation causes.
    i.onEnable = LogActive;
    i.onDisable = LogActive;
    w.Rec(off, "j", false);
    w.Rec(w.Child(off, "Grand"), "g");
    roots.push_back(std::move(root));
}

// A tree to instantiate: T[t] / U[u].
std::unique_ptr<GameObject> Template(World& w, bool active = true) {
    // Recorders added to a detached tree stay silent. Awake and OnEnable come only once the tree
    // is attached and active in the hierarchy, which lets a case place a mark between building and
    // attaching.
    auto t = World::Detached("T", active);
    w.Rec(*t, "t");
    w.Rec(w.Child(*t, "U"), "u");
    return t;
}

TEST(Lifecycle, HookOrderWhenTreesAreBuiltActivatedDisabledAndDestroyed) {
    RunCases({
        {"scene load: pre-order, Awake also for a disabled component, OnEnable only when enabled",
         [](World& w) {
             w.SetScenes({{"S", BuildTree}});
             w.rt.LoadFirstScene(0);
         },
         {"ra.Awake", "ra.OnEnable", "rb.Awake", "c.Awake", "c.OnEnable", "g.Awake", "g.OnEnable", "d.Awake",
          "d.OnEnable"}},
        {"an inactive branch of a scene wakes at its first activation; later ones only enable",
         [](World& w) {
             w.SetScenes({{"S", BuildInactiveBranch}});
             w.rt.LoadFirstScene(0);
             w.Mark("activate");
             // This wakes the whole branch in pre-order. The disabled j gets its Awake here as
             // well, so the second activation has only OnEnable left to run, for i and g.
             w.Get("Root/Off").SetActive(true);
             w.Mark("deactivate");
             w.Get("Root/Off").SetActive(false);
             w.Mark("activate again");
             w.Get("Root/Off").SetActive(true);
         },
         {"r.Awake", "r.OnEnable", "activate", "i.Awake", "i.OnEnable", "active", "j.Awake", "g.Awake",
          "g.OnEnable", "deactivate", "i.OnDisable", "inactive", "g.OnDisable", "activate again",
          "i.OnEnable", "active", "g.OnEnable"}},
        {"instantiating an active tree under an active parent wakes it inside the call",
         [](World& w) {
             GameObject& parent = w.Root("Parent");
             auto t = Template(w);
             w.Mark("attach");
             // The marks on both sides prove that the hooks run before Attach returns and not at
             // the next frame.
             w.rt.Attach(std::move(t), &parent.transform());
             w.Mark("attached");
         },
         {"attach", "t.Awake", "t.OnEnable", "u.Awake", "u.OnEnable", "attached"}},
        {"a tree attached under an inactive parent waits for the parent's activation",
         [](World& w) {
             GameObject& parent = w.Root("Parent", false);
             w.Rec(parent, "p");
             // T is active itself but not in the hierarchy, so nothing is logged before the mark.
             // The later activation then wakes the parent's own component before the attached
             // tree.
             w.rt.Attach(Template(w), &parent.transform());
             w.Mark("activate");
             parent.SetActive(true);
         },
         {"activate", "p.Awake", "p.OnEnable", "t.Awake", "t.OnEnable", "u.Awake", "u.OnEnable"}},
        {"an inactive tree attached under an active parent waits for its own activation",
         [](World& w) {
             GameObject& parent = w.Root("Parent");
             // Here the inactive flag is on the attached root itself. U below it is active on its
             // own but has to wait with it.
             w.rt.Attach(Template(w, false), &parent.transform());
             w.Mark("activate");
             w.Get("Parent/T").SetActive(true);
         },
         {"activate", "t.Awake", "t.OnEnable", "u.Awake", "u.OnEnable"}},
        {"AddComponent on an active object runs Awake (and OnEnable when enabled) inside the add",
         [](World& w) {
             GameObject& go = w.Root("Go");
             w.Mark("add");
             w.Rec(go, "a");
             w.Rec(go, "b", false);
             w.Mark("added");
         },
         {"add", "a.Awake", "a.OnEnable", "b.Awake", "added"}},
        {"AddComponent on an inactive object waits for its activation",
         [](World& w) {
             GameObject& go = w.Root("Go", false);
             w.Rec(go, "a");
             w.Mark("activate");
             go.SetActive(true);
         },
         {"activate", "a.Awake", "a.OnEnable"}},
        {"disabling and enabling a component runs OnDisable and OnEnable, never Awake again",
         [](World& w) {
             GameObject& go = w.Root("Go");
             // The callback sets the hooks up before the component wakes, as the first OnEnable
             // already logs active. Setting them on the returned reference would come too late for
             // that line.
             Recorder& a = w.Rec(go, "a", true, [](Recorder& a) { a.onEnable = a.onDisable = LogActive; });
             // Only the component is switched off, so its OnDisable still sees an active object.
             // The deactivation two steps later logs inactive instead.
             a.SetEnabled(false);
             a.SetEnabled(true);
             go.SetActive(false);
             a.SetEnabled(false);  // on an inactive object: nothing to run
             // The component was disabled in the meantime, so this activation runs no hook. The
             // last OnEnable comes from the SetEnabled call after it.
             go.SetActive(true);
             a.SetEnabled(true);
         },
         {"a.Awake", "a.OnEnable", "active", "a.OnDisable", "active", "a.OnEnable", "active", "a.OnDisable",
          "inactive", "a.OnEnable", "active"}},
        {"deactivating a parent disables everything active below it",
         [](World& w) {
             w.SetScenes({{"S", BuildTree}});
             w.rt.LoadFirstScene(0);
             // Drops the lines of the load, leaving only those of the deactivation to compare.
             w.Take();
             // Hooks run parent first here, the reverse of destruction. The disabled rb gets no
             // OnDisable, and Other lies outside the tree and is not touched.
             w.Get("Root").SetActive(false);
         },
         {"ra.OnDisable", "c.OnDisable", "g.OnDisable"}},
        {"destroy: children before parents; OnDisable only where enabled, OnDestroy only where awoken",
         [](World& w) {
             w.SetScenes({{"S", BuildTree}});
             w.rt.LoadFirstScene(0);
             w.Rec(w.Child(w.Get("Root"), "Asleep", false), "n");  // never active: no hooks at all
             // o wakes while Off is active and is then disabled with it. It is therefore owed an
             // OnDestroy but no second OnDisable when Root goes.
             GameObject& off = w.Child(w.Get("Root"), "Off");
             w.Rec(off, "o");
             off.SetActive(false);
             w.Step();
             w.Take();
             // Destroy only requests the removal: the mark is logged before any hook, and the
             // hooks run during the following step. Among the components of one object the order
             // stays that of adding, ra before rb.
             Destroy(&w.Get("Root"));
             w.Mark("requested");
             w.Step();
         },
         {"requested", "g.OnDisable", "g.OnDestroy", "c.OnDisable", "c.OnDestroy", "o.OnDestroy",
          "ra.OnDisable", "ra.OnDestroy", "rb.OnDestroy"}},
    });
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstFixedStepAndUpdateOnlyWhenEnabledAndActive) {
    // With 1/60 s frames, frames 2 to 6 hold one fixed step each (0.02 s).
    RunCases({
        {"first frame: Start, then fixed steps, Update and LateUpdate; Start only once",
         [](World& w) {
             // With frames set, the recorder also logs its FixedUpdate, Update and LateUpdate.
             // Without it, a case sees just the other hooks and what its own callbacks write.
             w.Rec(w.Root("X"), "x").frames = true;
             // 0.05 s holds two steps of 0.02 s and leaves 0.01 s. The next frame adds 1/60 s,
             // making about 0.027 s, which is enough for one more step.
             w.Step(1, 0.05);  // two fixed steps
             w.Mark("next");
             w.Step();
         },
         {"x.Awake", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.FixedUpdate", "x.Update", "x.LateUpdate",
          "next", "x.FixedUpdate", "x.Update", "x.LateUpdate"}},
        {"a disabled component waits, then starts at the first frame after its enabling",
         [](World& w) {
             Recorder& x = w.Rec(w.Root("X"), "x", false);
             x.frames = true;
             // Two frames pass first so that the frame after the enabling holds one fixed step.
             // Frame 1 alone has only 0.0167 s and would hold none.
             w.Step(2);
             w.Mark("enable");
             x.SetEnabled(true);
             w.Step();
         },
         {"x.Awake", "enable", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}},
        {"a component on an inactive object waits for the activation",
         [](World& w) {
             GameObject& go = w.Root("X", false);
             w.Rec(go, "x").frames = true;
             w.Step(2);
             w.Mark("activate");
             go.SetActive(true);
             w.Step();
         },
         {"activate", "x.Awake", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}},
        {"enabled during an Update: no LateUpdate that frame, Start first thing in the next",
         [](World& w) {
             // b is held through a Ref captured by value, since the callback runs long after this
             // statement has ended.
             Ref<Recorder> b = &w.Rec(w.Root("B"), "b", false);
             b->frames = true;
             w.Rec(w.Root("A"), "a").onUpdate = [b](Recorder& a) {
                 // The callback runs in each Update of a, so the frame check makes it act once.
                 // Frame 2 enables b after the start phase, and frame 3 gives it Start and the
                 // full set of hooks.
                 if (Time::frameCount() != 2) return;
                 a.Write("a enables b");
                 b->SetEnabled(true);
             };
             w.Step(3);
         },
         {"b.Awake", "a.Awake", "a.OnEnable", "a.Start", "a enables b", "b.OnEnable", "b.Start",
          "b.FixedUpdate", "b.Update", "b.LateUpdate"}},
        {"enabled and disabled again before a start phase: no Start",
         [](World& w) {
             Recorder& x = w.Rec(w.Root("X"), "x", false);
             x.frames = true;
             // Both switches happen with no frame between them. OnEnable and OnDisable run at
             // once, while Start waits for a frame and by then finds the component disabled.
             x.SetEnabled(true);
             x.SetEnabled(false);
             w.Step(2);
         },
         {"x.Awake", "x.OnEnable", "x.OnDisable"}},
        {"added during an Update: woken inside the add, started at the next frame",
         [](World& w) {
             w.Rec(w.Root("A"), "a").onUpdate = [&w](Recorder& a) {
                 if (Time::frameCount() != 2) return;
                 // The object gains a component while the runtime is in the middle of its updates.
                 // n wakes before the add returns, yet gets no Update or LateUpdate in frame 2.
                 w.Rec(a.gameObject(), "n").frames = true;
                 a.Write("added");
             };
             w.Step(3);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "n.Awake", "n.OnEnable", "added", "n.Start", "n.FixedUpdate",
          "n.Update", "n.LateUpdate"}},
    });
}

// Dup[dup (singleton), extra] / DupChild[dc].
std::unique_ptr<GameObject> Duplicate(World& w) {
    auto go = World::Detached("Dup");
    // dup is added first, so its Awake runs before those of extra and the child. When another
    // instance exists the tree is destroyed from there: extra still gets its Awake, but neither of
    // them gets OnEnable or a per-frame hook.
    w.Rec(*go, "dup", true, w.Singleton()).frames = true;
    w.Rec(*go, "extra").frames = true;
    w.Rec(w.Child(*go, "DupChild"), "dc").frames = true;
    return go;
}

TEST(Lifecycle, DuplicateDestroyedInItsOwnAwakeGetsOnlyItsAwakeCallsAndOnDestroy) {
    std::vector<Case> cases = {
        {"built with a scene",
         [](World& w) {
             w.SetScenes({{"S", [](World& w, World::Roots& roots) {
                               auto one = World::Detached("One");
                               w.Rec(*one, "one", true, w.Singleton());
                               roots.push_back(std::move(one));
                               roots.push_back(Duplicate(w));
                           }}});
             w.rt.LoadFirstScene(0);
             w.Step(3);
         },
         {"dup.Awake", "extra.Awake", "dup.OnDestroy", "extra.OnDestroy"}},
        {"instantiated into a running scene",
         [](World& w) {
             w.Rec(w.Root("One"), "one", true, w.Singleton());
             w.Step();
             w.rt.Attach(Duplicate(w), nullptr);
             w.Step(3);
         },
         {"dup.Awake", "extra.Awake", "dup.OnDestroy", "extra.OnDestroy"}},
        {"added to an object that already runs: the others get no further Update and no OnDisable",
         [](World& w) {
             w.Rec(w.Root("One"), "one", true, w.Singleton());
             GameObject& go = w.Root("Dup");
             w.Rec(go, "extra").frames = true;
             w.Rec(w.Child(go, "DupChild"), "dc").frames = true;
             w.Step();
             // The lines of the normal start are dropped here, including the Awake of extra and
             // dc.
             w.Take();
             // This time dup joins last, so extra is destroyed before it.
             w.Rec(go, "dup", true, w.Singleton()).frames = true;
             w.Step(3);
         },
         {"dup.Awake", "extra.OnDestroy", "dup.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        c.run(w);
        EXPECT_EQ(w.Only({"dup", "extra"}), c.expected);
        // The child: whatever woke goes with OnDestroy, and nothing else runs on it.
        Lines child = w.Only({"dc"});
        // Whether the child wakes at all is left open; only OnEnable, OnDisable, Start and the
        // per-frame hooks are ruled out.
        for (const std::string& line : child)
            EXPECT_TRUE(line == "dc.Awake" || line == "dc.OnDestroy") << line;
        // This is not an equality, because in the third case the Awake of dc was dropped with the
        // earlier lines and only its OnDestroy is left: 0 against 1. A child that woke and was
        // never destroyed would give 1 against 0 and fail.
        EXPECT_LE(std::count(child.begin(), child.end(), "dc.Awake"),
                  std::count(child.begin(), child.end(), "dc.OnDestroy"));
        // The first instance has to survive untouched, and its recorder has to be the only one
        // left in the world.
        ASSERT_TRUE(w.instance);
        EXPECT_EQ(w.instance->name(), "One");
        EXPECT_TRUE(w.instance->isActiveAndEnabled());
        EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    }
}

// Counts each per-frame hook at two levels of a class hierarchy.
class Counted : public Component {
public:
    // Indexed by the value of Hook. It is counted apart from the derived class's array, so a hook
    // lost at either level shows up.
    int base[kHookCount] = {};

protected:
    void FixedUpdate() override { ++base[size_t(Hook::FixedUpdate)]; }
    void Update() override { ++base[size_t(Hook::Update)]; }
    void LateUpdate() override { ++base[size_t(Hook::LateUpdate)]; }
};

// Overrides nothing of its own: a class below it that calls Between::Update() gets Counted's.
class Between : public Counted {};

// Each override calls up through Between, which has no hooks of its own, so the call lands in
// Counted. Both counters should then rise together.
class Derived : public Between {
public:
    int own[kHookCount] = {};

protected:
    void FixedUpdate() override {
        Between::FixedUpdate();
        ++own[size_t(Hook::FixedUpdate)];
    }
    void Update() override {
        Between::Update();
        ++own[size_t(Hook::Update)];
    }
    void LateUpdate() override {
        Between::LateUpdate();
        ++own[size_t(Hook::LateUpdate)];
    }
};

// Overrides a hook other than Update, so the Update it inherits is still the one of Component.
class OnlyStart : public Component {
protected:
    void Start() override {}
};

// Whether a class derived from Base may write Base::Update() in its own Update.
template <class Base>
struct CallsBaseUpdate : Base {
    // The check has to sit inside the derived class, and self has to be of that class: a protected
    // Update is accessible only from there. Written outside, it would reject Counted as well.
    static constexpr bool Compiles() {
        return requires(CallsBaseUpdate & self) {
            self.Base::Update();
        };
    }
};

// Component's own Update only marks the hook unused, which would drop the caller from the Update
// list after its first frame; reaching it from a derived class must not compile.
static_assert(!CallsBaseUpdate<Component>::Compiles());
static_assert(!CallsBaseUpdate<OnlyStart>::Compiles());
static_assert(CallsBaseUpdate<Counted>::Compiles());
static_assert(CallsBaseUpdate<Between>::Compiles());

// The game reaches objects' bookkeeping only through GameObject and Component.
template <class R>
constexpr bool kBookkeepingReachable = requires(R& rt, Component& c) {
    // The runtime type is a template parameter, so a call that is inaccessible makes its
    // requirement false instead of stopping the build. The alternatives are joined with ||, so a
    // single reachable one makes the whole value true.
    rt.Register(c);
}
|| requires(R& rt, GameObject& go) {
    rt.WakeTree(go);
}
|| requires(R& rt, Component& c) {
    rt.lifecycle().Register(c);
}
|| requires(R& rt, Component& c) {
    rt.lifecycle().SyncEnabled(c);
}
|| requires(R& rt, GameObject& go) {
    rt.lifecycle().WakeTree(go);
}
|| requires(R& rt, GameObject& go) {
    rt.lifecycle().OnDeactivated(go);
}
|| requires(R& rt) {
    rt.lifecycle().RunHook(Hook::Update);
};
// A member that does not exist also counts as unreachable, so the names probed above have to
// follow any renaming in the runtime.
static_assert(!kBookkeepingReachable<Runtime>);
// The counterpart: destroying an object through the runtime stays open to the game.
static_assert(requires(Runtime & rt, GameObject& go) { rt.Destroy(&go); });

TEST(Lifecycle, AnOverrideThatCallsItsBaseHookKeepsGettingEveryFrame) {
    World w;
    // Ownership passes to the object with the unique_ptr, and d only looks at the component while
    // the world lives.
    auto* d = static_cast<Derived*>(w.Root("D").AddComponent(std::make_unique<Derived>()));
    w.Step(6);  // frame 1 runs Start; frames 2 to 6 hold one fixed step each (1/60 s frames)
    // Six frames give 6 calls of Update and LateUpdate but 5 of FixedUpdate, as frame 1 is too
    // short for a fixed step. An override dropped after its first frame would stop at 1.
    for (size_t k = 0; k < kHookCount; ++k) {
        SCOPED_TRACE(k);
        int expected = Hook(k) == Hook::FixedUpdate ? 5 : 6;
        EXPECT_EQ(d->own[k], expected);
        EXPECT_EQ(d->base[k], expected);
    }
}

}  // namespace
}  // namespace engine::test
