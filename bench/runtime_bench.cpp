// The frame loop's own cost: Update calls and routine resumes through the runtime, each beside
// the same work done directly.
#include <benchmark/benchmark.h>

#include <coroutine>
#include <exception>
#include <string>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

constexpr int kCount = 10000;          // objects, or routines
constexpr double kFrame = 1.0 / 60.0;  // seconds of fake clock per frame

// A little work per call, so the compiler cannot drop it and the loop's own cost shows.
class Spinner : public engine::Component {
public:
    void Update() override { angle += 1.5f; }  // public, for the direct baseline
    float angle = 0;
};

// One component carries all the routines, so they share a single counter that shows how many
// resumes took place.
class Pulser : public engine::Component {
public:
    long ticks = 0;
    engine::Routine Tick() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame();
        }
    }
};

// The same loop body as Pulser::Tick on a bare coroutine that nothing schedules.
struct BareRoutine {
    // Starting suspended means BareTick does nothing until its first resume. Suspending at the end
    // too would keep the frame alive, so freeing it is left to whoever holds the handle.
    struct promise_type {
        BareRoutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    std::coroutine_handle<promise_type> handle;
};

// The coroutine frame keeps the reference, not a copy, so the counter must outlive every routine
// made from it.
BareRoutine BareTick(long& ticks) {
    while (true) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

// An inverted rate is seconds per item. If a frame takes 100 microseconds, dividing by 10,000
// items shows 10 nanoseconds.
void PerItem(benchmark::State& state, const char* name) {
    state.SetItemsProcessed(int64_t(state.iterations()) * kCount);
    state.counters[name] = benchmark::Counter(double(state.iterations()) * kCount,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Needs a live Runtime, as objects are created without naming one. The pointers are borrowed; the
// caller deletes none of them.
std::vector<Spinner*> MakeSpinners() {
    std::vector<Spinner*> spinners;
    for (int i = 0; i < kCount; ++i)
        spinners.push_back(
            engine::GameObject::Create("Spinner " + std::to_string(i))->AddComponent<Spinner>());
    return spinners;
}

// The fixed cost of a frame with no objects, to be set against the loaded frames below.
void BM_Frame_Empty(benchmark::State& state) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    for (auto _ : state) {
        clock.Advance(kFrame);
        runtime.Frame();
    }
}
BENCHMARK(BM_Frame_Empty);

void BM_Frame_10kObjectsUpdate(benchmark::State& state) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    auto spinners = MakeSpinners();
    clock.Advance(kFrame);
    // Run before timing so that first-frame work does not count towards the measured frames.
    runtime.Frame();  // their Start
    for (auto _ : state) {
        clock.Advance(kFrame);
        runtime.Frame();
    }
    benchmark::DoNotOptimize(spinners.back()->angle);
    PerItem(state, "per_object");
}
BENCHMARK(BM_Frame_10kObjectsUpdate);

void BM_Baseline_10kDirectVirtualUpdate(benchmark::State& state) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    auto spinners = MakeSpinners();  // the same objects, as the runtime lays them out
    for (auto _ : state) {
        for (Spinner* s : spinners) s->Update();
        // Makes the compiler treat memory as read here, so the writes to each angle cannot be
        // dropped or merged across iterations.
        benchmark::ClobberMemory();
    }
    PerItem(state, "per_object");
}
BENCHMARK(BM_Baseline_10kDirectVirtualUpdate);

void BM_Frame_10kRoutinesResume(benchmark::State& state) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    Pulser* pulser = engine::GameObject::Create("Pulser")->AddComponent<Pulser>();
    // Each call to Tick makes a separate coroutine with its own suspension point.
    for (int i = 0; i < kCount; ++i) pulser->StartRoutine(pulser->Tick());
    for (auto _ : state) {
        clock.Advance(kFrame);
        runtime.Frame();
    }
    // Each iteration owes one tick per routine, so 3 iterations need at least 30,000. Testing for
    // fewer rather than for inequality leaves room for extra ticks outside the timed frames.
    if (pulser->ticks < int64_t(state.iterations()) * kCount) state.SkipWithError("routines did not resume");
    PerItem(state, "per_routine");
}
BENCHMARK(BM_Frame_10kRoutinesResume);

void BM_Baseline_10kBareCoroutinesResume(benchmark::State& state) {
    long ticks = 0;
    std::vector<BareRoutine> routines;
    for (int i = 0; i < kCount; ++i) routines.push_back(BareTick(ticks));
    for (auto _ : state) {
        // The first iteration enters each body from its initial suspension; later ones continue
        // after the co_await.
        for (auto& r : routines) r.handle.resume();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(ticks);
    // The loops never finish, so the frames must be freed by hand. This is allowed because each
    // one is suspended, and it must happen while ticks still exists.
    for (auto& r : routines) r.handle.destroy();
    PerItem(state, "per_routine");
}
BENCHMARK(BM_Baseline_10kBareCoroutinesResume);

}  // namespace

BENCHMARK_MAIN();
