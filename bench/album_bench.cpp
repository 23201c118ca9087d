// A frame of the album with 2,000 found objects while it scrolls, beside the same frame standing still,
// both in the same run: the headless host's whole frame (recycling the rows, drawing them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/AppHost.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "menu/ItemCollectionScroller.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Measures whole frames of a headless host that shows the album screen, once with the scroll
// position moving and once at rest. Both benchmarks build their own Album, whose constructor opens
// the host, fills the collection, loads the screen and runs a few frames before timing starts. A
// set-up that breaks off leaves the album reference null, so each benchmark checks the list and
// the item count first and skips with an error.
constexpr int kFound = 2000;

struct Album {
    // Declared ahead of the host, so the folder the host uses as its data directory is destroyed
    // after it.
    engine_tests::TempFolder data;
    engine_tests::LogCapture log;
    std::unique_ptr<engine::AppHost> host;
    engine::Ref<game::ItemCollectionScroller> album;

    Album() {
        engine::HostOptions options;
        options.title = "album_bench";
        options.headless = true;
        options.dataDir = data.path();
        options.contentDir = HO_CONTENT_DIR;
        options.consoleLevel = engine::LogLevel::Warning;
        options.handleSignals = false;
        host = std::make_unique<engine::AppHost>(options);
        if (!host->Open()) return;
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        // DataManager::instance is read a few lines below, so this component has to exist before
        // the collection is filled.
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        // Every object picture the game has, over and over: each cell shows a picture.
        std::vector<std::string> pictures;
        for (const auto& e : fs::directory_iterator(fs::path(HO_CONTENT_DIR) / "ImgItem/ImgItemMap"))
            if (e.path().extension() == ".png") pictures.push_back(e.path().stem().string());
        auto& found = game::DataManager::instance->gameData->itemCollection;
        // The index wraps round the picture list: with 300 pictures, item 650 takes picture 50.
        // With no pictures the loop adds nothing, and the count check in the benchmarks then
        // fails.
        for (int i = 0; i < kFound && !pictures.empty(); ++i)
            found.push_back(pictures[size_t(i) % pictures.size()]);
        engine::GameObject* canvas = engine::Runtime::Current().Attach(
            engine::GameObject::CreateDetached("Canvas", std::make_unique<engine::RectTransform>()), nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* screen = engine::Instantiate(
            engine::Resources::Load<engine::Template>("Menu/AlbumScreen"), &canvas->transform());
        if (screen)
            album = engine::Ref<game::ItemCollectionScroller>(
                screen->GetComponent<game::ItemCollectionScroller>());
        for (int i = 0; i < 5; ++i) host->Step();  // built, shown, every picture decoded once
    }
    ~Album() {
        // Members are destroyed only after this body ends, so the host is reset by hand to be gone
        // before the resources are unloaded.
        host.reset();
        engine::Resources::UnloadAll();
    }
    engine::RecyclingList* list() const { return album ? album->_recyclableScrollRect.get() : nullptr; }
};

void BM_AlbumFrameScrolling(benchmark::State& state) {
    Album a;
    engine::RecyclingList* list = a.list();
    if (!list || a.album->GetItemCount() != kFound) return state.SkipWithError("the album did not build");
    // The furthest position at which the view still lies within the data.
    const float end = list->dataLength() - list->viewLength();
    float position = 0;
    for (auto _ : state) {
        position += 37;  // about 2,200 canvas units a second at 60 frames a second
        // Starts again from the top once past the end, so the run can last for any number of
        // iterations; that one frame jumps the whole length instead of 37 units.
        if (position > end) position = 0;
        list->SetScrollPosition(position);
        a.host->Step();
    }
    state.counters["cells"] = a.album->GetItemCount();
    state.counters["row_views_made"] = list->createdCount();
}

void BM_AlbumFrameStill(benchmark::State& state) {
    Album a;
    engine::RecyclingList* list = a.list();
    if (!list || a.album->GetItemCount() != kFound) return state.SkipWithError("the album did not build");
    for (auto _ : state) a.host->Step();
    state.counters["cells"] = a.album->GetItemCount();
    state.counters["row_views_made"] = list->createdCount();
}

BENCHMARK(BM_AlbumFrameScrolling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlbumFrameStill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
