/*
 * Runs coroutines on a recording component and compares the exact log with the frame and phase in
 * which each should begin, resume or stop. The routine bodies write their tag and Now() into the
 * same log as the component's hooks, so one list shows both in order. Each test case gets a new
 * world that has run one frame and whose log has been emptied. Cases then start routines between
 * frames, from an Update, from the routine phase or from the end of a frame, and step on.
 */
#include <gtest/gtest.h>

#include "World.h"

namespace engine::test {
namespace {

// A recorder with routines that log where in which frame they run ("f3 routines").
class Runner : public Recorder {
public:
    // Writes into the world's own log, so routine lines and hook lines come out interleaved in the
    // order they happened.
    Runner(World& w, const std::string& label) : Recorder(w.log, label), world_(&w) {}

    using Make = std::function<Routine(Runner&)>;
    Make startInUpdate;  // started from Update at frame startFrame
    // No frame has the number -1, so both triggers stay off until a case sets them.
    long startFrame = -1;
    long flagFrame = -1;  // Update flips flag at this frame
    bool flag = false;
    RoutineHandle handle;

    std::string Now() const { return world_->Now(); }

    // Both parameters are taken by value: a coroutine keeps them in its own frame, while
    // references could dangle once the caller has gone on after the first wait.
    Routine Await(std::string tag, WaitAwaiter wait) {
        Write(tag + " begin " + Now());
        co_await std::move(wait);
        Write(tag + " end " + Now());
    }
    // Has no end of its own, so when its lines stop in a case, something stopped the routine.
    Routine Ticks(std::string tag) {
        while (true) {
            Write(tag + " " + Now());
            co_await NextFrame();
        }
    }
    Routine Quick() {
        Write("quick");
        co_return;
    }
    // Starts a routine from inside the routine phase, or from the end of the frame.
    Routine StartFromRoutinePhase(Make make) {
        co_await NextFrame();
        handle = StartRoutine(make(*this));
    }
    Routine StartAtEndOfFrame(Make make) {
        co_await EndOfFrame();
        handle = StartRoutine(make(*this));
    }
    // Started between frames 1 and 2 with two child frames, the child waits through frames 2 and
    // 3, and the parent goes on in frame 3's routine phase as well.
    Routine Parent(int childFrames) {
        Write("parent begin " + Now());
        co_await Child(childFrames);
        Write("parent end " + Now());
    }
    // Started between frames, it ends in the routine phase that many frames on: Child(2) after
    // frame 1 ends in frame 3. With 0 it would finish without suspending.
    Routine Child(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Write("child end " + Now());
    }
    // Waits on a routine that was started separately, where Parent awaits a child it creates in
    // place.
    Routine AwaitHandle(RoutineHandle other) {
        co_await other;
        Write("waiter end " + Now());
    }

    // Ends itself from an Update; without that it would resume in the same frame's routine phase.
    enum class Ending { DeactivateOwner, DestroyOwner };
    Routine EndsItself(Ending how) {
        Write("a " + Now());
        // SetActive(false) calls OnDisable at once, so that line comes before "b". Destroy leaves
        // the hooks to the destroy phase, so there they come after "b".
        if (how == Ending::DeactivateOwner)
            gameObject().SetActive(false);
        else
            Destroy(&gameObject());
        // Being stopped does not cut the running body short. It goes on to its next co_await, so
        // "b" is logged and the line after the wait is not.
        Write("b");
        co_await WaitSeconds(0);
        Write("after the wait");
    }
    // Its handle is known once StartRoutine has returned, so it stops itself after a first wait;
    // without that it would resume at the end of the same frame.
    Routine StopsOwnHandle() {
        co_await NextFrame();
        Write("a " + Now());
        StopRoutine(handle);
        Write("b");
        co_await EndOfFrame();
        Write("after the wait");
    }
    // Each link starts the next after its own wait. Chain(2) begun after frame 1 starts link 1 in
    // frame 2 and link 0 in frame 3, which ends in frame 4. StartRoutine runs the new link up to
    // its first wait before it returns, so "chain 1 f2" is logged ahead of "chain 2 done".
    Routine Chain(int n) {
        Write("chain " + std::to_string(n) + " " + Now());
        co_await NextFrame();
        if (n > 0) handle = StartRoutine(Chain(n - 1));
        Write("chain " + std::to_string(n) + " done");
    }
    // Starts the next copy before its own wait, so the StartRoutine calls nest and the innermost
    // copy reaches its wait first. They still resume in the order they were started: 2, 1, 0.
    Routine Nested(int n) {
        Write("nested " + std::to_string(n));
        if (n > 0) StartRoutine(Nested(n - 1));
        co_await NextFrame();
        Write("nested " + std::to_string(n) + " done " + Now());
    }

protected:
    void Update() override {
        // The base comes first, so the hook's own line precedes what a routine started here
        // writes. The flag flips before the start, so a routine begun in the same frame sees the
        // new value.
        Recorder::Update();
        if (Time::frameCount() == flagFrame) flag = !flag;
        if (Time::frameCount() == startFrame && startInUpdate) handle = StartRoutine(startInUpdate(*this));
    }

private:
    World* world_;  // the test's world, which outlives every component in it
};

// The game object takes ownership, so the reference is good just as long as that component lives.
// The cast holds because the object added is the Runner made here.
Runner& AddRunner(World& w, GameObject& go, const std::string& label) {
    return *static_cast<Runner*>(go.AddComponent(std::make_unique<Runner>(w, label)));
}

struct Case {
    const char* name;
    std::function<void(World&, Runner&)> run;  // after one frame, with a runner "r" on "Go"
    Lines expected;
};

// The step and the Take() before the run leave each world between frames 1 and 2 with the setup
// hooks dropped. The expected lines therefore hold only what the case itself caused.
void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Runner& r = AddRunner(w, w.Root("Go"), "r");
        w.Step();
        w.Take();
        c.run(w, r);
        EXPECT_EQ(w.Take(), c.expected);
    }
}

TEST(Routine, StopsWithItsOwnerAndWhenItStopsItself) {
    using Ending = Runner::Ending;
    RunCases({
        {"deactivating the owner stops it for good",
         [](World& w, Runner& r) {
             // StartRoutine runs the body up to its first wait before it returns, which gives
             // "tick f1 between" without a step.
             r.StartRoutine(r.Ticks("tick"));
             w.Step();
             r.gameObject().SetActive(false);
             w.Step();
             r.gameObject().SetActive(true);
             // Activation brings back the hooks but not the routine: two more frames add no tick.
             w.Step(2);
         },
         {"tick f1 between", "tick f2 routines", "r.OnDisable", "r.OnEnable"}},
        {"started in OnEnable: runs, stops with the deactivation, starts anew with the next activation",
         [](World& w, Runner& r) {
             // Set after the first OnEnable has already run, so the routine first starts with the
             // reactivation below.
             r.onEnable = [](Recorder& self) {
                 auto& runner = static_cast<Runner&>(self);
                 runner.StartRoutine(runner.Ticks("tick"));
             };
             r.gameObject().SetActive(false);
             r.gameObject().SetActive(true);
             w.Step();
             r.gameObject().SetActive(false);
             w.Step();
             // A count of zero shows that the stopped routine was removed, not merely left
             // waiting.
             EXPECT_EQ(w.rt.routineCount(), 0u);
         },
         {"r.OnDisable", "r.OnEnable", "tick f1 between", "tick f2 routines", "r.OnDisable"}},
        {"deactivating a parent stops the routines below it",
         [](World& w, Runner& r) {
             GameObject& parent = w.Root("Parent");
             r.transform().SetParent(&parent.transform());
             r.StartRoutine(r.Ticks("tick"));
             // The runner's object is switched off through its parent. Both switches happen
             // between frames, so the missing tick in frame 2 shows that the stop takes effect at
             // once and is not undone by the reactivation.
             parent.SetActive(false);
             parent.SetActive(true);
             w.Step(2);
         },
         {"tick f1 between", "r.OnDisable", "r.OnEnable"}},
        {"destroying the owner stops it at the destroy phase",
         [](World& w, Runner& r) {
             r.StartRoutine(r.Ticks("tick"));
             // The destroy phase comes after the routine phase, so the routine still ticks in
             // frame 2 before the hooks run.
             Destroy(&r.gameObject());
             w.Step(2);
         },
         {"tick f1 between", "tick f2 routines", "r.OnDisable", "r.OnDestroy"}},
        {"disabling the component leaves it running",
         [](World& w, Runner& r) {
             r.StartRoutine(r.Ticks("tick"));
             r.SetEnabled(false);
             w.Step(2);
         },
         {"tick f1 between", "r.OnDisable", "tick f2 routines", "tick f3 routines"}},
        {"StopRoutine on its own handle: runs on to its next wait and ends there",
         [](World& w, Runner& r) {
             r.handle = r.StartRoutine(r.StopsOwnHandle());
             w.Step(2);
             EXPECT_FALSE(r.handle.IsRunning());
         },
         {"a f2 routines", "b"}},
        {"deactivating its owner from inside",
         [](World& w, Runner& r) {
             r.startFrame = 2;
             r.startInUpdate = [](Runner& r) { return r.EndsItself(Ending::DeactivateOwner); };
             w.Step(2);
             // Switched on again to show that a routine which ended its own activation does not
             // resume later.
             r.gameObject().SetActive(true);
             w.Step(2);
         },
         {"a f2 update", "r.OnDisable", "b", "r.OnEnable"}},
        {"destroying its owner from inside",
         [](World& w, Runner& r) {
             r.startFrame = 2;
             r.startInUpdate = [](Runner& r) { return r.EndsItself(Ending::DestroyOwner); };
             w.Step(3);
         },
         {"a f2 update", "b", "r.OnDisable", "r.OnDestroy"}},
        {"StopRoutine on a finished or empty handle does nothing to the others",
         [](World& w, Runner& r) {
             // Quick() has no wait, so it is finished before StartRoutine returns and its handle
             // is already not running.
             RoutineHandle quick = r.StartRoutine(r.Quick());
             EXPECT_FALSE(quick.IsRunning());
             RoutineHandle waited = r.StartRoutine(r.Child(1));
             r.StartRoutine(r.Ticks("tick"));
             w.Step();
             EXPECT_FALSE(waited.IsRunning());
             r.StopRoutine(quick);
             r.StopRoutine(waited);
             r.StopRoutine(waited);
             r.StopRoutine(RoutineHandle());
             w.Step();
             // The ticking routine is the one left, so none of the four StopRoutine calls hit it
             // by mistake.
             EXPECT_EQ(w.rt.routineCount(), 1u);
         },
         {"quick", "tick f1 between", "child end f2 routines", "tick f2 routines", "tick f3 routines"}},
        {"started on an inactive object: does not start, logs a warning",
         [](World& w, Runner& r) {
             r.gameObject().SetActive(false);
             // Ticks() creates the routine without running its body. Since StartRoutine refuses it
             // here, even the first tick line is missing.
             RoutineHandle h = r.StartRoutine(r.Ticks("tick"));
             EXPECT_FALSE(h.IsRunning());
             EXPECT_TRUE(w.lines->Contains(LogLevel::Warning, "'Go'"));
             r.gameObject().SetActive(true);
             w.Step(2);
         },
         {"r.OnDisable", "r.OnEnable"}},
        {"a routine starting a new copy of itself after a wait",
         [](World& w, Runner& r) {
             r.StartRoutine(r.Chain(2));
             // The chain is done in frame 4. The fourth step goes on to frame 5 and would show a
             // link too many.
             w.Step(4);
             EXPECT_EQ(w.rt.routineCount(), 0u);
         },
         {"chain 2 f1 between", "chain 1 f2 routines", "chain 2 done", "chain 0 f3 routines", "chain 1 done",
          "chain 0 done"}},
        {"a routine starting new copies before its first wait",
         [](World& w, Runner& r) {
             r.StartRoutine(r.Nested(2));
             w.Step();
             EXPECT_EQ(w.rt.routineCount(), 0u);
         },
         {"nested 2", "nested 1", "nested 0", "nested 2 done f2 routines", "nested 1 done f2 routines",
          "nested 0 done f2 routines"}},
    });
}

// The routine "w" started as the case says; frames are 1/60 s, and frame 1 has run.
Routine Wait(Runner& r, WaitAwaiter a) {
    return r.Await("w", std::move(a));
}
// Makes a new awaiter each time a routine is created, because an awaiter is moved into the routine
// that waits on it. This lets one Make be used several times, as the last test does.
Runner::Make Later(std::function<WaitAwaiter(Runner&)> wait) {
    return [wait](Runner& r) { return r.Await("w", wait(r)); };
}
WaitAwaiter UntilFlag(Runner& r) {
    // Holds a Ref, which tests false once the runner is destroyed, so the predicate does not read
    // a dead object. In that state this wait would go on.
    return WaitUntil([ref = Ref<Runner>(&r)] { return ref && ref->flag; });
}
WaitAwaiter WhileNotFlag(Runner& r) {
    // With the runner gone the condition is false, which ends this wait, the opposite of
    // UntilFlag.
    return WaitWhile([ref = Ref<Runner>(&r)] { return ref && !ref->flag; });
}
// Has the signature Later() takes, so a case can name the wait without a lambda. The three helpers
// below have it too.
WaitAwaiter Seconds(Runner&) {
    return WaitSeconds(0);
}
WaitAwaiter Holds(Runner&) {
    return WaitUntil([] { return true; });
}
WaitAwaiter Frame(Runner&) {
    return NextFrame();
}
WaitAwaiter End(Runner&) {
    return EndOfFrame();
}

TEST(Routine, AwaitablesResumeInTheirPhaseOnTheirClock) {
    RunCases({
        {"WaitSeconds counts game time: 0.1 s from frame 1 ends at frame 7",
         [](World& w, Runner& r) {
             // 0.1 s is six frames of 1/60 s, and 1 + 6 = 7. Stepping on to frame 9 leaves room
             // for a late or repeated end to show.
             r.StartRoutine(Wait(r, WaitSeconds(0.1)));
             w.Step(8);
         },
         {"w begin f1 between", "w end f7 routines"}},
        {"WaitSeconds follows the time scale",
         [](World& w, Runner& r) {
             Time::SetTimeScale(0.5f);
             // At half speed each frame adds 1/120 s of game time, so 0.1 s takes twelve frames: 1
             // + 12 = 13.
             r.StartRoutine(Wait(r, WaitSeconds(0.1)));
             w.Step(14);
         },
         {"w begin f1 between", "w end f13 routines"}},
        {"WaitRealtime ignores the time scale",
         [](World& w, Runner& r) {
             // Game time stands still at scale 0, so a wait on the game clock would not end at
             // all.
             Time::SetTimeScale(0);
             r.StartRoutine(Wait(r, WaitRealtime(0.1)));
             w.Step(8);
         },
         {"w begin f1 between", "w end f7 routines"}},
        {"NextFrame from between frames: the next frame's routine phase",
         [](World& w, Runner& r) {
             r.StartRoutine(Wait(r, NextFrame()));
             w.Step(2);
         },
         {"w begin f1 between", "w end f2 routines"}},
        {"NextFrame from an Update: never the same frame",
         [](World& w, Runner& r) {
             r.startFrame = 2;
             r.startInUpdate = Later(Frame);
             w.Step(3);
         },
         {"w begin f2 update", "w end f3 routines"}},
        {"NextFrame from the end of a frame",
         [](World& w, Runner& r) {
             // The outer routine first waits for the end of frame 2 and starts the inner one
             // there, after that frame's routine phase has passed.
             r.StartRoutine(r.StartAtEndOfFrame(Later(Frame)));
             w.Step(3);
         },
         {"w begin f2 end-of-frame", "w end f3 routines"}},
        {"EndOfFrame: after the render of the same frame",
         [](World& w, Runner& r) {
             r.startFrame = 2;
             r.startInUpdate = Later(End);
             w.Step(3);
         },
         {"w begin f2 update", "w end f2 end-of-frame"}},
        {"WaitUntil: the routine phase of the frame whose Update made it true",
         [](World& w, Runner& r) {
             // Update comes before the routine phase, so the flip is seen in frame 4 itself and
             // not one frame later.
             r.flagFrame = 4;
             r.StartRoutine(Wait(r, UntilFlag(r)));
             w.Step(5);
         },
         {"w begin f1 between", "w end f4 routines"}},
        {"WaitWhile: likewise, once it stops holding",
         [](World& w, Runner& r) {
             r.flagFrame = 4;
             r.StartRoutine(Wait(r, WhileNotFlag(r)));
             w.Step(5);
         },
         {"w begin f1 between", "w end f4 routines"}},
        {"an async operation completed from the main-thread queue",
         [](World& w, Runner& r) {
             auto op = std::make_shared<AsyncOperation>();
             r.StartRoutine(Wait(r, WaitFor(op)));
             w.Step(2);
             // Posted after frame 3. Frame 4 drains the queue before its routine phase, so the
             // operation is complete when the wait is looked at in that same frame.
             w.rt.mainThreadQueue().Post([op] { op->Complete(); });
             w.Step(2);
         },
         {"w begin f1 between", "w end f4 routines"}},
        {"another routine: resumes in the routine phase where the child ends",
         [](World& w, Runner& r) {
             r.StartRoutine(r.Parent(2));
             w.Step(4);
         },
         {"parent begin f1 between", "child end f3 routines", "parent end f3 routines"}},
        {"another routine by handle, started before or after the waiter",
         [](World& w, Runner& r) {
             RoutineHandle first = r.StartRoutine(r.Child(2));
             r.StartRoutine(r.AwaitHandle(first));
             RoutineHandle second;
             r.StartRoutine(r.AwaitHandle(second = r.StartRoutine(r.Child(3))));
             w.Step(4);
         },
         {"child end f3 routines", "waiter end f3 routines", "child end f4 routines",
          "waiter end f4 routines"}},
    });
}

TEST(Routine, EveryWaitSuspendsAtLeastUntilTheNextRoutinePhase) {
    auto done = std::make_shared<AsyncOperation>();
    // Completed before anything waits on it, which is where a wait might be skipped and the
    // routine run straight on.
    done->Complete();
    std::vector<std::pair<const char*, Runner::Make>> waits = {
        {"WaitSeconds(0)", Later(Seconds)},
        {"WaitUntil(true)", Later(Holds)},
        {"WaitWhile(false)", Later([](Runner&) { return WaitWhile([] { return false; }); })},
        {"a finished operation", Later([done](Runner&) { return WaitFor(done); })},
        {"a finished routine", Later([](Runner&) { return WaitFor(RoutineHandle()); })},
    };
    for (auto& [name, make] : waits) {
        SCOPED_TRACE(name);
        World w;
        Runner& r = AddRunner(w, w.Root("Go"), "r");
        w.Step();
        w.Take();
        r.startFrame = 2;
        r.startInUpdate = make;
        // An Update precedes its frame's routine phase, so this wait begins and ends in frame 2.
        // The second step brings frame 3, in which nothing starts.
        w.Step(2);
        // The wait begins in frame 4 while the routine phase is already under way. It must not be
        // taken up again in that phase, so it ends in frame 5.
        r.StartRoutine(r.StartFromRoutinePhase(make));
        w.Step(2);
        // Begun between frames 5 and 6, so the next routine phase is that of frame 6.
        r.StartRoutine(make(r));
        w.Step();
        EXPECT_EQ(w.Take(), (Lines{"w begin f2 update", "w end f2 routines", "w begin f4 routines",
                                   "w end f5 routines", "w begin f5 between", "w end f6 routines"}));
    }
    // At the end of a frame the next end-of-frame phase is the next frame's.
    World w;
    Runner& r = AddRunner(w, w.Root("Go"), "r");
    w.Step();
    w.Take();
    r.StartRoutine(r.StartAtEndOfFrame(Later(End)));
    // Steps on to frame 4, one past the expected end, so a second resumption would show.
    w.Step(3);
    EXPECT_EQ(w.Take(), (Lines{"w begin f2 end-of-frame", "w end f3 end-of-frame"}));
}

}  // namespace
}  // namespace engine::test
