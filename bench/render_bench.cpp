// Drawing sprites through the engine beside raw SDL drawing of the same rectangles, and a point test
// against colliders beside a plain loop over their boxes. Headless: SDL's software renderer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

// orthographicSize is half the view height, so 960 / (2 * 4.8) gives 100 pixels per unit and the
// 540 pixel width spans 5.4 units.
constexpr int kWidth = 540, kHeight = 960;  // pixels
constexpr float kOrtho = 4.8f;              // 100 pixels per unit
constexpr int kTextures = 4;
constexpr int kSpriteSize = 32;  // pixels

// Paints one small test picture. Its colours depend on i, so the four textures differ, and the
// byte values fit without wrapping while i stays at 4 or below.
std::shared_ptr<Texture> Picture(int i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            // The pitch is the length of a row in bytes and may be more than width * 4, so rows
            // are stepped by it.
            Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            // A two pixel border at alpha 128 makes blending do real work; the inside is opaque.
            bool edge = x < 2 || y < 2 || x >= kSpriteSize - 2 || y >= kSpriteSize - 2;
            p[0] = Uint8(60 * i), p[1] = Uint8(255 - 50 * i), p[2] = Uint8(x * 8), p[3] = edge ? 128 : 255;
        }
    auto t = Texture::FromSurface(s, "bench" + std::to_string(i));
    SDL_FreeSurface(s);
    return t;
}

struct Placement {
    Vec2 world;
    int texture;
    int order;
};

// The fixed seed gives the same list for the same n on every call, which lets the engine and raw
// SDL benchmarks draw identical scenes.
std::vector<Placement> Placements(int n) {
    std::mt19937 rng(7);
    // Centres stay inside the view's half extents of 2.7 by 4.8 units. A 32 pixel sprite reaches
    // 0.16 further, so one at x = 2.6 ends at 2.76 and is cut by 6 pixels.
    std::uniform_real_distribution<float> x(-2.6f, 2.6f), y(-4.7f, 4.7f);
    std::vector<Placement> out;
    for (int i = 0; i < n; ++i) out.push_back({{x(rng), y(rng)}, int(rng() % kTextures), int(rng() % 3)});
    return out;
}

// Member order matters here. The runtime takes the clock, so the clock comes first; destruction
// runs in reverse, so the runtime goes before the clock and before the sprites its renderers point
// to.
struct SpriteScene {
    std::vector<std::unique_ptr<Sprite>> sprites;  // made in code: the scene owns them
    FakeClock clock;
    Runtime rt{clock};
    explicit SpriteScene(int n) {
        rt.Service<Display>().width = kWidth;
        rt.Service<Display>().height = kHeight;
        rt.Service<RenderSystem>();
        GameObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = kOrtho;
        for (int i = 0; i < kTextures; ++i) sprites.push_back(Sprite::Create(Picture(i)));
        for (const Placement& p : Placements(n)) {
            GameObject* go = GameObject::Create("s");
            go->transform().SetLocalPosition(p.world);
            auto* r = go->AddComponent<SpriteRenderer>();
            // A raw pointer into the vector's unique_ptr. Growing the vector would not move the
            // sprite, but removing the entry would leave renderers dangling.
            r->sprite = sprites[size_t(p.texture)].get();
            r->sortingOrder = p.order;
        }
    }
};

// Building the scene stays outside the timed loop. Each iteration is one whole frame, 1/60 second
// after the last on the fake clock.
void BM_EngineSprites(benchmark::State& state) {
    SpriteScene scene(int(state.range(0)));
    for (auto _ : state) {
        scene.clock.Advance(1.0 / 60);
        scene.rt.Frame();
    }
    state.counters["draw_calls"] = scene.rt.Service<RenderSystem>().stats().batches;
}
BENCHMARK(BM_EngineSprites)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same rectangles, in the same back-to-front order, straight through SDL on the same kind of target.
void BM_RawSdlSprites(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        auto pic = Picture(i);
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSpriteSize, kSpriteSize);
        // SDL copies the pixels into its texture, so the picture may be dropped at the end of this
        // pass.
        SDL_UpdateTexture(t, nullptr, pic->pixels().pixels, pic->pixels().pitch);
        // A texture made with SDL_CreateTexture does not blend by default; without this the half
        // transparent border would be written as if opaque.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    auto placements = Placements(int(state.range(0)));
    // The stable sort keeps sprites of equal order in the sequence they were placed.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement& a, const Placement& b) { return a.order < b.order; });
    const float ppu = float(kHeight) / (2 * kOrtho);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 48, 76, 120, 255);
        SDL_RenderClear(r);
        for (const Placement& p : placements) {
            // Turns a world centre into a top left corner in pixels, with y flipped because SDL
            // counts downwards. World (1, 2) gives x = 100 + 270 - 16 = 354 and y = 480 - 200 - 16
            // = 264.
            SDL_FRect dst{p.world.x * ppu + kWidth / 2.0f - kSpriteSize / 2.0f,
                          kHeight / 2.0f - p.world.y * ppu - kSpriteSize / 2.0f, float(kSpriteSize),
                          float(kSpriteSize)};
            SDL_RenderCopyF(r, textures[size_t(p.texture)], nullptr, &dst);
        }
        // SDL may queue draw commands; flushing makes the rasterizing happen inside the timed
        // iteration.
        SDL_RenderFlush(r);
    }
    // Textures belong to the renderer, and the renderer draws into the surface, so they are
    // released in that order.
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_RawSdlSprites)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The engine's own share of a frame: finding, sorting and listing the sprites, without rasterizing.
void BM_EngineDrawListOnly(benchmark::State& state) {
    SpriteScene scene(int(state.range(0)));
    RenderOrder order;
    // Kept outside the loop so that later iterations can reuse the memory already grown.
    std::vector<Drawable*> drawn;
    DrawList list;
    // Taken once, because nothing moves the camera during the loop.
    View view = Camera::main()->view();
    for (auto _ : state) {
        list.Begin(view);
        order.Collect(scene.rt, drawn);
        for (Drawable* d : drawn) d->Submit(list);
        benchmark::DoNotOptimize(list.stats().quads);
    }
}
BENCHMARK(BM_EngineDrawListOnly)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// One fixed seed places the boxes and then the probes, so both point benchmarks see the same
// layout and ask about the same points.
struct ColliderScene {
    FakeClock clock;
    Runtime rt{clock};
    std::vector<Bounds> boxes;
    std::vector<Vec2> probes;
    ColliderScene() {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> x(-20, 20), y(-20, 20);
        for (int i = 0; i < 1000; ++i) {
            GameObject* go = GameObject::Create("c");
            go->layer = i % 4;
            go->transform().SetLocalPosition({x(rng), y(rng), 0});
            go->AddComponent<BoxCollider2D>()->size = {1.5f, 1.0f};
            // Read after position and size are set, since the stored box is a snapshot that the
            // plain loop tests later.
            boxes.push_back(go->GetComponent<BoxCollider2D>()->bounds());
        }
        // The count must stay a power of two that matches the & 255 in the loops: probe 255 is
        // followed by 256 & 255 = 0.
        for (int i = 0; i < 256; ++i) probes.push_back({x(rng), y(rng)});
    }
};

void BM_Physics2DOverlapPoint(benchmark::State& state) {
    ColliderScene scene;
    size_t i = 0, hits = 0;
    for (auto _ : state) hits += Physics2D::OverlapPoint(scene.probes[i++ & 255]) != nullptr;
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Physics2DOverlapPoint)->Unit(benchmark::kMicrosecond);

// The floor: a loop over the same 1,000 world boxes, precomputed, finding every hit as the query must.
void BM_PlainBoxLoop(benchmark::State& state) {
    ColliderScene scene;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        Vec2 p = scene.probes[i++ & 255];
        // Contains adds 0 or 1, and there is no early exit, so each probe costs all 1,000 tests.
        for (const Bounds& b : scene.boxes) hits += b.Contains(p);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_PlainBoxLoop)->Unit(benchmark::kMicrosecond);

// Prints each engine figure beside its baseline from the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With --benchmark_repetitions the median stands for the name; else the single run.
        for (const Run& r : runs) {
            // Builds the key that Ratios looks up: the function name plus its argument, as in
            // BM_EngineSprites/1000, or the bare name when there is none.
            std::string name =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration)
                times_[name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Ratios() const {
        const std::pair<std::string, std::string> pairs[] = {
            {"BM_EngineSprites/1000", "BM_RawSdlSprites/1000"},
            {"BM_EngineSprites/5000", "BM_RawSdlSprites/5000"},
            {"BM_EngineDrawListOnly/1000", "BM_RawSdlSprites/1000"},
            {"BM_EngineDrawListOnly/5000", "BM_RawSdlSprites/5000"},
            {"BM_Physics2DOverlapPoint", "BM_PlainBoxLoop"},
        };
        for (auto& [mine, base] : pairs) {
            auto a = times_.find(mine), b = times_.find(base);
            // A benchmark left out by a filter has no entry, so its pair prints nothing; the last
            // test avoids dividing by zero. Both sides of a pair are registered with the same time
            // unit, so the ratio needs no conversion.
            if (a != times_.end() && b != times_.end() && b->second > 0)
                std::printf("%-28s %10.3f  vs %-22s %10.3f  ratio %.2f\n", mine.c_str(), a->second,
                            base.c_str(), b->second, a->second / b->second);
        }
    }

private:
    double Time(const std::string& name) const {
        if (auto m = medians_.find(name); m != medians_.end()) return m->second;
        auto t = times_.find(name);
        return t == times_.end() ? 0 : t->second;
    }
    std::map<std::string, double> times_, medians_;
};

}  // namespace

// Written out instead of BENCHMARK_MAIN because the custom reporter must be passed in, and its
// ratios can be printed only after the runs have filled it.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratios();
    benchmark::Shutdown();
    return 0;
}
