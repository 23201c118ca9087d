/*
 * Ties the clock, routines, lifecycle and scenes together and runs them in a fixed order once per
 * Frame. Time advances first; starts, events, fixed steps, updates, routines, late updates and
 * destroys follow, with the systems added for each phase run in between. Pausing or quitting stops
 * the frame early. One file-level pointer makes the newest Runtime reachable through Current.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/runtime/Time.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(Clock& clock)
    : clock_(&clock),
      routines_(timing_),
      lifecycle_(routines_, timing_),
      scenes_(lifecycle_, timing_, sceneLoaded, sceneUnloaded) {
    if (current) std::fprintf(stderr, "engine: a second Runtime replaces the current one\n");
    current = this;
    startReal_ = lastReal_ = clock_->Now();
}

Runtime::~Runtime() {
    // Torn down while the services and current are still in place, so OnDestroy code can use both.
    Shutdown();
    // Services go in reverse order of creation, before the routines left.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    routines_.Clear();
    // A newer Runtime may have taken over, and its pointer must stay.
    if (current == this) current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fprintf(stderr, "engine: no Runtime exists\n");
        std::abort();
    }
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::Shutdown() {
    scenes_.TearDownAll();
    lifecycle_.Compact();
}

void Runtime::Frame() {
    if (paused_ || quitHandled_) {
        // Events are still handled while paused, as a Foreground event is what clears paused_; the
        // frame then goes on normally.
        HandleAppEvents();
        if (paused_ || quitHandled_) return;
    }
    AdvanceTime();
    lifecycle_.RunStarts();  // 1
    scenes_.CompleteOps();
    RunSystems(Phase::Start);
    RunSystems(Phase::PlatformEvents);  // 2
    HandleAppEvents();
    if (paused_ || quitHandled_) return;  // going to the background stops the frame here
    queue_.Drain();                       // 3
    RunSystems(Phase::MainThreadQueue);
    RunFixedSteps();                   // 4
    RunSystems(Phase::Touch);          // 5
    lifecycle_.RunHook(Hook::Update);  // 6
    RunSystems(Phase::Update);
    routines_.Run(false);  // 7
    RunSystems(Phase::Routines);
    RunSystems(Phase::Tweens);             // 8
    RunSystems(Phase::Animation);          // 9
    lifecycle_.RunHook(Hook::LateUpdate);  // 10
    RunSystems(Phase::LateUpdate);
    DestroyPhase();  // 11
    RunSystems(Phase::Destroy);
    RunSystems(Phase::Render);  // 12
    routines_.Run(true);        // 13
    RunSystems(Phase::EndOfFrame);
}

void Runtime::AdvanceTime() {
    double now = clock_->Now();
    // Never negative, even if the clock steps back. The cap below keeps a long stall, or the time
    // spent paused, from becoming one huge step, while realtime counts it in full.
    double raw = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    float unscaled = float(std::min(raw, double(Time::kMaximumDeltaTime)));
    timing_.unscaledDelta = unscaled;
    timing_.delta = unscaled * timing_.timeScale;
    timing_.time += timing_.delta;
    timing_.unscaledTime += unscaled;
    timing_.realtime = now - startReal_;
    ++timing_.frame;
}

int Runtime::AddSystem(Phase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Runtime::RemoveSystem(int id) {
    // Only emptied, not erased, so a RunSystems loop in progress keeps its indexes.
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;
}

void Runtime::RunSystems(Phase p) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == p && systems_[i].fn) {
            auto fn = systems_[i].fn;  // a system may add systems while it runs
            fn();
        }
}

void Runtime::RunFixedSteps() {
    const double step = Time::kFixedDeltaTime;
    // Game time is used up in whole steps and the rest is kept: with a step of 0.02 and 0.05 to
    // cover, two steps run and 0.01 waits for a later frame.
    while (timing_.fixedTime + step <= timing_.time + 1e-9) {
        timing_.fixedTime += step;
        timing_.inFixedStep = true;
        lifecycle_.RunHook(Hook::FixedUpdate);
        RunSystems(Phase::FixedUpdate);
        timing_.inFixedStep = false;
    }
}

void Runtime::DestroyPhase() {
    lifecycle_.RunDestroys();
    scenes_.RunActivations();  // after the frame's deferred destroys
    lifecycle_.Compact();
}

void Runtime::Broadcast(const std::function<void(Component&)>& fn) {
    // Collected first, because fn is game code that may create or destroy objects during the walk;
    // the handles skip targets destroyed by an earlier call.
    std::vector<Ref<Component>> targets;
    ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.components())
                if (c->enableDelivered_) targets.emplace_back(c.get());
        },
        false);
    for (auto& t : targets)
        if (t) fn(*t);
}

void Runtime::HandleAppEvents() {
    // Moved out, so events added to appEvents_ while these are handled wait for the next call.
    auto events = std::move(appEvents_);
    appEvents_.clear();
    for (AppEvent e : events) {
        switch (e) {
            case AppEvent::Background:
                // A repeated Background is ignored. Foreground mirrors the order: paused_ is
                // cleared first, then pause and focus are told in reverse.
                if (paused_) break;
                Broadcast([](Component& c) { c.OnApplicationFocus(false); });
                Broadcast([](Component& c) { c.OnApplicationPause(true); });
                paused_ = true;
                break;
            case AppEvent::Foreground:
                if (!paused_) break;
                paused_ = false;
                Broadcast([](Component& c) { c.OnApplicationPause(false); });
                Broadcast([](Component& c) { c.OnApplicationFocus(true); });
                break;
            case AppEvent::FocusLost:
                Broadcast([](Component& c) { c.OnApplicationFocus(false); });
                break;
            case AppEvent::FocusGained:
                Broadcast([](Component& c) { c.OnApplicationFocus(true); });
                break;
            case AppEvent::Quit:
                // Delivered once; from then on Frame returns before it advances time.
                if (quitHandled_) break;
                Broadcast([](Component& c) { c.OnApplicationQuit(); });
                quitHandled_ = true;
                break;
        }
    }
}

}  // namespace engine
