// Data layer costs beside raw baselines measured in the same run:
//   instantiating a 1,000-object template  vs  parsing the same file as JSON;
//   saving a 200 KB record                 vs  writing and fsyncing the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "Timing.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Json.h"
#include "engine/data/SaveStore.h"
#include "engine/data/Template.h"
#include "engine/runtime/Runtime.h"
#include "support/TempFolder.h"

namespace {

// A component with the usual mix of fields, one of them a reference by path.
class BenchItem : public engine::Component {
public:
    float speed = 1;
    int points = 0;
    std::string label;
    engine::Vec3 home;
    engine::Ref<engine::GameObject> neighbour;
    // The names here are the keys that ThousandObjects writes for each component; the two lists
    // have to stay in step for the benchmark to fill every field.
    void Fields(engine::Fields& f) override {
        f("speed", speed);
        f("points", points);
        f("label", label);
        f("home", home);
        f("neighbour", neighbour);
    }
};

using bench::Clock;
using bench::Seconds;

// A root, 27 groups of 36 items: 1,000 objects.
engine::OrderedJson ThousandObjects() {
    using engine::OrderedJson;
    OrderedJson groups = OrderedJson::array();
    for (int g = 0; g < 27; ++g) {
        OrderedJson items = OrderedJson::array();
        for (int i = 0; i < 36; ++i) {
            // The items of a group form a ring: Group3/Item34 names Group3/Item35, and Item35
            // wraps round to Group3/Item0. Every path therefore names an item that exists in the
            // same board.
            std::string neighbour = "Group" + std::to_string(g) + "/Item" + std::to_string((i + 1) % 36);
            // In these nested braces a list made up only of pairs that start with a string becomes
            // a JSON object, and other lists become arrays. The extra pair of braces around the
            // component makes an array with one object in it.
            items.push_back({{"name", "Item" + std::to_string(i)},
                             {"transform", {{"localPosition", {i * 0.5, g * 0.5, 0}}}},
                             {"components",
                              {{{"type", "BenchItem"},
                                {"speed", 1.5},
                                {"points", i * 10},
                                {"label", "item " + std::to_string(i)},
                                {"home", {i, g, 0}},
                                {"neighbour", neighbour}}}}});
        }
        groups.push_back({{"name", "Group" + std::to_string(g)}, {"children", std::move(items)}});
    }
    return {{"name", "Board"}, {"children", std::move(groups)}};
}

void BM_InstantiateThousandObjects(benchmark::State& state) {
    std::string text = engine::Json::Dump(ThousandObjects(), 1);
    // The template is parsed once, before the loop, so the timed part is instantiation alone and
    // the JSON parse is measured separately as the baseline.
    engine::Template tpl(engine::Json::Parse(text, "Board.json").value, "Board.json");
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    double baseline = 0, timed = 0;
    size_t objects = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        engine::GameObject* board = engine::Instantiate(tpl);
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(board);
        auto t2 = Clock::now();
        auto parsed = engine::Json::Parse(text, "Board.json");
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(parsed);
        state.SetIterationTime(Seconds(t0, t1));
        timed += Seconds(t0, t1);
        baseline += Seconds(t2, t3);
        // Counts one Transform per object, so the counter should read 1 + 27 + 27 * 36 = 1000. It
        // runs after both timed stretches.
        objects = board->GetComponentsInChildren<engine::Transform>(true).size();
        // Each round removes its board and runs a frame before the next one, so boards don't pile
        // up in the runtime and slow later rounds.
        engine::Destroy(board);
        clock.Advance(1.0 / 60);
        runtime.Frame();
    }
    double iterations = double(state.iterations());
    state.counters["objects"] = double(objects);
    state.counters["parse_ms"] = baseline / iterations * 1e3;
    state.counters["ratio_to_parse"] = timed / baseline;
}

void BM_SaveTwoHundredKilobytes(benchmark::State& state) {
    using engine::OrderedJson;
    OrderedJson record = OrderedJson::array();
    // Ids run from item_100000 to item_103099, all of the same length, so the entries differ in
    // size only through their numbers and flags.
    for (int i = 0; i < 3100; ++i)
        record.push_back({{"id", "item_" + std::to_string(100000 + i)},
                          {"count", i},
                          {"found", i % 3 == 0},
                          {"pos", {i * 0.25, i * 0.5}}});
    engine_tests::TempFolder dir;
    engine::SaveStore store(dir / "save.json");
    // An untimed first save, so every timed one finds the record already in the store.
    store.Save("progress", record);
    // The baseline's bytes are prepared before the loop, so its time holds no serialisation, while
    // the timed side is the whole Save call.
    std::string bytes = engine::Json::Dump(OrderedJson{{"progress", record}});
    std::string raw = dir / "raw.json";
    double baseline = 0, timed = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        bool ok = store.Save("progress", record);
        auto t1 = Clock::now();
        // O_TRUNC empties the file each round, so the raw side writes the full length from the
        // start every time.
        int fd = ::open(raw.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        ::fsync(fd);
        ::close(fd);
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(written);
        state.SetIterationTime(Seconds(t0, t1));
        timed += Seconds(t0, t1);
        // t1 ends the save and starts the raw write, so opening and closing the raw file count as
        // part of the baseline.
        baseline += Seconds(t1, t2);
    }
    double iterations = double(state.iterations());
    state.counters["record_kb"] = double(bytes.size()) / 1024;
    state.counters["raw_write_ms"] = baseline / iterations * 1e3;
    state.counters["ratio_to_raw"] = timed / baseline;
}

}  // namespace

// The template refers to its component by the type string BenchItem, so the class has to be
// registered under that name before main runs the benchmarks.
ENGINE_COMPONENT(BenchItem)

BENCHMARK(BM_InstantiateThousandObjects)->UseManualTime()->Unit(benchmark::kMillisecond);
// With manual time the report uses the values given to SetIterationTime, so the raw write in each
// round doesn't show up in the save's figure.
BENCHMARK(BM_SaveTwoHundredKilobytes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
