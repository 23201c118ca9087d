// A 4096 x 4096 picture through a bundle (worker decode, hand-over, sprite and template load) beside
// IMG_Load of the same file in the same run. Also the longest frame while it decodes: what a player feels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Timing.h"
#include "engine/data/AssetBundle.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"
#include "support/TempFolder.h"

namespace {

using bench::Clock;
using bench::Seconds;

// content/StreamingAssets/big/{Big.png, Big.json}: a 4096 x 4096 picture with some texture to compress.
void MakeContent(const std::filesystem::path& root) {
    // Creates the parent folders too, so both files below can be written into an empty root.
    std::filesystem::create_directories(root / "StreamingAssets/big");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found through the pitch, the surface's own row length in bytes, which may be
        // more than width times 4.
        auto* row = static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = row + size_t(x) * 4;
            // Each channel keeps the low 8 bits of its formula. At x = 100, y = 50 the bytes are
            // 86, 94 (350 - 256) and 78 (5000 >> 6), with full alpha.
            p[0] = Uint8(x ^ y), p[1] = Uint8(x * 3 + y), p[2] = Uint8((x * y) >> 6), p[3] = 255;
        }
    }
    IMG_SavePNG(s, (root / "StreamingAssets/big/Big.png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(root / "StreamingAssets/big/Big.json")
        << R"({"name": "Big", "components": [{"type": "SpriteRenderer", "sprite": "StreamingAssets/big/Big"}]})";
}

void BM_BundleDecodeBigPicture(benchmark::State& state) {
    engine_tests::TempFolder folder;
    std::filesystem::path root = folder.path();
    MakeContent(root);
    std::string file = (root / "StreamingAssets/big/Big.png").string();
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    engine::Resources::SetRoot(root.string());
    double baseline = 0, timed = 0, longestFrame = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // The request is polled by running frames. These count towards the round's time but not
        // towards the longest frame, which is taken only in the loop below.
        auto open = engine::AssetBundle::LoadFromFileAsync("StreamingAssets/big");
        while (!open->isDone()) runtime.Frame();
        auto request = open->assetBundle->LoadAssetAsync("Big");
        while (!request->isDone()) {
            auto f0 = Clock::now();
            clock.Advance(1.0 / 60);
            runtime.Frame();
            // A maximum over all rounds, not an average like the other times.
            longestFrame = std::max(longestFrame, Seconds(f0, Clock::now()));
        }
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(request->asset.get());
        // Falls between t1 and t2, so unloading is charged to neither side.
        open->assetBundle->Unload(true);  // the next round decodes again
        auto t2 = Clock::now();
        SDL_Surface* raw = IMG_Load(file.c_str());
        // The conversion is part of the baseline, so it ends with RGBA32 pixels whatever format
        // IMG_Load returned.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        auto t3 = Clock::now();
        benchmark::DoNotOptimize(rgba);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(raw);
        state.SetIterationTime(Seconds(t0, t1));
        timed += Seconds(t0, t1);
        baseline += Seconds(t2, t3);
    }
    double iterations = double(state.iterations());
    state.counters["img_load_ms"] = baseline / iterations * 1e3;
    // A ratio of the two sums, so longer rounds weigh more than they would in a mean of per-round
    // ratios.
    state.counters["ratio_to_img_load"] = timed / baseline;
    state.counters["longest_frame_ms"] = longestFrame * 1e3;
    // The runtime is a local and would otherwise still be running when the resources are unloaded.
    runtime.Shutdown();
    engine::Resources::UnloadAll();
}

}  // namespace

BENCHMARK(BM_BundleDecodeBigPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
