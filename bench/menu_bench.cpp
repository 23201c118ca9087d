// A frame of the home menu while its map-card list scrolls, beside a frame of the same menu standing
// still, measured in the same run (counters still_ms, scrolling_ms and their ratio). The menu is reached
// as a player reaches it: a later start through the loading screen on a headless host.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Timing.h"
#include "core/LoadSceneManager.h"
#include "engine/platform/AppHost.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/ScrollArea.h"
#include "menu/UIMenu.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using bench::Clock;
using bench::Seconds;

constexpr int kFrameCap = 3600;          // 60 s of game time to reach the menu
constexpr float kScrollSpeed = 2400;     // canvas units per second, a brisk fling
constexpr int kFramesPerDirection = 20;  // then the fling turns

struct Menu {
    engine_tests::TempFolder dir;
    engine_tests::LogCapture log;
    std::unique_ptr<engine::AppHost> host;
    engine::Ref<engine::ScrollArea> list;

    Menu() {
        std::filesystem::create_directories(dir.path() + "/data");
        std::ofstream(dir.path() + "/data/save.json") << R"({"DataSave": {"firstTutInLoading": true}})";
        engine::HostOptions options;
        options.title = "menu_bench";
        options.headless = true;
        options.dataDir = dir.path() + "/data";
        options.contentDir = HO_CONTENT_DIR;
        options.consoleLevel = engine::LogLevel::Warning;
        options.handleSignals = false;
        host = std::make_unique<engine::AppHost>(options);
        if (!host->Open() || !host->LoadFirstScene()) return;
        for (int f = 0; f < kFrameCap && !Arrived(); ++f) host->Step();
        if (!Arrived()) return;
        for (int f = 0; f < 30; ++f) host->Step();  // the cards start and settle
        if (auto menu = game::UIMenu::instance)
            if (auto card = menu->lisMapCellDemo.empty() ? nullptr : menu->lisMapCellDemo.front().get())
                list = engine::Ref<engine::ScrollArea>(
                    card->transform().parent()->parent()->gameObject().GetComponent<engine::ScrollArea>());
    }
    bool Arrived() {
        auto loader = game::LoadSceneManager::Instance();
        return game::UIMenu::instance && loader && !loader->IsChangingScene();
    }
    double TimedFrame() {
        auto t0 = Clock::now();
        host->Step();
        return Seconds(t0, Clock::now());
    }
};

void BM_MenuCardListScrollingVsStill(benchmark::State& state) {
    Menu menu;
    if (!menu.list) {
        state.SkipWithError("the menu's card list did not come up");
        return;
    }
    double still = 0, scrolling = 0;
    long frames = 0;
    float direction = 1;
    for (auto _ : state) {
        menu.list->StopMovement();
        menu.host->Step();  // the list at rest
        still += menu.TimedFrame();
        double round = 0;
        for (int f = 0; f < kFramesPerDirection; ++f) {
            menu.list->SetVelocity({0, direction * kScrollSpeed});
            round += menu.TimedFrame();
        }
        scrolling += round / kFramesPerDirection;
        direction = -direction;
        ++frames;
        state.SetIterationTime(round / kFramesPerDirection);
    }
    state.counters["still_ms"] = still / double(frames) * 1000;
    state.counters["scrolling_ms"] = scrolling / double(frames) * 1000;
    state.counters["ratio"] = still > 0 ? scrolling / still : 0;
}
BENCHMARK(BM_MenuCardListScrollingVsStill)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
