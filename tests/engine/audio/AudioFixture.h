#pragma once
// A runtime on a fake clock with SDL's dummy audio driver, a log capture and a folder of test clips.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine_tests {

// A 16-bit mono PCM wave of a 440 Hz tone.
inline void WriteWav(const std::string& path, double seconds, int rate = 8000) {
    auto frames = uint32_t(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint16_t(int16_t(8000 * std::sin(i * 2 * std::numbers::pi * 440 / rate))));
}

class AudioFixture : public testing::Test {
protected:
    AudioFixture() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char pattern[] = "/tmp/audio_test_XXXXXX";
        dir = mkdtemp(pattern);
        engine::Log::AddSink(log);
        runtime = std::make_unique<engine::Runtime>(clock);
    }
    ~AudioFixture() override {
        runtime.reset();
        engine::Log::RemoveSink(log);
        std::filesystem::remove_all(dir);
    }

    engine::AudioDevice& device() { return runtime->Service<engine::AudioDevice>(); }
    std::string Clip(const std::string& name, double seconds) {
        std::string path = dir + "/" + name + ".wav";
        WriteWav(path, seconds);
        return path;
    }
    // Frames of 0.1 s until `seconds` of audio time have passed.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds / 0.1)); i < n; ++i) {
            clock.Advance(0.1);
            runtime->Frame();
        }
    }

    engine::FakeClock clock;
    std::string dir;
    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace engine_tests
