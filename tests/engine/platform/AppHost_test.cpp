#include "engine/platform/AppHost.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/data/DataFolder.h"
#include "engine/data/Resources.h"
#include "engine/data/SaveStore.h"
#include "engine/data/Template.h"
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

void AddProbe(bool persistent) {
    Heard().clear();
    Updates() = 0;
    GameObject* go = GameObject::Create("Probe");
    go->AddComponent<LifeProbe>();
    if (persistent) engine::DontDestroyOnLoad(*go);
}

void PushWindowEvent(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}

void PushEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

using Strings = std::vector<std::string>;

TEST(TestApp, StepsTheFakeClockBySixtiethsOfASecond) {
    TestApp app;
    ASSERT_TRUE(app.LoadFirstScene());
    app.RunFor(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    EXPECT_NEAR(app.clock().Now(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-5);
    app.RunFor(6.5);
    EXPECT_EQ(engine::Time::frameCount(), 60 + 390);
    app.RunFrames(3);
    EXPECT_EQ(engine::Time::frameCount(), 453);
}

TEST(TestApp, GivesEachTestAnEmptyDataFolderAndRemovesIt) {
    std::string first;
    {
        TestApp app;
        first = app.dataDir();
        EXPECT_EQ(engine::DataFolder(), first);
        ASSERT_TRUE(fs::is_directory(first));
        std::ofstream(first + "/save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(first));
    TestApp next;
    EXPECT_TRUE(fs::is_directory(next.dataDir()));
    EXPECT_TRUE(fs::is_empty(next.dataDir()));
}

TEST(TestApp, ARuntimeAfterItSeesNoneOfItsState) {
    engine::Ref<engine::Template> scene;
    {
        TestApp first(engine_tests::Fixture("engine/platform/fixtures/content"));
        GameObject* view = GameObject::Create("Main Camera");
        view->AddComponent<engine::Camera>();
        view->AddComponent<engine::SortingGroup>();
        ASSERT_TRUE(engine::Camera::main());
        ASSERT_TRUE(engine::SortingGroup::On(*view));
        scene = engine::Resources::Load<engine::Template>("Scenes/Alpha");
        ASSERT_TRUE(scene);
        EXPECT_EQ(engine::Layers::Register("Shelves"), 8);
        engine::SortingLayers::Set({"Back", "Default"});
        ASSERT_TRUE(engine::SaveStore::Default().Save("coins", 5));
    }
    EXPECT_FALSE(scene);  // the loaded assets went with their runtime

    engine::FakeClock clock;
    engine::Runtime next(clock);
    EXPECT_FALSE(engine::Camera::main());
    EXPECT_TRUE(engine::Camera::allCameras().empty());
    EXPECT_EQ(engine::SortingGroup::On(*GameObject::Create("Shelf")), nullptr);
    EXPECT_EQ(engine::Resources::Root(), "content");
    EXPECT_EQ(engine::Layers::NameToLayer("Shelves"), -1);
    EXPECT_EQ(engine::Layers::Register("Board"), 8);
    EXPECT_EQ(engine::SortingLayers::Names(), Strings{"Default"});
    EXPECT_EQ(engine::DataFolder(), "");
    EXPECT_FALSE(engine::SaveStore::Default().KeyExists("coins"));
}

TEST(TestApp, CapturesLogLinesWithTheirLevel) {
    TestApp app;
    app.LoadFirstScene();
    engine::Log::Warning("Shelf 3 is missing its sprite");
    EXPECT_TRUE(app.log().Contains(LogLevel::Warning, "Shelf 3 is missing"));
    EXPECT_FALSE(app.log().Contains(LogLevel::Error, "Shelf 3"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "first scene 'SceneStartup'"));
    // The game's only error on a fresh data folder: it has no record yet and makes a new one.
    EXPECT_EQ(app.log().Messages(LogLevel::Error), std::vector<std::string>{"new game "});
}

TEST(TestApp, MountsFixtureContentAndStartsAtBuildIndexZero) {
    TestApp app(engine_tests::Fixture("engine/platform/fixtures/content"));
    EXPECT_EQ(app.runtime().buildScenes(), (Strings{"Alpha", "Beta"}));
    ASSERT_TRUE(app.LoadFirstScene());
    ASSERT_NE(app.runtime().activeScene(), nullptr);
    EXPECT_EQ(app.runtime().activeScene()->name(), "Alpha");
    EXPECT_EQ(app.runtime().activeScene()->buildIndex(), 0);
}

TEST(TestApp, FindsObjectsByNameAndByPathFromARoot) {
    TestApp app("");
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* close = GameObject::Create("BtnClose", &panel->transform());
    close->AddComponent<LifeProbe>();
    close->SetActive(false);
    GameObject* other = GameObject::Create("BtnClose");

    EXPECT_EQ(app.Find("BtnClose").get(), close);  // pre-order: the inactive child comes first
    EXPECT_EQ(app.Find("Canvas/Panel/BtnClose").get(), close);
    EXPECT_EQ(app.Find("Panel").get(), panel);
    EXPECT_FALSE(app.Find("Panel/BtnClose"));  // a path starts at a root
    EXPECT_FALSE(app.Find("Canvas/BtnClose"));
    EXPECT_FALSE(app.Find("Missing"));
    EXPECT_TRUE(app.FindComponent<LifeProbe>("Canvas/Panel/BtnClose"));
    EXPECT_FALSE(app.FindComponent<LifeProbe>("Canvas"));

    auto found = app.Find("Canvas/Panel/BtnClose");
    engine::Destroy(canvas);
    app.RunFrames(1);
    EXPECT_FALSE(found);
    EXPECT_EQ(app.Find("BtnClose").get(), other);
}

TEST(AppHost, PumpsQueuedEventsOnceInThePlatformPhase) {
    TestApp app("");
    Strings seen;
    auto& platform = app.runtime().Service<engine::PlatformEvents>();
    auto connection = platform.event.Connect([&](const SDL_Event& e) {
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
    app.runtime().AddSystem(engine::Phase::Start, [&] { seen.push_back("start"); });
    app.runtime().AddSystem(engine::Phase::Update, [&] { seen.push_back("update"); });
    for (int code : {1, 2}) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        e.user.code = code;
        SDL_PushEvent(&e);
    }
    app.RunFrames(2);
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
        TestApp app("");
        AddProbe(false);
        app.RunFrames(1);
        if (c.type == SDL_WINDOWEVENT)
            PushWindowEvent(c.windowEvent);
        else
            PushEvent(c.type);
        app.RunFrames(1);
        EXPECT_EQ(Heard(), c.heard);
    }
}

TEST(AppHost, PausedHostRunsNoFramesAndResumesWithTheCappedDelta) {
    TestApp app("");
    AddProbe(false);
    app.RunFrames(10);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(1);
    ASSERT_TRUE(app.runtime().paused());
    int updates = Updates();
    long frames = engine::Time::frameCount();
    double time = engine::Time::time();

    app.RunFor(2.0);  // the fake clock goes on; the game does not
    EXPECT_EQ(Updates(), updates);
    EXPECT_EQ(engine::Time::frameCount(), frames);
    EXPECT_EQ(engine::Time::time(), time);

    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app.RunFrames(1);
    EXPECT_FALSE(app.runtime().paused());
    EXPECT_EQ(Updates(), updates + 1);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), engine::Time::kMaximumDeltaTime);
    EXPECT_EQ(Heard(), (Strings{"unfocus", "pause", "resume", "focus"}));
}

TEST(AppHost, QuitPostedWhilePausedStillRunsTheQuitHooks) {
    TestApp app("");
    AddProbe(false);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(2);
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
        engine::AppHost host(options);
        ASSERT_TRUE(host.Open());
        AddProbe(false);
        host.Step();
        std::raise(sig);
        host.Step();
        EXPECT_TRUE(host.quitting());
        host.Close();
        EXPECT_EQ(Heard(), (Strings{"quit", "destroy"}));
        struct sigaction now {};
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
    options.contentDir = HO_CONTENT_DIR;
    options.dataDir = dir / "data";
    options.width = 64;
    options.height = 32;
    options.screenshots = {{dir / "early.png", 0.25}, {dir / "late.png", 10}};
    engine::AppHost host(options);
    ASSERT_TRUE(host.Open());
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
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // no display here, wherever the test runs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_tests::LogCapture log;
        engine::HostOptions options;
        options.headless = c.headless;
        options.consoleLog = false;
        options.contentDir = c.contentDir;
        engine::AppHost host(options);
        EXPECT_EQ(host.Run(), 1);
        EXPECT_EQ(log->Count(LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.error))
            << testing::PrintToString(log->Messages(LogLevel::Error));
        EXPECT_FALSE(host.isOpen());
    }
}

TEST(AppHost, SetsUpTheDataFolderTheCommandLineGivesOrTheAppNames) {
    engine_tests::TempFolder home;
    const char* was = std::getenv("XDG_DATA_HOME");
    std::string saved = was ? was : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    struct Case {
        const char* name;
        std::string folderName, dataDir, folder;
    };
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
    if (was)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST(Screenshot, WritesAFrameOfTheDisplaySizeOrSaysWhyNot) {
    TestApp app(engine_tests::TestAppOptions{"", 48, 80});
    app.RunFrames(1);
    std::string path = app.dataDir() + "/frame.png";
    ASSERT_TRUE(engine::CaptureFrame(app.runtime(), path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 48);
    EXPECT_EQ(shot->h, 80);
    SDL_FreeSurface(shot);

    EXPECT_FALSE(engine::CaptureFrame(app.runtime(), "/nonexistent/folder/frame.png"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "Screenshot /nonexistent/folder/frame.png"));
}

}  // namespace
