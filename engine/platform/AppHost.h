#pragma once
// Runs the engine in a window on the real clock, or headless on a fake clock: SDL, the runtime,
// log sinks, the data folder (the runtime's UserData), the content, the first scene, the frame loop and
// app life events.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HostOptions.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class AppHost {
public:
    static constexpr double kHeadlessStep = 1.0 / 60.0;  // seconds of fake clock per frame

    explicit AppHost(HostOptions options);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // Open, the first scene, frames until quit, then Close. Exit code: 0 on a clean quit, 1 when the
    // host could not start (no display, no content).
    int Run();

    // Log sinks, SDL (a window, or the dummy video driver), the runtime and its display, the data
    // folder and the content. False, with one error line, when any of them fails.
    bool Open();
    // Build index 0 of the mounted content.
    bool LoadFirstScene();
    // One turn of the loop: headless, the fake clock first moves by kHeadlessStep; then a frame (or,
    // while paused, a wait for events); then due screenshots and the run-seconds check.
    void Step();
    // Quits like a user closing the window: Quit is posted at the next frame's platform events.
    void RequestQuit() { quitRequested_ = true; }
    bool quitting() const { return runtime_ && runtime_->quitting(); }
    // Tears the scenes down (Runtime::Shutdown), then the runtime, the window, SDL and the log sinks.
    void Close();

    bool isOpen() const { return runtime_ != nullptr; }
    Runtime& runtime() { return *runtime_; }
    FakeClock* fakeClock() { return fakeClock_; }  // null in a window
    const HostOptions& options() const { return options_; }

private:
    bool OpenLogs();
    bool OpenVideo();
    bool OpenData();
    void PumpEvents();
    void MapEvent(const SDL_Event& e);
    void WaitWhilePaused();
    void AfterFrame();
    void Pace();
    double elapsed() const;

    HostOptions options_;
    std::shared_ptr<LogSink> consoleSink_, fileSink_;
    bool sdlOpen_ = false;
    bool signalsInstalled_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Clock> clock_;
    FakeClock* fakeClock_ = nullptr;
    std::unique_ptr<Runtime> runtime_;
    int platformSystem_ = 0;
    bool quitRequested_ = false;
    bool runEnded_ = false;
    bool backgrounded_ = false;  // the last pause or resume posted was a pause
    std::vector<ScreenshotRequest> pendingShots_;
    double nextFrameAt_ = 0;  // seconds of real clock
};

}  // namespace engine
