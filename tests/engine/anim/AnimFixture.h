#pragma once
// A runtime on a fake clock stepped by whole frames, with the log captured.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"

namespace engine {

struct AnimFixture : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60;  // seconds

    FakeClock clock;
    Runtime rt{clock};
    engine_tests::LogCapture log;

    void Step(int frames = 1, double dt = kFrame) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(dt);
            rt.Frame();
        }
    }
    // Frames of 1/60 s until seconds have passed (rounded to whole frames).
    void Run(double seconds) { Step(int(seconds / kFrame + 0.5)); }

    static nlohmann::ordered_json Json(const char* text) { return nlohmann::ordered_json::parse(text); }
};

}  // namespace engine
