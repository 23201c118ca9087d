// The spawner's pass and one tap's deselect chain, each beside a baseline measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Signal.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/touch/TouchSystem.h"
#include "level/Item.h"
#include "level/ItemController.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/UIGame.h"
#include "support/game/LevelObjects.h"

namespace {

constexpr int kObjects = 300;

struct Level {
    engine::FakeClock clock;
    engine::Runtime rt{clock};
    engine::Camera* cam = nullptr;
    game::SpawnManager* spawner = nullptr;
    Level() {
        game_tests::RegisterLevelLayers();
        cam = game_tests::MakeCamera();
        spawner = engine::GameObject::Create("SpawnManager")->AddComponent<game::SpawnManager>();
        spawner->cam = cam;
        spawner->maxSpawn = 5;
    }
};

// A pass that shows nothing (every remaining object in view), the steady cost of a spawn routine.
void BM_SpawnPass(benchmark::State& state) {
    Level level;
    const int remaining = kObjects - int(state.range(0));
    for (int i = 0; i < remaining; ++i)
        level.spawner->remainedItemList.emplace_back(
            game_tests::MakeItem("Obj", {float(i % 10) - 5, float(i / 10) * 0.5f - 8, 0}, i, false));
    for (auto _ : state) benchmark::DoNotOptimize(level.spawner->SpawnPass(1));
    state.counters["remaining"] = remaining;
}
BENCHMARK(BM_SpawnPass)->Arg(0)->Arg(50)->Arg(200);

// Baseline: a plain shuffle and a view test over the same boxes.
void BM_SpawnPassBaseline(benchmark::State& state) {
    const int remaining = kObjects - int(state.range(0));
    std::vector<engine::Bounds> boxes;
    for (int i = 0; i < remaining; ++i)
        boxes.push_back(
            engine::Bounds::FromCenterSize({float(i % 10) - 5, float(i / 10) * 0.5f - 8}, {1, 1}));
    std::vector<bool> visible(boxes.size());
    const engine::Bounds view = engine::Bounds::FromCenterSize({0, 0}, {10.8f, 19.2f});
    std::mt19937 random(1);
    for (auto _ : state) {
        std::shuffle(boxes.begin(), boxes.end(), random);
        for (size_t i = 0; i < boxes.size(); ++i) visible[i] = view.Intersects(boxes[i]);
        benchmark::DoNotOptimize(visible);
    }
    state.counters["remaining"] = remaining;
}
BENCHMARK(BM_SpawnPassBaseline)->Arg(0)->Arg(50)->Arg(200);

// One find through the whole road: the spawner's record, the find step (flight, bubble, album, a new
// spawn routine), the level screen's coin check. The frames between taps are not timed.
void BM_TapDeselectChain(benchmark::State& state) {
    Level level;
    engine::GameObject::Create("ItemController")->AddComponent<game::ItemController>();
    engine::GameObject::Create("UIGame")->AddComponent<game::UIGame>();
    engine::GameObject::Create("ItemBar")->AddComponent<game::ItemBarController>();
    int id = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::Item* item = game_tests::MakeItem("Obj", {0, 0, 0}, id++, true);
        level.spawner->spawnedItemList.emplace_back(item);
        auto* selectable = item->GetComponent<engine::TouchSelectable>();
        selectable->SelectSelf();
        state.ResumeTiming();
        selectable->DeselectSelf();
        state.PauseTiming();
        for (int f = 0; f < 3; ++f) {  // the flight ends and the object goes
            level.clock.Advance(0.5);
            level.rt.Frame();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TapDeselectChain);

// Baseline: a bare emit of the touch layer's signal to one empty handler.
void BM_TapDeselectBaseline(benchmark::State& state) {
    Level level;
    engine::Signal<engine::TouchSelectable&> signal;
    auto c = signal.Connect([](engine::TouchSelectable& s) { benchmark::DoNotOptimize(&s); });
    game::Item* item = game_tests::MakeItem("Obj", {0, 0, 0}, 0, true);
    auto* selectable = item->GetComponent<engine::TouchSelectable>();
    for (auto _ : state) signal.Emit(*selectable);
}
BENCHMARK(BM_TapDeselectBaseline);

}  // namespace

BENCHMARK_MAIN();
