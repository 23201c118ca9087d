// The cost of one button sound: a one-shot at a random pitch near 1 through the effect player, beside
// starting and halting the same chunk on the mixer directly. Runs on SDL's dummy audio driver.
#include <SDL2/SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/runtime/Runtime.h"

namespace {

const char* kClipPath = "/tmp/audio_bench_button.wav";

void WriteWav(const std::string& path, double seconds, int rate) {
    auto frames = uint32_t(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(i * 2 * std::numbers::pi * 880 / rate))));
}

struct Rig {
    engine::FakeClock clock;
    std::unique_ptr<engine::Runtime> runtime;
    engine::Ref<engine::AudioClip> clip;
    Rig() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteWav(kClipPath, 0.3, 44100);
        runtime = std::make_unique<engine::Runtime>(clock);
        runtime->Service<engine::AudioDevice>().Open(engine::AudioDevice::Backend::Mixer);
        clip = runtime->Service<engine::AudioDevice>().LoadClip(kClipPath);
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
        std::string path = "/tmp/audio_bench_fresh_" + std::to_string(n++) + ".wav";
        WriteWav(path, 0.3, 44100);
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
    TheRig();
    for (auto _ : state) {
        Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromFile(kClipPath, "rb"), 1);
        benchmark::DoNotOptimize(c);
        Mix_FreeChunk(c);
    }
}
BENCHMARK(BM_BaselineDecodeClip);

}  // namespace

BENCHMARK_MAIN();
