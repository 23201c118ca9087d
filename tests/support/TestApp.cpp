/*
 * Drives a headless engine host for one test: prepares the data folder, opens the host and then
 * advances it frame by frame. Pointer input goes through Push into SDL's event queue and takes
 * effect when a later RunFrames steps the host. Click builds on that: it looks up the button,
 * presses at its ScreenPoint, checks which element took the press, then releases and counts the
 * clicks. Set-up, pointer and screenshot problems are recorded as non-fatal failures, so the
 * calling test runs on.
 */
#include "support/TestApp.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/platform/Display.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "support/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/PointerEvents.h"

#include "support/OfflineEndpoints.h"

namespace engine_tests {

namespace {

std::string Shown(engine::Vec2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

// The path from a root, for saying what took a press.
std::string PathOf(const engine::GameObject& go) {
    return go.parent() ? PathOf(*go.parent()) + "/" + go.name : go.name;
}

}  // namespace

std::string Fixture(const std::string& relative) {
    return std::string(HO_TESTS_DIR) + "/" + relative;
}

TestApp::TestApp(TestAppOptions options) {
    if (dataDir_.path().empty()) ADD_FAILURE() << "no temporary data folder";
    engine::HostOptions host;
    host.title = "test";
    host.headless = true;
    host.dataDir = dataDir_.path();
    // The data folder's files are written before the host is built and opened.
    WriteOfflineEndpoints(dataDir_.path());
    if (options.consentAnswered)
        WriteText(dataDir_.path() + "/consent.json", R"({"answered": true, "personalisedAds": false})");
    host.contentDir = options.contentDir;
    host.width = options.width;
    host.height = options.height;
    host.consoleLevel = engine::LogLevel::Warning;  // warnings and errors show in a failing test's output
    host.handleSignals = false;
    host_ = std::make_unique<engine::AppHost>(host);
    if (!host_->Open()) ADD_FAILURE() << "the headless host did not open";
}

TestApp::~TestApp() = default;

bool TestApp::LoadFirstScene() {
    return host_->LoadFirstScene();
}

void TestApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) host_->Step();
}

void TestApp::RunFor(double seconds) {
    // A part of a frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small
    // subtraction keeps a rounding error from adding a frame, as when 6.0000000001 would round up
    // to 7.
    RunFrames(int(std::ceil(seconds / kFrame - 1e-6)));
}

engine::Ref<engine::GameObject> TestApp::Find(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find('/');
    // Without a slash, find gives npos and substr keeps the whole string.
    std::string first = nameOrPath.substr(0, slash);
    engine::GameObject* found = nullptr;
    runtime().ForEachObject(
        [&](engine::GameObject& go) {
            if (found || go.name != first) return;
            if (slash == std::string::npos) {
                found = &go;
            } else if (!go.parent()) {
                // When a root has the right name but lacks the rest of the path, found stays null
                // and the search goes on to the next root of that name.
                if (auto* t = go.transform().Find(nameOrPath.substr(slash + 1))) found = &t->gameObject();
            }
        },
        true);
    return found;
}

// Only queues the event; the caller must run a frame before the host can act on it.
void TestApp::Push(engine::Vec2 screen, int pointer, bool down) {
    SDL_Event e;
    if (pointer == 0) {
        e = MouseButtonEvent(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, int(std::lround(screen.x)),
                             int(std::lround(screen.y)));
    } else {
        // Touches are fractions of the display, so x 270 on a display 540 wide is sent as 0.5.
        const engine::Display& display = runtime().Service<engine::Display>();
        e = FingerEvent(down ? SDL_FINGERDOWN : SDL_FINGERUP, pointer, screen.x / float(display.width),
                        screen.y / float(display.height));
    }
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter dropped it and a negative
    // number on an error.
    if (SDL_PushEvent(&e) != 1) ADD_FAILURE() << "cannot queue a pointer event: " << SDL_GetError();
}

void TestApp::Press(engine::Vec2 screen, int pointer) {
    Push(screen, pointer, true);
}

void TestApp::Release(engine::Vec2 screen, int pointer) {
    Push(screen, pointer, false);
}

void TestApp::Tap(engine::Vec2 screen, int pointer) {
    Press(screen, pointer);
    RunFrames(1);
    Release(screen, pointer);
    RunFrames(1);
}

void TestApp::Tap(const engine::GameObject& target, int pointer) {
    Tap(ScreenPoint(target), pointer);
}

engine::Vec2 TestApp::ScreenPoint(const engine::GameObject& target) {
    engine::Vec3 world = target.transform().position();
    if (auto* rect = dynamic_cast<const engine::RectTransform*>(&target.transform())) {
        world = {};
        // The mean of the four corners is the centre wherever the pivot lies: corners at x 100,
        // 100, 300 and 300 give 200.
        for (engine::Vec3 corner : rect->GetWorldCorners()) world = world + corner * 0.25f;
    }
    // The interface's mapping is the main camera's, or what a test put in its place.
    if (auto* ui = runtime().FindService<engine::UiSystem>()) return ui->WorldToScreen(world);
    if (engine::Ref<engine::Camera> camera = engine::Camera::main())
        return camera->WorldToScreenPoint(world).xy();
    ADD_FAILURE() << "no main camera to place " << target.name << " on the screen";
    return {};
}

// The first object along the path that is active in the hierarchy, else the first inactive one.
engine::Ref<engine::GameObject> TestApp::FindForClick(const std::string& path) {
    size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    engine::GameObject *shown = nullptr, *hidden = nullptr;
    runtime().ForEachObject(
        [&](engine::GameObject& go) {
            // Once an active match is found the remaining objects are passed over; an inactive
            // match only fills hidden, and the search goes on.
            if (shown || (go.name != first && go.name != first + "(Clone)")) return;
            engine::GameObject* target = &go;
            if (!rest.empty()) {
                engine::Transform* t = go.transform().Find(rest);
                if (!t) return;
                target = &t->gameObject();
            }
            if (target->activeInHierarchy())
                shown = target;
            else if (!hidden)
                hidden = target;
        },
        true);
    return shown ? shown : hidden;
}

bool TestApp::Click(const std::string& path) {
    auto fail = [&](const std::string& why) {
        ADD_FAILURE() << "Click " << path << ": " << why;
        return false;
    };
    engine::Ref<engine::GameObject> go = FindForClick(path);
    if (!go) return fail("no such object");
    // Held as a Ref and tested again after the press, since the frame in between runs game code.
    engine::Ref<engine::Button> button(go->GetComponent<engine::Button>());
    if (!button) return fail("no Button on it");
    if (!button->isActiveAndEnabled()) return fail("the button is not shown (inactive or disabled)");
    if (!button->IsInteractable()) return fail("the button is not interactable");
    if (!runtime().FindService<engine::UiSystem>()) return fail("no canvas is up");

    const engine::Vec2 at = ScreenPoint(*go);
    int clicks = 0;
    // Connected before the press, so a click that came too early would be counted as well.
    engine::Connection counting = button->onClick.Connect([&] { ++clicks; });
    Press(at);
    RunFrames(1);
    engine::UiSystem& ui = runtime().Service<engine::UiSystem>();
    // Pointer 0 is the mouse, which Press uses by default. Asking who holds the press tells a
    // covered button apart from one whose release goes wrong.
    if (!button || ui.PressedHandler(0) != button.get()) {
        auto hits = ui.RaycastAll(at);
        std::string taker = hits.empty() ? "nothing" : PathOf(hits.front()->gameObject());
        // Lets the mouse go before failing, so that the press is not still held in the test's next
        // steps.
        Release(at);
        RunFrames(1);
        return fail("the press at " + Shown(at) + " went to " + taker + ", not the button");
    }
    Release(at);
    RunFrames(1);
    // Exactly one click is accepted: 0 means the release did not count, 2 that one press fired
    // twice.
    if (clicks != 1)
        return fail("the release at " + Shown(at) + " gave " + std::to_string(clicks) + " clicks");
    return true;
}

bool TestApp::Screenshot(const std::string& path) {
    if (engine::CaptureFrame(runtime(), path)) return true;
    // The newest captured error is added to the failure as the likely reason; it may be older than
    // this call.
    auto errors = log().Messages(engine::LogLevel::Error);
    ADD_FAILURE() << "no screenshot at " << path << (errors.empty() ? "" : ": " + errors.back());
    return false;
}

}  // namespace engine_tests
