#pragma once
// A runtime on a fake clock with SDL's dummy audio driver, a log capture and a folder of test clips.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/Wav.h"

namespace engine_tests {

class AudioFixture : public testing::Test {
protected:
    AudioFixture() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        runtime = std::make_unique<engine::Runtime>(clock);
    }
    ~AudioFixture() override { runtime.reset(); }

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

    TempFolder folder;
    std::string dir = folder.path();
    LogCapture log;
    engine::FakeClock clock;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace engine_tests
