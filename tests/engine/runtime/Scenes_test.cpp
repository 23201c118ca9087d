/*
 * Checks loading, unloading and the persistent set by comparing the exact order of hooks in a
 * world's log. Scene contents are builder functions that hand over detached roots carrying
 * recorders. A load or unload call just makes the request, and a following Step() carries it out
 * late in the frame, after that frame's Start and Update calls. The cases therefore request, step,
 * and then compare both the log and the scene list. Later tests follow one operation frame by
 * frame up to its completion.
 */
#include <gtest/gtest.h>

#include "World.h"

namespace engine::test {
namespace {

// One root per label, named after it ("a" on "a"); "a/b" puts b on a child of a.
World::SceneContents Objects(std::vector<std::string> labels, bool frames = false) {
    // The labels are captured by value, since the world calls the builder when the scene is loaded
    // and the argument is gone by then.
    return [labels, frames](World& w, World::Roots& roots) {
        for (const std::string& l : labels) {
            auto slash = l.find('/');
            // Without a slash find() gives npos and substr() takes the whole label: "a2" stays
            // "a2", while "a/ac" gives "a" here and "ac" below.
            std::string own = l.substr(0, slash);
            auto root = World::Detached(own);
            // The frames setting goes to the root's recorder alone; a child's recorder keeps the
            // default and logs no updates.
            w.Rec(*root, own).frames = frames;
            if (slash != std::string::npos) w.Rec(w.Child(*root, l.substr(slash + 1)), l.substr(slash + 1));
            roots.push_back(std::move(root));
        }
    };
}

// A: a (with child ac), a2.  B: b (with child bc).  C: c.
void StandardScenes(World& w) {
    // The position in this list is the index used to load and unload: A is 0, B is 1, C is 2.
    w.SetScenes({{"A", Objects({"a/ac", "a2"})}, {"B", Objects({"b/bc"})}, {"C", Objects({"c"})}});
    // Adds the "loaded" and "unloaded" lines. Worlds that skip this call log hooks alone.
    w.WatchScenes();
}

// The comma goes in front of each name but the first, so an empty list gives an empty string.
std::string Names(const std::vector<Scene*>& scenes) {
    std::string out;
    for (Scene* s : scenes) out += (out.empty() ? "" : ",") + s->name();
    return out;
}

struct Case {
    const char* name;
    std::function<void(World&)> run;  // after A is loaded as the first scene and one frame ran
    Lines expected;
};

// The scenes must be set before the first load. The step gets the Start calls of A done, and
// Take() then drops all of A's setup lines, so a case begins with a settled scene.
void RunCases(const std::vector<Case>& cases, const std::function<void(World&)>& scenes = StandardScenes) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        scenes(w);
        w.rt.LoadFirstScene(0);
        w.Step();
        w.Take();
        c.run(w);
        EXPECT_EQ(w.Take(), c.expected);
    }
}

TEST(Scenes, LoadsTearDownAndKeepThePersistentSet) {
    RunCases({
        {"a single load tears the old scene down before the new scene's first Awake; the persistent set "
         "stays",
         [](World& w) {
             GameObject& p = w.Root("p");
             w.Rec(p, "p");
             DontDestroyOnLoad(p);
             // Drops p's Awake and OnEnable. Its Start comes with the next frame, so it heads the
             // expected lines.
             w.Take();
             w.rt.LoadSceneAsync(1);
             // One frame does the whole change. The teardown goes through the roots in order and
             // takes a child before its parent: ac, a, then a2. Building goes parent first: b,
             // then bc.
             w.Step();
             EXPECT_TRUE(w.Get("p").GetComponent<Recorder>()->isActiveAndEnabled());
             EXPECT_EQ(Names(w.rt.loadedScenes()), "B");
             EXPECT_EQ(w.rt.activeScene()->name(), "B");
         },
         {"p.Start", "ac.OnDisable", "ac.OnDestroy", "a.OnDisable", "a.OnDestroy", "a2.OnDisable",
          "a2.OnDestroy", "unloaded A", "b.Awake", "b.OnEnable", "bc.Awake", "bc.OnEnable", "loaded B"}},
        {"an additive load leaves the active scene; unloading it tears only it down",
         [](World& w) {
             w.rt.LoadSceneAsync(1, LoadSceneMode::Additive);
             w.Step();
             EXPECT_EQ(Names(w.rt.loadedScenes()), "A,B");
             EXPECT_EQ(w.rt.activeScene()->name(), "A");
             w.rt.UnloadSceneAsync(1);
             // The frame runs the Start calls still due for B before it carries out the unload, so
             // both objects start and are then torn down.
             w.Step();
             EXPECT_EQ(Names(w.rt.loadedScenes()), "A");
             EXPECT_EQ(w.rt.activeScene()->name(), "A");
         },
         {"b.Awake", "b.OnEnable", "bc.Awake", "bc.OnEnable", "loaded B", "b.Start", "bc.Start",
          "bc.OnDisable", "bc.OnDestroy", "b.OnDisable", "b.OnDestroy", "unloaded B"}},
        {"unloading the active scene makes the first remaining one in load order active",
         [](World& w) {
             w.rt.LoadSceneAsync(1, LoadSceneMode::Additive);
             w.rt.LoadSceneAsync(2, LoadSceneMode::Additive);
             w.Step();
             w.Take();
             // A is the active scene here. B was requested before C and so stands first among
             // those left.
             w.rt.UnloadSceneAsync(0);
             w.Step();
             EXPECT_EQ(Names(w.rt.loadedScenes()), "B,C");
             EXPECT_EQ(w.rt.activeScene()->name(), "B");
         },
         {"b.Start", "bc.Start", "c.Start", "ac.OnDisable", "ac.OnDestroy", "a.OnDisable", "a.OnDestroy",
          "a2.OnDisable", "a2.OnDestroy", "unloaded A"}},
        {"an unload and a single load in one frame: the unload first, no scene torn down twice",
         [](World& w) {
             w.rt.LoadSceneAsync(1, LoadSceneMode::Additive);
             w.Step();
             w.Take();
             w.rt.UnloadSceneAsync(1);
             // By the time this load is carried out B is gone, so it finds just A to tear down and
             // each object's teardown hooks appear once.
             w.rt.LoadSceneAsync(2);
             w.Step();
             EXPECT_EQ(Names(w.rt.loadedScenes()), "C");
         },
         {"b.Start", "bc.Start", "bc.OnDisable", "bc.OnDestroy", "b.OnDisable", "b.OnDestroy", "unloaded B",
          "ac.OnDisable", "ac.OnDestroy", "a.OnDisable", "a.OnDestroy", "a2.OnDisable", "a2.OnDestroy",
          "unloaded A", "c.Awake", "c.OnEnable", "loaded C"}},
        {"unloading a scene that is not loaded, or already leaving, is left alone",
         [](World& w) {
             EXPECT_EQ(w.rt.UnloadSceneAsync(2), nullptr);
             AsyncOp first = w.rt.UnloadSceneAsync(0);
             EXPECT_FALSE(first->isDone());
             // A second request for a scene that is already leaving returns the operation in
             // progress and does not make another.
             EXPECT_EQ(w.rt.UnloadSceneAsync(0), first);
             // Takes away the only loaded scene. Index 0 is then not loaded either, and the next
             // request gives nullptr.
             w.Step();
             EXPECT_EQ(w.rt.UnloadSceneAsync(0), nullptr);
             w.Step(2);
             EXPECT_TRUE(first->isDone());
         },
         {"ac.OnDisable", "ac.OnDestroy", "a.OnDisable", "a.OnDestroy", "a2.OnDisable", "a2.OnDestroy",
          "unloaded A"}},
    });
    // The handle check of the first case, on its own: A's objects test false at B's first Awake.
    World w;
    w.SetScenes({{"A", Objects({"a"})}, {"B", [](World& w, World::Roots& roots) {
                                             auto b = World::Detached("B");
                                             w.Rec(*b, "b").onAwake = [&w](Recorder& r) {
                                                 r.Write(w.instance ? "old alive" : "old gone");
                                             };
                                             roots.push_back(std::move(b));
                                         }}});
    w.rt.LoadFirstScene(0);
    // Here instance is just a handle to A's recorder, set by hand so that b's Awake can test it.
    w.instance = w.Get("a").GetComponent<Recorder>();
    w.rt.LoadSceneAsync(1);
    // This is also the first frame, so a.Start runs before the teardown. Nothing has emptied the
    // log, so the expected lines begin with A's own Awake.
    w.Step();
    EXPECT_EQ(w.Take(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy", "b.Awake",
                               "old gone", "b.OnEnable"}));
}

// A: One (a singleton), a.  B: One (a copy), b.
void SingletonScenes(World& w, bool persistent) {
    auto scene = [persistent](const std::string& other) {
        return [persistent, other](World& w, World::Roots& roots) {
            auto one = World::Detached("One");
            // Both scenes build the same singleton, so loading B brings in a second copy.
            w.Rec(*one, "one", true, w.Singleton(persistent));
            roots.push_back(std::move(one));
            // Objects() returns a builder, which is called at once to add the plain root behind
            // One. This order puts one.Awake ahead of b.Awake.
            Objects({other})(w, roots);
        };
    };
    w.SetScenes({{"A", scene("a")}, {"B", scene("b")}});
}

TEST(Scenes, SingletonsAcrossASingleLoad) {
    struct SingletonCase {
        const char* name;
        bool persistent;
        const char* registeredIn;  // the scene of the registered copy after the load
        Lines expected;
    };
    std::vector<SingletonCase> cases = {
        {"in both scenes: ends registered to the new copy",
         false,
         "B",
         {"one.OnDisable", "one.OnDestroy", "a.OnDisable", "a.OnDestroy", "one.Awake", "one.OnEnable",
          "b.Awake", "b.OnEnable"}},
        {"kept in the persistent set: it stays, the new scene's copy removes itself",
         true,
         "DontDestroyOnLoad",
         {"a.OnDisable", "a.OnDestroy", "one.Awake", "b.Awake", "b.OnEnable", "one.OnDestroy"}},
    };
    for (const SingletonCase& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        SingletonScenes(w, c.persistent);
        w.rt.LoadFirstScene(0);
        w.Step();
        w.Take();
        w.rt.LoadSceneAsync(1);
        // If not persistent, the old copy is torn down before the new one wakes. If persistent,
        // the new copy finds the old one registered and removes itself: it logs no OnEnable or
        // OnDisable, and its OnDestroy comes after b is enabled.
        w.Step(2);
        // Start lines are filtered out, so the comparison covers building and teardown alone.
        Lines hooks;
        for (auto& line : w.Take())
            if (!line.ends_with(".Start")) hooks.push_back(line);
        EXPECT_EQ(hooks, c.expected);
        ASSERT_TRUE(w.instance);
        EXPECT_EQ(w.instance->gameObject().scene()->name(), c.registeredIn);
        // The registered copy and b make two. A leftover copy that was still active would make
        // three.
        EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    }
}

// Loads scene index 1 from a routine and logs the completion and the routine's resumption.
class Loader : public Recorder {
public:
    using Recorder::Recorder;
    AsyncOp op;
    Routine LoadAndWait() {
        op = SceneManager::LoadSceneAsync(1);
        // Captures a Ref instead of this, because the operation can outlive the loader and the
        // callback would then write through a dead object.
        op->OnCompleted([self = Ref<Loader>(this)] {
            if (self) self->Write("op done");
        });
        co_await op;
        Write("loader resumed");
    }
};

struct LoadWorld : World {
    LoadWorld() {
        SetScenes({{"A", Objects({"a"})}, {"B", Objects({"b1", "b2"}, true)}});
        WatchScenes();
        rt.LoadFirstScene(0);
        // A single load tears down A and whatever is in it. The loader sits in the persistent set
        // so that its routine lives through the load it waits for.
        GameObject& keeper = Root("Keeper");
        DontDestroyOnLoad(keeper);
        Rec(keeper, "k").frames = true;
        // Shares the object with k but leaves its own frames flag off, so it adds no update lines
        // to the log.
        loader = static_cast<Loader*>(keeper.AddComponent(std::make_unique<Loader>(log, "loader")));
        Step();
    }
    Ref<Loader> loader;
};

TEST(Scenes, ALoadBuildsSignalsStartsThenCompletes) {
    LoadWorld w;
    // Covers the constructor and its one frame. There is no k.FixedUpdate, as that first frame has
    // no fixed step.
    EXPECT_EQ(w.Take(),
              (Lines{"a.Awake", "a.OnEnable", "loaded A", "k.Awake", "k.OnEnable", "loader.Awake",
                     "loader.OnEnable", "a.Start", "k.Start", "loader.Start", "k.Update", "k.LateUpdate"}));
    w.loader->StartRoutine(w.loader->LoadAndWait());
    // StartRoutine has run the body as far as co_await op, so the operation is already set here.
    AsyncOp op = w.loader->op;
    EXPECT_FALSE(op->isDone());  // never inside the call that starts it
    EXPECT_EQ(op->progress(), 0.0f);

    // A's objects get their normal frame first, and the change follows LateUpdate. B's objects are
    // awake and enabled by the end of it, but have had no Start and no update.
    w.Step();
    EXPECT_EQ(w.Take(),
              (Lines{"k.FixedUpdate", "k.Update", "k.LateUpdate", "a.OnDisable", "a.OnDestroy", "unloaded A",
                     "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable", "loaded B"}));
    EXPECT_FALSE(op->isDone());
    EXPECT_LT(op->progress(), 1.0f);

    // Completion comes after B's Start calls and before the fixed step, so the callback logs
    // first. The routine has to wait for the routine phase, between Update and LateUpdate.
    w.Step();
    EXPECT_EQ(w.Take(), (Lines{"b1.Start", "b2.Start", "op done", "k.FixedUpdate", "b1.FixedUpdate",
                               "b2.FixedUpdate", "k.Update", "b1.Update", "b2.Update", "loader resumed",
                               "k.LateUpdate", "b1.LateUpdate", "b2.LateUpdate"}));
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
}

TEST(Scenes, HeldActivationWaitsAtNinetyPercentWithNothingBuilt) {
    LoadWorld w;
    AsyncOp op = w.rt.LoadSceneAsync(1);
    // Set before the next step, in time to hold the load, because the call above has not begun to
    // change any scene.
    op->allowSceneActivation = false;
    w.Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(w.rt.activeScene()->name(), "A");
    EXPECT_TRUE(w.Get("a").IsAlive());
    // Nothing has taken the log since the world was made, so these are the constructor's lines.
    // That nothing follows them shows that the three held frames touched neither scene.
    EXPECT_EQ(w.Only({"a", "b1", "b2"}), (Lines{"a.Awake", "a.OnEnable", "a.Start"}));

    op->allowSceneActivation = true;
    // Drops the lines seen so far, so the next Only() shows just what the activation does.
    w.Take();
    w.Step();
    EXPECT_EQ(w.Only({"a", "b1", "b2"}),
              (Lines{"a.OnDisable", "a.OnDestroy", "b1.Awake", "b1.OnEnable", "b2.Awake", "b2.OnEnable"}));
    // As with a load that was not held, completion comes one frame after the scene is built.
    EXPECT_FALSE(op->isDone());
    w.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(w.rt.activeScene()->name(), "B");
}

// Labels of every recorder found, in order.
Lines Found(bool includeInactive) {
    Lines out;
    for (Recorder* r : FindObjectsOfType<Recorder>(includeInactive)) out.push_back(r->label);
    return out;
}

TEST(Scenes, FindObjectsOfTypeListsScenesInLoadOrderThenThePersistentSetInPreOrder) {
    World w;
    w.SetScenes({{"A",
                  [](World& w, World::Roots& roots) {
                      auto a1 = World::Detached("a1");
                      w.Rec(*a1, "a1");
                      // off is built inactive. offChild is not switched off itself but lies below
                      // it, so both are missing unless inactive objects are asked for.
                      GameObject& off = w.Child(*a1, "off", false);
                      w.Rec(off, "off");
                      w.Rec(w.Child(off, "offChild"), "offChild");
                      w.Rec(w.Child(*a1, "a1c"), "a1c");
                      auto keep = World::Detached("keep");
                      // Starts as a root of A and moves to the persistent set in its own Awake. It
                      // is therefore listed after B's objects, although it was built before a2.
                      w.Rec(*keep, "keep").onAwake = [](Recorder& r) { DontDestroyOnLoad(r.gameObject()); };
                      roots.push_back(std::move(a1));
                      roots.push_back(std::move(keep));
                      Objects({"a2"})(w, roots);
                  }},
                 {"B", [](World& w, World::Roots& roots) {
                      Objects({"b1"})(w, roots);
                      auto b2 = World::Detached("b2");
                      w.Rec(*b2, "b2").onAwake = [](Recorder& r) {
                          std::string seen;
                          // Each label is followed by a space, the last one too, so the line
                          // searched for at the end of the test ends in a space.
                          for (auto& l : Found(false)) seen += l + " ";
                          r.Write("b2 finds " + seen);
                      };
                      roots.push_back(std::move(b2));
                  }}});
    w.rt.LoadFirstScene(0);
    GameObject& p = w.Root("p");
    w.Rec(p, "p");
    // Joins the persistent set after keep, which moved there during the first load, so p is listed
    // last.
    DontDestroyOnLoad(p);
    // Additive, so that A stays loaded and the search has two scenes to go through.
    w.rt.LoadSceneAsync(1, LoadSceneMode::Additive);
    w.Step();

    EXPECT_EQ(Found(false), (Lines{"a1", "a1c", "a2", "b1", "b2", "keep", "p"}));
    EXPECT_EQ(Found(true), (Lines{"a1", "off", "offChild", "a1c", "a2", "b1", "b2", "keep", "p"}));
    // The single search gives the first entry of the same order.
    EXPECT_EQ(FindObjectOfType<Recorder>()->label, "a1");
    // While a scene is built, its objects are already there for its Awake calls.
    EXPECT_NE(std::find(w.log->begin(), w.log->end(), "b2 finds a1 a1c a2 b1 b2 keep p "), w.log->end())
        << ::testing::PrintToString(*w.log);
}

}  // namespace
}  // namespace engine::test
