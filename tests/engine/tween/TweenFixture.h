#pragma once
// A runtime on a fake clock, stepped 1/60 s a frame, with a log of callback events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

namespace engine_tests {

class TweenFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;  // seconds

    TweenFixture() {
        engine::Random::InitState(7);
        engine::Log::AddSink(log);
    }
    ~TweenFixture() override { engine::Log::RemoveSink(log); }

    // One frame after `seconds` of real time (the runtime caps it at 1/3 s).
    void Frame(double seconds = kFrame) {
        clock.Advance(seconds);
        runtime.Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Whole frames of 1/60 s covering seconds.
    void RunFor(double seconds) { Frames(int(std::lround(seconds / kFrame))); }

    engine::Transform& NewObject(const std::string& name = "Target", engine::Vec3 position = {}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetLocalPosition(position);
        return go->transform();
    }

    // Appends name to events when called.
    std::function<void()> Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }

    std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
    engine::FakeClock clock;
    engine::Runtime runtime{clock};
    std::vector<std::string> events;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine_tests
