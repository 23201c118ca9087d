// The cost of one button sound: a one-shot at a random pitch near 1 through the effect player, beside
// starting and halting the same chunk on the mixer directly. Runs on SDL's dummy audio driver.
#include <SDL2/SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/runtime/Runtime.h"
#include "support/TempFolder.h"
#include "support/Wav.h"

namespace {

struct Rig {
    engine_tests::TempFolder dir;
    std::string clipPath = dir / "button.wav";
    engine::FakeClock clock;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Ref<engine::AudioClip> clip;
    Rig() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine_tests::WriteWav(clipPath, 0.3, 44100, 880);
        runtime = std::make_unique<engine::Runtime>(clock);
        runtime->Service<engine::AudioDevice>().Open(engine::AudioDevice::Backend::Mixer);
        clip = runtime->Service<engine::AudioDevice>().LoadClip(clipPath);
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// Pitches 0.95 to 1.05 as the button draws them: eleven cached variants once warmed up.
void BM_ButtonOneShot(benchmark::State& state) {
    Rig& rig = TheRig();
    auto& effects = rig.runtime->Service<engine::AudioDevice>().effects();
    int i = 0;
    for (auto _ : state) {
        effects.SetPitch(0.95f + 0.01f * float(i++ % 11));
        effects.PlayOneShot(rig.clip);
        effects.Stop();
    }
}
BENCHMARK(BM_ButtonOneShot);

void BM_BaselineRawMixerPlay(benchmark::State& state) {
    Rig& rig = TheRig();
    Mix_Chunk* chunk = rig.clip ? rig.clip->ChunkFor(1) : nullptr;
    for (auto _ : state) {
        int channel = Mix_PlayChannel(-1, chunk, 0);
        benchmark::DoNotOptimize(channel);
        Mix_HaltChannel(channel);
    }
}
BENCHMARK(BM_BaselineRawMixerPlay);

// The first play at a new pitch resamples the whole clip (0.3 s, 44.1 kHz stereo).
void BM_FirstPlayAtNewPitch(benchmark::State& state) {
    Rig& rig = TheRig();
    auto& device = rig.runtime->Service<engine::AudioDevice>();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = rig.dir / ("fresh_" + std::to_string(n++) + ".wav");
        engine_tests::WriteWav(path, 0.3, 44100, 880);
        auto fresh = device.LoadClip(path);
        fresh->ChunkFor(1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(fresh->ChunkFor(1.5f));
        state.PauseTiming();
        std::remove(path.c_str());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstPlayAtNewPitch)->Iterations(200);

// Decoding the same clip once: the cost the first play of any clip pays anyway.
void BM_BaselineDecodeClip(benchmark::State& state) {
    const std::string& clipPath = TheRig().clipPath;
    for (auto _ : state) {
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromFile(clipPath.c_str(), "rb"), 1);
        benchmark::DoNotOptimize(c);
        Mix_FreeChunk(c);
    }
}
BENCHMARK(BM_BaselineDecodeClip);

}  // namespace

BENCHMARK_MAIN();
