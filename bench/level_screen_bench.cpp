// The level screen's cost in the game itself, headless: map 1's episode 8 rewritten to 300 objects in 30
// rows. Frame time (median and worst) with the bar scrolling and the compass running, beside the same
// frames with the level screen switched off (its canvas, the screen and the bar inactive); one tap's
// whole deselect chain on that bar, beside the same chain on episode 1's small bar (8 rows).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Timing.h"
#include "core/LoadSceneManager.h"
#include "engine/data/Json.h"
#include "engine/platform/AppHost.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/ui/RecyclingList.h"
#include "level/AllItemSaveData.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/UIGame.h"
#include "support/LogCapture.h"
#include "support/OfflineEndpoints.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::Seconds;
using engine::OrderedJson;

constexpr int kLargeEpisode = 8, kSmallEpisode = 1;
constexpr int kRows = 30, kPerRow = 10;  // 300 objects
constexpr int kFrames = 600;             // per half of the frame benchmark: 10 s of game time
constexpr int kScrollEvery = 20;         // frames between the bar's scrolls
constexpr int kBootCap = 3600;           // frames: a level that is not up by then is a failure
constexpr double kBootSeconds = 120;     // of real time: the map picture decodes on a worker
constexpr int kMenuWait = 300;           // frames: a start that stands in the menu by then is moved on
constexpr float kHalfWidth = 15.5f, kHalfHeight = 18.7f;  // world units objects keep inside map 1

// The game's content with map 1's episode 8 made large; copied, as bundles refuse links outside.
struct Content {
    engine_tests::TempFolder folder;
    fs::path content = fs::path(folder.path()) / "content";

    Content() {
        fs::copy(HO_CONTENT_DIR, content, fs::copy_options::recursive);
        std::vector<std::string> pictures;
        for (const auto& e : fs::directory_iterator(content / "ImgItem/ImgItemMap"))
            if (e.path().extension() == ".png") pictures.push_back(e.path().stem().string());
        std::sort(pictures.begin(), pictures.end());
        pictures.resize(std::min<size_t>(pictures.size(), kRows));

        std::mt19937 random(8);
        std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight);
        game::AllItemSaveData level;
        OrderedJson rows = OrderedJson::array();
        int id = 0;
        for (const std::string& name : pictures) {
            rows.push_back({{"itemName", name}, {"itemCount", kPerRow}});
            for (int i = 0; i < kPerRow; ++i, ++id)
                level.AddItem(std::to_string(id + 1),
                              game::ItemData(name, id, 300 + id, game::Vector3Data({x(random), y(random), 0}),
                                             game::Vector3Data({0.6f, 0.6f, 1}), int(game::TypeItem::Item)));
        }
        const std::string episode = "Map1level" + std::to_string(kLargeEpisode) + ".json";
        std::ofstream(content / "JsonDataLevel/Map" / episode) << level.ToJson().dump(1);
        std::ofstream(content / "ItemInteractable" / episode) << OrderedJson{
            {"name", "Map1level" + std::to_string(kLargeEpisode)},
            {"children", OrderedJson::array()}}.dump(1);
        const fs::path database = content / "Database/LevelDataBase/Map1.json";
        auto read = engine::Json::ReadFile(database.string());
        OrderedJson db = read.value;
        OrderedJson& entry = db["fields"]["mapData"][kLargeEpisode - 1];
        entry["allItemCount"] = id;
        entry["listItem"] = rows;
        engine::Json::WriteFile(database.string(), db);
    }
};

// The game from its first scene, a later start on map 1 at one episode with the prompts already seen,
// moved on into the level scene.
struct Game {
    engine_tests::LogCapture log;
    engine_tests::TempFolder data;
    std::unique_ptr<engine::AppHost> host;
    engine::Ref<game::UIGame> screen;
    engine::Ref<game::ItemBarController> bar;
    engine::Ref<game::SpawnManager> spawner;

    Game(const Content& content, int episode) {
        std::ofstream(fs::path(data.path()) / "save.json")
            << R"({"DataSave": {"currentMap": 1, "currentLevel": )" << episode
            << R"(, "firstTutInLoading": false, "tutItem": true, "tutItemInteractable": true,
                  "firstTutLightBulb": true, "firstTutMagnet": true, "firstTutCompass": true,
                  "isPopupRate": true, "compassNum": 1000000, "firstUseCompass": false}})";
        engine_tests::WriteOfflineEndpoints(data.path());
        engine::HostOptions options;
        options.title = "level_screen_bench";
        options.headless = true;
        options.dataDir = data.path();
        options.contentDir = content.content.string();
        options.consoleLevel = engine::LogLevel::Error;
        options.handleSignals = false;
        host = std::make_unique<engine::AppHost>(options);
        if (!host->Open() || !host->LoadFirstScene()) return;
        bool asked = false;
        const auto start = Clock::now();
        for (int f = 0; !Ready() && Seconds(start, Clock::now()) < kBootSeconds; ++f) {
            host->Step();
            auto loader = game::LoadSceneManager::instance;
            if (!asked && f > kMenuWait && loader && !loader->IsChangingScene() && !game::UIGame::instance) {
                loader->LoadScene(game::LoadSceneManager::kScenePlay, 1, false);
                asked = true;
            }
        }
        if (!Ready()) return;
        screen = game::UIGame::instance;
        bar = game::ItemBarController::instance;
        spawner = game::SpawnManager::instance;
    }
    bool Ready() const {
        auto s = game::SpawnManager::instance;
        return game::UIGame::instance && game::ItemBarController::instance && s && s->loadFinished() &&
               !s->spawnedItemList.empty();
    }
    bool up() const { return screen && bar && spawner; }
    // The bar to a random row, tweened, as a find does.
    void Scroll(std::mt19937& random) {
        if (!bar->scroller || bar->_data.empty()) return;
        int row = int(random() % bar->_data.size());
        bar->scroller->JumpToDataIndex(row, 0.5f, 0.5f, false, bar->scrollerTweenTime,
                                       bar->scrollerTweenType);
    }
    void KeepCompassRunning() {
        if (screen->itemCompass && !screen->itemCompass->isFinding) screen->itemCompass->Use();
    }
    void SetLevelScreen(bool on) {
        for (const engine::Ref<engine::GameObject>& go :
             {engine::Ref<engine::GameObject>(screen->UICanvas ? &screen->UICanvas->gameObject() : nullptr),
              engine::Ref<engine::GameObject>(&screen->gameObject()),
              engine::Ref<engine::GameObject>(&bar->gameObject())})
            if (go) go->SetActive(on);
    }
};

struct FrameFigures {
    std::vector<double> seconds;
    double Median() {
        std::sort(seconds.begin(), seconds.end());
        return seconds.empty() ? 0 : seconds[seconds.size() / 2];
    }
    double Worst() const { return seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()); }
};

// Each round: kFrames frames with the screen on (timed), then as many with it off.
void BM_LevelScreenFrame(benchmark::State& state) {
    Content content;
    FrameFigures on, off;
    std::mt19937 random(3);
    long compassFrames = 0;
    for (auto _ : state) {
        Game game(content, kLargeEpisode);
        if (!game.up()) {
            state.SkipWithError("the level scene did not come up");
            break;
        }
        double timed = 0;
        for (int f = 0; f < kFrames; ++f) {
            if (f % kScrollEvery == 0) game.Scroll(random);
            game.KeepCompassRunning();
            auto t0 = Clock::now();
            game.host->Step();
            double s = Seconds(t0, Clock::now());
            compassFrames += game.screen->itemCompass && game.screen->itemCompass->isFinding;
            on.seconds.push_back(s);
            timed += s;
        }
        game.SetLevelScreen(false);
        game.host->Step();
        for (int f = 0; f < kFrames; ++f) {
            auto t0 = Clock::now();
            game.host->Step();
            off.seconds.push_back(Seconds(t0, Clock::now()));
        }
        state.SetIterationTime(timed / kFrames);
        state.counters["rows"] = double(game.bar->_data.size());
        state.counters["errors"] = double(game.log->Count(engine::LogLevel::Error));
    }
    const double onMedian = on.Median(), offMedian = off.Median();
    state.counters["on_median_ms"] = onMedian * 1e3;
    state.counters["on_worst_ms"] = on.Worst() * 1e3;
    state.counters["off_median_ms"] = offMedian * 1e3;
    state.counters["off_worst_ms"] = off.Worst() * 1e3;
    state.counters["compass_share"] =
        on.seconds.empty() ? 0 : double(compassFrames) / double(on.seconds.size());
    state.counters["median_ratio"] = offMedian > 0 ? onMedian / offMedian : 0;
}
BENCHMARK(BM_LevelScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// One find: select and deselect of a shown object through the whole road (spawner, find step, bar
// refresh, scroll, win test). The frames between taps are not timed.
void BM_TapDeselectChain(benchmark::State& state) {
    Content content;
    Game game(content, int(state.range(0)));
    if (!game.up()) {
        state.SkipWithError("the level scene did not come up");
        return;
    }
    int taps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int f = 0; f < kBootCap && game.spawner->spawnedItemList.empty(); ++f) game.host->Step();
        if (game.spawner->spawnedItemList.empty()) {
            state.SkipWithError("nothing left to tap");
            break;
        }
        auto* selectable = game.spawner->spawnedItemList.front()->GetComponent<engine::TouchSelectable>();
        selectable->SelectSelf();
        state.ResumeTiming();
        selectable->DeselectSelf();
        state.PauseTiming();
        ++taps;
        for (int f = 0; f < 30; ++f) game.host->Step();  // the flight lands and the object goes
        state.ResumeTiming();
    }
    state.counters["rows"] = double(game.bar->_data.size());
    state.counters["taps"] = taps;
}
BENCHMARK(BM_TapDeselectChain)->Arg(kLargeEpisode)->Arg(kSmallEpisode)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
