// 10,000 particles pulled to an attractor, beside a plain loop doing the same arithmetic on the same
// number of particles; and 1,000 animators playing a two-curve clip, beside a loop writing the same
// values to the same transforms. Both sides run whole frames of the same runtime.
#include <benchmark/benchmark.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

constexpr int kParticles = 10000;
constexpr int kAnimators = 1000;
constexpr double kFrame = 1.0 / 60;

struct World {
    FakeClock clock;
    Runtime runtime{clock};
    void Frame() {
        clock.Advance(kFrame);
        runtime.Frame();
    }
};

void PerItem(benchmark::State& state, int items) {
    state.SetItemsProcessed(int64_t(state.iterations()) * items);
    state.counters["ns_per_item"] = benchmark::Counter(
        double(state.iterations()) * items, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The target moves in a circle far away, so no particle ever arrives and the count stays.
Vec3 TargetAt(double t) {
    return {float(1e6 * std::cos(t)), float(1e6 * std::sin(t)), 0};
}

void BM_Particles(benchmark::State& state) {
    World w;
    Transform* target = &GameObject::Create("Target")->transform();
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->maxParticles = kParticles;
    ps->startSpeedMin = 1;
    ps->startSpeedMax = 3;
    ps->attractor = target;
    ps->colorOverLifetime = {{0, Color::White()}, {1, Color::Clear()}};
    ps->Emit(kParticles);
    for (auto _ : state) {
        target->SetPosition(TargetAt(w.runtime.timing().time));
        w.Frame();
    }
    if (ps->particleCount() != kParticles) state.SkipWithError("particles arrived");
    PerItem(state, kParticles);
}

// Steering, motion and the colour key lerp by hand.
void BM_ParticlesDirectLoop(benchmark::State& state) {
    World w;
    struct P {
        Vec3 pos, vel;
        float age = 0;
        Color color;
    };
    std::vector<P> ps(kParticles);
    RandomSource random(1);
    for (P& p : ps) {
        float a = random.Range(0.0f, 2 * kPi);
        p.vel = Vec3{std::cos(a), std::sin(a), 0} * random.Range(1.0f, 3.0f);
    }
    w.runtime.AddSystem(Phase::Animation, [&] {
        const float dt = float(kFrame);
        const Vec3 goal = TargetAt(w.runtime.timing().time);
        for (P& p : ps) {
            p.age += dt;
            Vec3 to = goal - p.pos;
            float dist = to.Length();
            p.vel += (to / dist * 5.0f - p.vel) * std::min(1.0f, 10 * dt);
            p.pos += p.vel * dt;
            p.color = Color::Lerp(Color::White(), Color::Clear(), std::min(1.0f, p.age));
        }
    });
    for (auto _ : state) w.Frame();
    benchmark::DoNotOptimize(ps.data());
    PerItem(state, kParticles);
}

void BM_Animators(benchmark::State& state) {
    World w;
    auto controller = AnimatorController::Parse(nlohmann::ordered_json::parse(R"({"states": [{"name": "Bob",
        "clip": {"length": 1, "curves": [{"property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]]},
                                         {"property": "rotation.z", "keys": [[0, -10], [1, 10]]}]}}]})"),
                                                "bench");
    for (int i = 0; i < kAnimators; ++i)
        GameObject::Create("Bobber")->AddComponent<Animator>()->controller = controller.get();
    for (auto _ : state) w.Frame();
    PerItem(state, kAnimators);
}

// The same two curves evaluated by hand and written to the same number of transforms.
void BM_AnimatorsDirectLoop(benchmark::State& state) {
    World w;
    std::vector<Ref<Transform>> ts;
    for (int i = 0; i < kAnimators; ++i) ts.emplace_back(&GameObject::Create("Bobber")->transform());
    w.runtime.AddSystem(Phase::Animation, [&] {
        float t = float(std::fmod(w.runtime.timing().time, 1.0));
        float y = t < 0.5f ? t * 2 : 2 - t * 2;
        float z = -10 + 20 * t;
        for (auto& r : ts) {
            Transform* tr = r.get();
            Vec3 p = tr->localPosition();
            p.y = y;
            tr->SetLocalPosition(p);
            Vec3 e = tr->localEulerAngles();
            e.z = z;
            tr->SetLocalEulerAngles(e);
        }
    });
    for (auto _ : state) w.Frame();
    PerItem(state, kAnimators);
}

BENCHMARK(BM_Particles);
BENCHMARK(BM_ParticlesDirectLoop);
BENCHMARK(BM_Animators);
BENCHMARK(BM_AnimatorsDirectLoop);

}  // namespace

BENCHMARK_MAIN();
