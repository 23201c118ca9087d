/*
 * Drives the application host through its life: opening, stepping frames, pausing, quitting and
 * closing. Most tests push events into SDL's queue, run a frame, and read what a probe component
 * wrote down about the hooks called on it. Others build an AppHost of their own to check signals,
 * start-up errors, the data folder and the length of a run. The last one writes single frames to
 * image files.
 */
#include "engine/platform/AppHost.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "engine/data/DataFolder.h"
#include "engine/data/SaveStore.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/platform/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Time.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using engine::AppEvent;
using engine::GameObject;
using engine::LogLevel;
using engine_tests::TestApp;

// What every probe heard, in order; kept outside the probes, which die at shutdown.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}
// Lives outside the probe like the list above, so the count can be read after the host has closed.
int& Updates() {
    static int updates = 0;
    return updates;
}

class LifeProbe : public engine::Component {
protected:
    void Update() override { ++Updates(); }
    void OnApplicationFocus(bool focus) override { Heard().push_back(focus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool pause) override { Heard().push_back(pause ? "pause" : "resume"); }
    void OnApplicationQuit() override { Heard().push_back("quit"); }
    void OnDestroy() override { Heard().push_back("destroy"); }
};

// Clears what an earlier probe left first, so a test or a case must call this before it looks at
// either record.
void AddProbe(bool persistent) {
    Heard().clear();
    Updates() = 0;
    GameObject* go = GameObject::Create("Probe");
    go->AddComponent<LifeProbe>();
    // For runs that load a scene, which would otherwise take the probe away with the old one.
    if (persistent) engine::DontDestroyOnLoad(*go);
}

void PushWindowEvent(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    // SDL copies the event into its queue, so a local will do.
    SDL_PushEvent(&e);
}

void PushEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

using Strings = std::vector<std::string>;

TEST(AppHost, PumpsQueuedEventsOnceInThePlatformPhase) {
    TestApp app("");
    Strings seen;
    auto& platform = app.runtime().Service<engine::PlatformEvents>();
    auto connection = platform.event.Connect([&](const SDL_Event& e) {
        // SDL may queue events of its own, which would upset the exact order compared below.
        if (e.type != SDL_USEREVENT) return;
        seen.push_back("event " + std::to_string(e.user.code) + " frame " +
                       std::to_string(engine::Time::frameCount()));
        if (e.user.code == 2) {  // pushed during the pump: waits for the next frame
            SDL_Event late{};
            late.type = SDL_USEREVENT;
            late.user.code = 9;
            SDL_PushEvent(&late);
        }
    });
    // The two systems mark the phases around the pump: events must land after Start and before
    // Update.
    app.runtime().AddSystem(engine::Phase::Start, [&] { seen.push_back("start"); });
    app.runtime().AddSystem(engine::Phase::Update, [&] { seen.push_back("update"); });
    for (int code : {1, 2}) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        e.user.code = code;
        SDL_PushEvent(&e);
    }
    app.RunFrames(2);
    // The event pushed during the pump shows up in frame 2, so a handler that keeps pushing events
    // cannot hold a frame forever.
    EXPECT_EQ(seen, (Strings{"start", "event 1 frame 1", "event 2 frame 1", "update", "start",
                             "event 9 frame 2", "update"}));
}

TEST(AppHost, TurnsWindowAndAppEventsIntoAppLife) {
    struct Case {
        const char* name;
        Uint32 type;
        Uint8 windowEvent;
        Strings heard;
    };
    // Minimising takes the focus away before it pauses, and a restore while nothing is paused
    // calls no hook.
    const Case cases[] = {
        {"focus lost", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, {"unfocus"}},
        {"focus gained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, {"focus"}},
        {"minimised", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, {"unfocus", "pause"}},
        {"restored while running", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, {}},
        {"window closed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE, {"quit"}},
        {"quit", SDL_QUIT, 0, {"quit"}},
        {"app terminating", SDL_APP_TERMINATING, 0, {"quit"}},
        {"app to background", SDL_APP_WILLENTERBACKGROUND, 0, {"unfocus", "pause"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each case, since several of them end in a quit or a pause.
        TestApp app("");
        AddProbe(false);
        // Lets the probe live through a frame before the event comes.
        app.RunFrames(1);
        if (c.type == SDL_WINDOWEVENT)
            PushWindowEvent(c.windowEvent);
        else
            PushEvent(c.type);
        app.RunFrames(1);
        // Read while the app still stands, so the "destroy" of its shutdown is not in the list
        // yet.
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST(AppHost, PausedHostRunsNoFramesAndResumesWithTheCappedDelta) {
    TestApp app("");
    AddProbe(false);
    app.RunFrames(10);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The event is handled within this frame, so the figures taken after it are those of a host
    // already paused.
    app.RunFrames(1);
    ASSERT_TRUE(app.runtime().paused());
    int updates = Updates();
    long frames = engine::Time::frameCount();
    double time = engine::Time::time();

    app.RunFor(2.0);  // the fake clock goes on; the game does not
    EXPECT_EQ(Updates(), updates);
    EXPECT_EQ(engine::Time::frameCount(), frames);
    // Exact equality is right here: game time must not have moved at all.
    EXPECT_EQ(engine::Time::time(), time);

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app.RunFrames(1);
    EXPECT_FALSE(app.runtime().paused());
    EXPECT_EQ(Updates(), updates + 1);
    // More than two seconds went by on the clock, but the first frame back sees the maximum delta,
    // so the game does not leap ahead.
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::kMaximumDeltaTime);
    // The way back mirrors the way in: resume comes before focus, as unfocus came before pause.
    EXPECT_EQ(Heard(), (Strings{"unfocus", "pause", "resume", "focus"}));
}

TEST(AppHost, QuitPostedWhilePausedStillRunsTheQuitHooks) {
    TestApp app("");
    AddProbe(false);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(2);
    // Events must still be read while paused, or a minimised app could not be closed.
    PushEvent(SDL_QUIT);
    app.RunFrames(1);
    EXPECT_TRUE(app.host().quitting());
    EXPECT_EQ(Heard(), (Strings{"unfocus", "pause", "quit"}));
}

TEST(AppHost, QuitsOnTermAndInterruptSignalsThenGivesThemBack) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        engine::HostOptions options;
        options.headless = true;
        options.consoleLog = false;
        // Opened and stepped by hand, since the signal has to arrive between two frames.
        engine::AppHost host(options);
        ASSERT_TRUE(host.Open());
        AddProbe(false);
        host.Step();
        // raise returns once the handler has run; the quit itself is seen after the next Step.
        std::raise(sig);
        host.Step();
        EXPECT_TRUE(host.quitting());
        // Closing destroys the probe, which adds "destroy" to the list, and gives the signal back.
        host.Close();
        EXPECT_EQ(Heard(), (Strings{"quit", "destroy"}));
        struct sigaction now {};
        // With no new action given, sigaction only reads the present one.
        sigaction(sig, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}

TEST(AppHost, RunQuitsAfterRunSecondsWithQuitHooksAndTakesScreenshots) {
    engine_tests::TempFolder dir;
    engine_tests::LogCapture log;
    engine::HostOptions options;
    options.headless = true;
    options.consoleLog = false;
    options.runSeconds = 0.5;
    options.contentDir = engine_tests::Fixture("engine/platform/fixtures/content");
    options.dataDir = dir / "data";
    options.width = 64;
    options.height = 32;
    // One time lies within the half second of the run and one far beyond it, which must give a
    // warning and no file.
    options.screenshots = {{dir / "early.png", 0.25}, {dir / "late.png", 10}};
    engine::AppHost host(options);
    ASSERT_TRUE(host.Open());
    // Has to outlive the loading of the content's scene, hence persistent.
    AddProbe(true);
    EXPECT_EQ(host.Run(), 0);

    EXPECT_EQ(Heard(), (Strings{"quit", "destroy"}));
    EXPECT_EQ(Updates(), 30);  // frames 1 to 30 cover 0.5 s; the quit comes in frame 31
    SDL_Surface* shot = IMG_Load((dir / "early.png").c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 64);
    EXPECT_EQ(shot->h, 32);
    SDL_FreeSurface(shot);
    EXPECT_FALSE(fs::exists(dir / "late.png"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "late.png at 10 s not taken"));
    EXPECT_TRUE(fs::is_directory(dir / "data"));
}

TEST(AppHost, FailsToStartWithOneErrorLine) {
    struct Case {
        const char* name;
        bool headless;
        std::string contentDir;
        std::string error;
    };
    const Case cases[] = {
        {"no content", true, "/nonexistent/content", "No content folder at /nonexistent/content"},
        {"content without a scene list", true, engine_tests::Fixture("engine/platform"),
         "BuildSettings.json"},
        {"a window on SDL's dummy driver", false, "", "Cannot open a window: no display"},
    };
    // Set before any host starts, as SDL reads the variable when its video part is initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // no display here, wherever the test runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_tests::LogCapture log;
        engine::HostOptions options;
        options.headless = c.headless;
        options.consoleLog = false;
        options.contentDir = c.contentDir;
        engine::AppHost host(options);
        // Called without Open, so the failure to start has to come back as Run's own exit code 1.
        EXPECT_EQ(host.Run(), 1);
        // One line for one cause: a failure must not be logged again on its way out.
        EXPECT_EQ(log->Count(LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.error))
            << testing::PrintToString(log->Messages(LogLevel::Error));
        EXPECT_FALSE(host.isOpen());
    }
}

TEST(AppHost, SetsUpTheDataFolderTheCommandLineGivesOrTheAppNames) {
    engine_tests::TempFolder home;
    const char* was = std::getenv("XDG_DATA_HOME");
    // Copied at once, since setenv may invalidate the text getenv pointed to; afterwards was
    // serves only to tell unset from empty.
    std::string saved = was ? was : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    struct Case {
        const char* name;
        std::string folderName, dataDir, folder;
    };
    // A folder given outright wins over the app's name and is used as it stands, while the name
    // becomes a folder under XDG_DATA_HOME.
    const Case cases[] = {
        {"named by the app", "some-game", "", home / "some-game"},
        {"given on the command line", "some-game", home / "given", home / "given"},
        {"neither", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_tests::LogCapture log;
        engine::HostOptions options;
        options.headless = true;
        options.consoleLog = false;
        options.dataFolderName = c.folderName;
        options.dataDir = c.dataDir;
        engine::AppHost host(options);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(engine::DataFolder(), c.folder);
        EXPECT_TRUE(
            log->Contains(LogLevel::Info, c.folder.empty() ? "no data folder" : "data folder " + c.folder));
        // The stores live in the folder; without one they write nothing, saying so.
        EXPECT_EQ(engine::SaveStore::Default().Save("coins", 5), !c.folder.empty());
        if (c.folder.empty())
            EXPECT_TRUE(log->Contains(LogLevel::Error, "no data folder is set"));
        else
            EXPECT_TRUE(fs::exists(c.folder + "/save.json"));
    }
    // Puts the variable back for the tests that follow, removing it if it was not set before.
    if (was)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(Screenshot, WritesAFrameOfTheDisplaySizeOrSaysWhyNot) {
    // An unusual, upright size, so that swapped or default dimensions would show in the image.
    TestApp app(engine_tests::TestAppOptions{"", 48, 80});
    app.RunFrames(1);
    std::string path = app.dataDir() + "/frame.png";
    ASSERT_TRUE(engine::CaptureFrame(app.runtime(), path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 48);
    EXPECT_EQ(shot->h, 80);
    SDL_FreeSurface(shot);

    // A folder that does not exist is not created; the call returns false and logs the path.
    EXPECT_FALSE(engine::CaptureFrame(app.runtime(), "/nonexistent/folder/frame.png"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "Screenshot /nonexistent/folder/frame.png"));
}

}  // namespace
