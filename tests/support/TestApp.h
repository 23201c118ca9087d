#pragma once
// The engine headless on a fake clock for one test: a fresh data folder, captured log lines, content
// from a fixture folder (or the game's, HO_CONTENT_DIR, in the game's tests).
#include <memory>
#include <string>

#include "engine/platform/AppHost.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine_tests {

struct TestAppOptions {
    std::string contentDir;         // empty: mount no content
    int width = 540, height = 960;  // pixels of the headless display
};

// HO_TESTS_DIR + "/" + relative, e.g. Fixture("engine/platform/fixtures/content").
std::string Fixture(const std::string& relative);

class TestApp {
public:
    static constexpr double kFrame = engine::AppHost::kHeadlessStep;  // seconds

    explicit TestApp(TestAppOptions options = {});
    explicit TestApp(const std::string& contentDir) : TestApp(TestAppOptions{contentDir}) {}
    ~TestApp();
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    // Build index 0 of the content, built at once.
    bool LoadFirstScene();
    void RunFrames(int frames);
    // Whole frames of 1/60 s covering the given game seconds (6.5 -> 390 frames).
    void RunFor(double seconds);

    engine::Runtime& runtime() { return host_->runtime(); }
    engine::AppHost& host() { return *host_; }
    engine::FakeClock& clock() { return *host_->fakeClock(); }
    engine::CaptureLogSink& log() { return *log_; }
    const std::string& dataDir() const { return dataDir_.path(); }

    // The first object (inactive ones too) named name, in loaded scenes then the persistent set;
    // with '/', a path from a root object: "Canvas/Panel/BtnClose".
    engine::Ref<engine::GameObject> Find(const std::string& nameOrPath);
    template <class T>
    engine::Ref<T> FindComponent(const std::string& nameOrPath) {
        auto go = Find(nameOrPath);
        return go ? engine::Ref<T>(go->GetComponent<T>()) : engine::Ref<T>();
    }

private:
    // Declared in this order so the host shuts down (and may still log and save) before the others go.
    TempFolder dataDir_;
    LogCapture log_;
    std::unique_ptr<engine::AppHost> host_;
};

}  // namespace engine_tests
