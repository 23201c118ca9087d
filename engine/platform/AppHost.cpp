/*
 * Runs the game from start to exit: Open sets up logs, SDL, the clock, the runtime with its
 * services, and the data folders, Step drives one frame, and Close takes it all down. SDL events
 * and quit signals are gathered in PumpEvents, which the runtime calls as a system in its
 * PlatformEvents phase and the host calls itself while paused. After a completed frame the host
 * takes due screenshots, checks the run length and, with a window, sleeps until the next frame is
 * due. The signal flag is shared by the whole process.
 */
#include "engine/platform/AppHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/data/Content.h"
#include "engine/data/DataFolder.h"
#include "engine/data/UserData.h"
#include "engine/platform/Device.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/RenderSystem.h"
#include "engine/touch/TouchSystem.h"

namespace engine {

namespace {

// Summed frame times can land just short of a round number: with this slack 0.99995 s still counts
// as 1 s.
constexpr double kTimeEpsilon = 1e-4;  // seconds; far below one frame
constexpr int kPausedWaitMs = 100;     // how long a paused window sleeps between signal checks

// A signal handler may do very little, so it just sets this flag; PumpEvents reads and clears it.
volatile std::sig_atomic_t quitSignal = 0;
struct sigaction previousInt, previousTerm;

void OnQuitSignal(int) {
    quitSignal = 1;
}

void InstallSignals() {
    // Drops a signal left over from an earlier run, which would otherwise end this one at once.
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt);
    sigaction(SIGTERM, &action, &previousTerm);
}

void RestoreSignals() {
    sigaction(SIGINT, &previousInt, nullptr);
    sigaction(SIGTERM, &previousTerm, nullptr);
}

// A portrait window taller than the screen is shrunk to fit, keeping its shape.
void FitToScreen(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0 || usable.w <= 0) return;
    // The 1.0 keeps a small window from being enlarged. A 1000 x 2000 window with 1920 x 1000
    // usable gets scale 0.5 and becomes 500 x 1000.
    double scale = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
    width = std::max(1, int(width * scale));
    height = std::max(1, int(height * scale));
}

// Without a runtime folder libwayland cannot connect, and it says so on stderr: skip it then.
bool WaylandReachable() {
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    // A display given as an absolute path names the socket itself and needs no runtime folder.
    return (runtimeDir && *runtimeDir) || (display && *display == '/');
}

}  // namespace

AppHost::AppHost(HostOptions options) : options_(std::move(options)) {}

AppHost::~AppHost() {
    Close();
}

int AppHost::Run() {
    if (!isOpen() && !Open()) return 1;
    if (!LoadFirstScene()) {
        Close();
        return 1;
    }
    while (!quitting()) Step();
    Close();
    return 0;
}

// Logs come first so that later failures reach them, and video comes before the runtime because
// Display takes the window. A failure at any stage goes through Close, which undoes the stages
// already done.
bool AppHost::Open() {
    if (isOpen()) return true;
    if (!OpenLogs() || !OpenVideo()) {
        Close();
        return false;
    }
    if (options_.headless) {
        auto fake = std::make_unique<FakeClock>();
        // clock_ owns the clock; this plain pointer is kept so that Step can advance it.
        fakeClock_ = fake.get();
        clock_ = std::move(fake);
    } else {
        clock_ = std::make_unique<RealClock>();
    }
    runtime_ = std::make_unique<Runtime>(*clock_);
    Display& display = runtime_->Service<Display>();
    display.headless = options_.headless;
    display.window = window_;
    display.width = options_.width;
    display.height = options_.height;
    // The real size in pixels can differ from the options: FitToScreen may have shrunk the window,
    // and a high-density screen has more pixels than window units.
    if (window_) SDL_GetWindowSizeInPixels(window_, &display.width, &display.height);
    runtime_->Service<RenderSystem>();  // draws in the render phase, to the window or offscreen
    runtime_->Service<PlatformEvents>();
    runtime_->Service<Device>().SetProductName(options_.title);
    runtime_->Service<TouchSystem>();  // fingers and selection, over the input gathered each frame
    // The handle is kept for Close, which removes the system before shutting the runtime down; the
    // lambda holds this host's pointer.
    platformSystem_ = runtime_->AddSystem(Phase::PlatformEvents, [this] { PumpEvents(); });
    pendingShots_ = options_.screenshots;
    if (!OpenData()) {
        Close();
        return false;
    }
    const std::string& data = runtime_->Service<UserData>().folder();
    Log::Info("Host: ", options_.headless ? "headless" : "window", ", ", display.width, " x ", display.height,
              " pixels, ", data.empty() ? "no data folder" : "data folder " + data);
    return true;
}

bool AppHost::OpenLogs() {
    if (options_.consoleLog) {
        consoleSink_ = std::make_shared<ConsoleLogSink>(options_.consoleLevel);
        Log::AddSink(consoleSink_);
    }
    if (!options_.logFile.empty()) {
        auto file = std::make_shared<FileLogSink>(options_.logFile);
        if (!file->IsOpen()) {
            Log::Error("Cannot open the log file ", options_.logFile);
            return false;
        }
        fileSink_ = file;
        Log::AddSink(fileSink_);
    }
    return true;
}

bool AppHost::OpenVideo() {
    if (options_.handleSignals) {
        InstallSignals();
        signalsInstalled_ = true;
    }
    // Our own handlers (or none) decide what a signal does, not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Override priority beats an SDL_VIDEODRIVER set in the environment, so a headless run does
    // not open a window.
    if (options_.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    else if (!WaylandReachable())
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");  // the env still wins
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Log::Error(options_.headless ? "Cannot start SDL's dummy video driver: " : "Cannot open a window: ",
                   SDL_GetError(), options_.headless ? "" : " (no display? --headless runs without one)");
        SDL_Quit();
        return false;
    }
    // From here on Close has to call SDL_Quit; the failed start above has already done so itself.
    sdlOpen_ = true;
    if (options_.headless) return true;
    // SDL falls back on drivers that draw nowhere; a window nobody can see is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        Log::Error("Cannot open a window: no display (SDL video driver '", driver,
                   "'); --headless runs without one");
        return false;
    }
    int width = options_.width, height = options_.height;
    FitToScreen(width, height);
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("Cannot open a window: ", SDL_GetError());
        return false;
    }
    return true;
}

bool AppHost::OpenData() {
    std::error_code ec;
    UserData& data = runtime_->Service<UserData>();
    if (!options_.dataDir.empty()) {
        data.SetFolder(options_.dataDir);
        // Passing ec makes a failed check return false instead of throwing.
        if (!std::filesystem::is_directory(options_.dataDir, ec)) {
            Log::Error("Cannot create the data folder ", options_.dataDir);
            return false;
        }
    } else if (!options_.dataFolderName.empty()) {
        data.SetFolder(DefaultDataFolder(options_.dataFolderName));
    }
    if (options_.contentDir.empty()) return true;
    if (!std::filesystem::is_directory(options_.contentDir, ec)) {
        Log::Error("No content folder at ", options_.contentDir);
        return false;
    }
    return MountContent(*runtime_, options_.contentDir);
}

bool AppHost::LoadFirstScene() {
    if (!isOpen() || !runtime_->LoadFirstScene(0)) return false;
    Log::Info("Host: first scene '", runtime_->buildScenes().front(), "'");
    return true;
}

void AppHost::Step() {
    if (!isOpen() || quitting()) return;
    if (runtime_->paused()) WaitWhilePaused();
    // Headless time moves by a fixed step, so game time does not depend on how fast the machine
    // runs.
    if (fakeClock_) fakeClock_->Advance(kHeadlessStep);
    // Frame may return without running a frame, or its events may pause or quit the game.
    // Comparing the counter and both states keeps screenshots, the run length and pacing to frames
    // that really completed.
    long before = runtime_->timing().frame;
    runtime_->Frame();
    bool ranFrame = runtime_->timing().frame != before && !runtime_->paused() && !quitting();
    if (!ranFrame) return;
    AfterFrame();
    if (!options_.headless) Pace();
}

// While paused no frame runs, so the host itself delivers the events that may resume or quit.
void AppHost::WaitWhilePaused() {
    // With a null event SDL leaves what arrived in the queue for PumpEvents. The timeout bounds
    // the wait because a signal only sets a flag, which SDL does not watch.
    if (!options_.headless) SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
    PumpEvents();
}

void AppHost::PumpEvents() {
    SDL_PumpEvents();
    // Only what is queued now: events pushed by handlers wait for the next frame.
    std::vector<SDL_Event> events;
    // Read in batches until the queue is empty: 150 events come as 64, 64 and 22, and the next
    // read returns 0.
    SDL_Event batch[64];
    int n;
    while ((n = SDL_PeepEvents(batch, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        events.insert(events.end(), batch, batch + n);
    auto& platform = runtime_->Service<PlatformEvents>();
    for (const SDL_Event& e : events) {
        // Handlers see the raw event before the host acts on it.
        platform.event.Emit(e);
        MapEvent(e);
    }
    // Both flags are cleared so that one request quits once.
    if (quitSignal || quitRequested_) {
        if (quitSignal) Log::Info("Host: quit on a signal");
        quitSignal = 0;
        quitRequested_ = false;
        runtime_->RequestQuit();
    }
}

// Turns an SDL event into an AppEvent and posts it. Events with no counterpart return early, so
// app has a value whenever the code after the switch is reached. A size change just refreshes
// Display and posts nothing.
void AppHost::MapEvent(const SDL_Event& e) {
    AppEvent app;
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            app = AppEvent::Quit;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app = AppEvent::Background;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app = AppEvent::Foreground;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    app = AppEvent::Background;
                    break;
                // Any way back from a minimised window resumes; Foreground does nothing when not paused.
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    app = AppEvent::Foreground;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    app = AppEvent::FocusLost;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    app = AppEvent::FocusGained;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    app = AppEvent::Quit;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (window_) {
                        Display& display = runtime_->Service<Display>();
                        SDL_GetWindowSizeInPixels(window_, &display.width, &display.height);
                    }
                    return;
                default:
                    return;
            }
            break;
        default:
            return;
    }
    // Several events of one batch may say the same (shown and restored): log the change once.
    if (app == AppEvent::Background && !backgrounded_) Log::Info("Host: paused");
    if (app == AppEvent::Foreground && backgrounded_) Log::Info("Host: resumed");
    if (app == AppEvent::Background || app == AppEvent::Foreground)
        backgrounded_ = app == AppEvent::Background;
    runtime_->PostAppEvent(app);
}

// Reads the runtime, so the host must be open; Close calls it before letting the runtime go.
double AppHost::elapsed() const {
    return runtime_->timing().unscaledTime;
}

void AppHost::AfterFrame() {
    double now = elapsed();
    for (size_t i = 0; i < pendingShots_.size();) {
        if (pendingShots_[i].seconds <= now + kTimeEpsilon) {
            if (CaptureFrame(*runtime_, pendingShots_[i].path))
                Log::Info("Host: screenshot ", pendingShots_[i].path, " at ", now, " s");
            // The shot is dropped even when the capture failed, so it is not tried again. Erasing
            // moves the next one into slot i, which is why i stays put here.
            pendingShots_.erase(pendingShots_.begin() + long(i));
        } else {
            ++i;
        }
    }
    // A negative runSeconds sets no limit, and 0 ends the run after its first completed frame.
    // runEnded_ keeps the request from being repeated.
    if (options_.runSeconds >= 0 && !runEnded_ && now + kTimeEpsilon >= options_.runSeconds) {
        runEnded_ = true;
        RequestQuit();
    }
}

void AppHost::Pace() {
    int fps = runtime_->targetFrameRate > 0 ? runtime_->targetFrameRate : 60;
    double period = 1.0 / fps;
    double now = clock_->Now();
    // After a long frame (or a pause) start afresh rather than rush to catch up.
    if (nextFrameAt_ == 0 || now - nextFrameAt_ > period) nextFrameAt_ = now;
    // The deadline moves on by a whole period rather than from now, so small delays don't add up.
    // At 50 fps the period is 20 ms: with a deadline of 100 ms and now at 115, the next is 120 and
    // the sleep 5 ms. With now at 145 the gap is over 20, so the deadline restarts there, becomes
    // 165 and the sleep is 20 ms.
    nextFrameAt_ += period;
    if (nextFrameAt_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt_ - now));
}

// Works after a partial Open and when called again, since each step checks what exists. The order
// matters: the runtime goes before the clock it was built on, and the window before SDL.
void AppHost::Close() {
    if (runtime_) {
        for (auto& shot : pendingShots_)
            Log::Warning("Host: screenshot ", shot.path, " at ", shot.seconds,
                         " s not taken: the run ended at ", elapsed(), " s");
        pendingShots_.clear();
        if (runtime_->timing().frame > 0)
            Log::Info("Host: stopped after ", elapsed(), " game seconds, ", runtime_->timing().frame,
                      " frames");
        runtime_->RemoveSystem(platformSystem_);
        runtime_->Shutdown();
        runtime_.reset();
    }
    clock_.reset();
    fakeClock_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlOpen_) SDL_Quit();
    sdlOpen_ = false;
    if (signalsInstalled_) RestoreSignals();
    signalsInstalled_ = false;
    // Sinks go last so that messages logged during shutdown still reach them.
    if (fileSink_) Log::RemoveSink(fileSink_);
    if (consoleSink_) Log::RemoveSink(consoleSink_);
    fileSink_.reset();
    consoleSink_.reset();
}

}  // namespace engine
