// 10,000 live tweens advanced per frame, beside a loop that computes the same eased values directly and
// writes them to the same transforms, and beside the bare frame of those objects.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

namespace {

using namespace engine;

constexpr int kTweens = 10000;
constexpr float kSeconds = 1.0f;  // per loop, yoyo, endless: every tween stays live
constexpr double kFrame = 1.0 / 60;

Vec3 EndOf(int i) {
    return {float(i % 100), float(i / 100), 0};
}

struct Scene {
    FakeClock clock;
    Runtime runtime{clock};
    std::vector<Ref<Transform>> transforms;

    Scene() {
        transforms.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) transforms.emplace_back(&GameObject::Create("Mover")->transform());
    }
    void Frame() {
        clock.Advance(kFrame);
        runtime.Frame();
    }
};

void Report(benchmark::State& state) {
    state.SetItemsProcessed(int64_t(state.iterations()) * kTweens);
    state.counters["ns_per_tween"] = benchmark::Counter(
        double(state.iterations()) * kTweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Tweens(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < kTweens; ++i)
        Tween::LocalMove(*scene.transforms[size_t(i)], EndOf(i), kSeconds).SetLoops(-1, LoopType::Yoyo);
    scene.Frame();
    for (auto _ : state) scene.Frame();
    if (Tween::RunningCount() != kTweens) state.SkipWithError("tweens ended early");
    Report(state);
}

// The same values by hand, each object on its own clock as a tween is: out-quad, yoyo, origin to end point.
void BM_DirectLoop(benchmark::State& state) {
    Scene scene;
    std::vector<double> starts(kTweens, scene.runtime.timing().time);
    scene.runtime.AddSystem(Phase::Tweens, [&scene, &starts] {
        const double now = scene.runtime.timing().time;
        for (int i = 0; i < kTweens; ++i) {
            double e = now - starts[size_t(i)];
            int loop = int(std::floor(e / kSeconds));
            float p = float(e - loop * double(kSeconds)) / kSeconds;
            if (loop % 2 == 1) p = 1 - p;
            if (Transform* t = scene.transforms[size_t(i)].get())
                t->SetLocalPosition(EndOf(i) * EaseValue(Ease::OutQuad, p));
        }
    });
    scene.Frame();
    for (auto _ : state) scene.Frame();
    Report(state);
}

// The frame of those 10,000 objects with nothing moving them.
void BM_BareFrame(benchmark::State& state) {
    Scene scene;
    scene.Frame();
    for (auto _ : state) scene.Frame();
    Report(state);
}

BENCHMARK(BM_Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DirectLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
