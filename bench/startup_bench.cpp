// Start-up as a player meets it: the whole game process, headless, on a later start (a stored record,
// so the loading screen goes to the menu), from its launch through its first drawn frame to its exit.
// Beside it, in the same run, a program that starts SDL's video, presents one empty frame and exits.
// Both run on SDL's dummy drivers; medians of wall and CPU time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Timing.h"
#include "support/OfflineEndpoints.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::Seconds;

const std::map<std::string, std::string> kDummyDrivers{{"SDL_VIDEODRIVER", "dummy"},
                                                       {"SDL_AUDIODRIVER", "dummy"}};

// CPU seconds (user and system) of the finished children so far.
double ChildrenCpu() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

struct Times {
    double wall = 0, cpu = 0;  // seconds
};

// One run of argv; a failed run fails the benchmark. On a busy machine the wall time also waits for the
// CPU and the disk, so the CPU time is given too.
Times TimeRun(benchmark::State& state, const std::vector<std::string>& argv, const std::string& scratch) {
    const double cpu0 = ChildrenCpu();
    auto t0 = Clock::now();
    engine_tests::ProgramRun run = engine_tests::RunProgram(argv, scratch, kDummyDrivers);
    Times t{Seconds(t0, Clock::now()), ChildrenCpu() - cpu0};
    if (run.exitCode != 0)
        state.SkipWithError(("exit " + std::to_string(run.exitCode) + ": " + run.err).c_str());
    return t;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_GameStartToFirstFrame(benchmark::State& state) {
    engine_tests::TempFolder dir;
    const fs::path data = fs::path(dir.path()) / "data";
    engine_tests::WriteOfflineEndpoints(data);
    std::ofstream(data / "save.json") << R"({"DataSave": {"firstTutInLoading": true}})";
    // One frame: the run ends after the first drawn frame (the quit hooks and the save included).
    const std::vector<std::string> game{
        HO_GAME_EXE,  "--headless",  "--run-seconds", "0",
        "--data-dir", data.string(), "--log",         (fs::path(dir.path()) / "log").string()};
    const std::vector<std::string> baseline{HO_SDL_EMPTY_FRAME_EXE};
    std::vector<double> ours, oursCpu, theirs, theirsCpu;
    for (auto _ : state) {
        Times gameRun = TimeRun(state, game, dir.path());
        state.SetIterationTime(gameRun.wall);
        Times sdlRun = TimeRun(state, baseline, dir.path());
        ours.push_back(gameRun.wall);
        oursCpu.push_back(gameRun.cpu);
        theirs.push_back(sdlRun.wall);
        theirsCpu.push_back(sdlRun.cpu);
    }
    const double gameMs = Median(ours) * 1e3, sdlMs = Median(theirs) * 1e3;
    state.counters["median_ms"] = gameMs;
    state.counters["sdl_empty_frame_ms"] = sdlMs;
    state.counters["ratio_to_sdl"] = sdlMs > 0 ? gameMs / sdlMs : 0;
    state.counters["cpu_ms"] = Median(oursCpu) * 1e3;
    state.counters["sdl_cpu_ms"] = Median(theirsCpu) * 1e3;
}

}  // namespace

BENCHMARK(BM_GameStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);
BENCHMARK_MAIN();
