// What a player feels of the interface: the cost of a tap (every element under a point, front to back,
// through masks and groups) beside a bare loop over the same screen boxes, and a frame of a long list
// while it scrolls beside the same frame while it stands still.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

constexpr int kButtons = 400;  // a 20 x 20 grid of buttons inside a masked panel
constexpr int kCells = 10000;
constexpr double kFrame = 1.0 / 60;

GameObject* MakeRect(const std::string& name, Transform* parent, Vec2 size) {
    GameObject* go = Runtime::Current().Attach(
        GameObject::CreateDetached(name, std::make_unique<RectTransform>()), parent);
    static_cast<RectTransform&>(go->transform()).SetSizeDelta(size);
    return go;
}

struct Screen {
    FakeClock clock;
    Runtime runtime{clock};
    UiSystem& ui = runtime.Service<UiSystem>();
    Canvas* canvas = nullptr;

    Screen() {
        ui.viewSource = [] { return View{{0, 0}, 5, 540, 960}; };
        canvas = MakeRect("Canvas", nullptr, {100, 100})->AddComponent<Canvas>();
    }
    void Frame() {
        clock.Advance(kFrame);
        runtime.Frame();
    }
};

struct Grid : Screen {
    std::vector<Bounds> boxes;  // the buttons' screen boxes, for the bare loop
    Grid() {
        GameObject* panel = MakeRect("Panel", &canvas->transform(), {1000, 1000});
        panel->AddComponent<Image>();
        panel->AddComponent<RectMask>();
        auto* grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {45, 45};
        grid->spacing = {5, 5};
        for (int i = 0; i < kButtons; ++i) {
            GameObject* b = MakeRect("Button", &panel->transform(), {45, 45});
            b->AddComponent<Image>();
            b->AddComponent<Button>();
        }
        Frame();
        for (auto& child : panel->children()) {
            Bounds box = Bounds::Empty();
            for (Vec3 c : static_cast<RectTransform&>(child->transform()).GetWorldCorners())
                box.Encapsulate(ui.WorldToScreen(c));
            boxes.push_back(box);
        }
    }
};

Vec2 TapPoint(int64_t i) {
    return {float(40 + (i * 37) % 460), float(250 + (i * 53) % 460)};
}

void BM_TapOnInterface(benchmark::State& state) {
    Grid g;
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(g.ui.RaycastAll(TapPoint(i++)));
    state.SetItemsProcessed(state.iterations());
}

// The bare minimum a tap needs: every box tested, the hits gathered front-most first.
void BM_TapBaselineBoxes(benchmark::State& state) {
    Grid g;
    std::vector<int> hits;
    int64_t i = 0;
    for (auto _ : state) {
        Vec2 p = TapPoint(i++);
        hits.clear();
        for (int k = int(g.boxes.size()); k-- > 0;)
            if (g.boxes[size_t(k)].Contains(p)) hits.push_back(k);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations());
}

struct Numbers : Component, RecyclingListSource {
    int CellCount() override { return kCells; }
    float CellSize(int i) override { return 80.0f + float(i % 5) * 10; }
    void ShowCell(RecyclingCell&, int) override {}
};

struct LongList : Screen {
    RecyclingList* list = nullptr;
    LongList() {
        GameObject* view = MakeRect("List", &canvas->transform(), {1000, 1600});
        view->AddComponent<Image>();
        view->AddComponent<RectMask>();
        view->AddComponent<ScrollArea>();
        list = view->AddComponent<RecyclingList>();
        list->lookAhead = 200;
        list->cellFactory = [] {
            auto cell = GameObject::CreateDetached("Cell", std::make_unique<RectTransform>());
            cell->AddComponent<Image>();
            return cell;
        };
        list->SetSource(GameObject::Create("Data")->AddComponent<Numbers>());
        Frame();
    }
};

void BM_ListFrameScrolling(benchmark::State& state) {
    LongList l;
    float position = 0;
    for (auto _ : state) {
        position += 37;  // about 2200 canvas units a second
        if (position > 500000) position = 0;
        l.list->SetScrollPosition(position);
        l.Frame();
    }
    state.counters["views_made"] = double(l.list->createdCount());
}

void BM_ListFrameStill(benchmark::State& state) {
    LongList l;
    for (auto _ : state) l.Frame();
    state.counters["views_made"] = double(l.list->createdCount());
}

BENCHMARK(BM_TapOnInterface);
BENCHMARK(BM_TapBaselineBoxes);
BENCHMARK(BM_ListFrameScrolling);
BENCHMARK(BM_ListFrameStill);

}  // namespace

BENCHMARK_MAIN();
