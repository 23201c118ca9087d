#pragma once
// The engine headless on a fake clock for one test: a fresh data folder, captured log lines, content
// from a fixture folder (or the game's, HO_CONTENT_DIR, in the game's tests), and the kit: taps, clicks
// and screenshots through the same paths a player's touches and the host's pictures take.
#include <memory>
#include <string>

#include "engine/platform/AppHost.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine_tests {

struct TestAppOptions {
    std::string contentDir;         // empty: mount no content
    int width = 540, height = 960;  // pixels of the headless display
    // The privacy question counts as answered in the data folder, so a first start's consent form
    // does not cover the screen; the consent tests turn this off.
    bool consentAnswered = true;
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

    // The kit. Pointer events go in as SDL events that the host pumps at the next frame's platform
    // phase, as a player's do. Pointer 0 is the mouse (whole pixels); pointer n > 0 is touch finger n
    // (the input layer numbers touches 1, 2, ... in the order they go down: put them down in order).

    // Queues a press or a release at a screen point (pixels, y down) for the next frame; runs no frame.
    void Press(engine::Vec2 screen, int pointer = 0);
    void Release(engine::Vec2 screen, int pointer = 0);
    // A press, a frame, a release, a frame: the touch layer sees the finger go down and lift.
    void Tap(engine::Vec2 screen, int pointer = 0);
    // The same at the target's screen point.
    void Tap(const engine::GameObject& target, int pointer = 0);
    // Where a tap on the target lands: an interface element's rect centre, else the object's position,
    // through the main camera. Fails the test when there is no camera to place it.
    engine::Vec2 ScreenPoint(const engine::GameObject& target);

    // Presses and releases the mouse over the centre of the button at path, a frame each. The path's first
    // name may be any object, not only a root, and a template's copy answers to the template's name
    // ("PopupShop/Panel/BtnBuy" finds PopupShop(Clone)/Panel/BtnBuy). Fails the test, saying why, and
    // returns false when no such button is shown and interactable, another element takes the press, or
    // no click comes of it.
    bool Click(const std::string& path);

    // Writes the last drawn frame, at the display's size, as a PNG. Fails the test when it cannot.
    bool Screenshot(const std::string& path);

private:
    void Push(engine::Vec2 screen, int pointer, bool down);
    engine::Ref<engine::GameObject> FindForClick(const std::string& path);

    // Declared in this order so the host shuts down (and may still log and save) before the others go.
    TempFolder dataDir_;
    LogCapture log_;
    std::unique_ptr<engine::AppHost> host_;
};

}  // namespace engine_tests
