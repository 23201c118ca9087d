// The test harness itself: the headless host it runs, and its kit of taps, clicks and screenshots.
#include "support/TestApp.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/data/DataFolder.h"
#include "engine/data/Resources.h"
#include "engine/data/SaveStore.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Time.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/touch/TouchSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::Vec2;
using engine_tests::TestApp;
using Strings = std::vector<std::string>;

const std::string kContent = engine_tests::Fixture("engine/platform/fixtures/content");

// Has no behaviour; it exists so that FindComponent can be asked for a type that sits on exactly
// one object.
class Marker : public engine::Component {};

// Compares the axes separately, so a failure says which one is off; the tolerance is a thousandth
// of a pixel for the screen points it is used on.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST(TestApp, StepsTheFakeClockBySixtiethsOfASecond) {
    TestApp app(kContent);
    ASSERT_TRUE(app.LoadFirstScene());
    app.RunFor(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    EXPECT_NEAR(app.clock().Now(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-5);
    app.RunFor(6.5);
    // 6.5 seconds at 60 frames a second is exactly 390 frames, on top of the 60 already run. A
    // step lost or gained to accumulated rounding would show up here.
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
        // Leaves a file behind, so the removal checked below has to cope with a folder that isn't
        // empty. The temporary stream closes at the end of this statement, before the app is
        // destroyed.
        std::ofstream(first + "/save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(first));
    TestApp next;
    EXPECT_TRUE(fs::is_directory(next.dataDir()));
    std::vector<std::string> files;  // none but the harness's offline service addresses and consent
    for (const auto& e : fs::directory_iterator(next.dataDir())) files.push_back(e.path().filename().string());
    // A directory iterator gives no guaranteed order, so the names are sorted before they are
    // compared.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"consent.json", "endpoints.json"}));
}

TEST(TestApp, CapturesLogLinesWithTheirLevel) {
    TestApp app(kContent);
    app.LoadFirstScene();
    engine::Log::Warning("Shelf 3 is missing its sprite");
    EXPECT_TRUE(app.log().Contains(LogLevel::Warning, "Shelf 3 is missing"));
    EXPECT_FALSE(app.log().Contains(LogLevel::Error, "Shelf 3"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "first scene 'Alpha'"));
    // Stronger than the Contains check above: nothing at all was logged as an error, including
    // while the scene loaded.
    EXPECT_EQ(app.log().Messages(LogLevel::Error), Strings{});
}

// Fills one runtime with state of many kinds, destroys it, then looks for leftovers in a second
// one. The ASSERT lines in the inner block matter: they prove the state was really there, so
// finding nothing later means it was cleared rather than never set.
TEST(TestApp, ARuntimeAfterItSeesNoneOfItsState) {
    // Declared outside the block so that the reference outlives the runtime and can be seen to
    // turn empty.
    engine::Ref<engine::Template> scene;
    {
        TestApp first(kContent);
        GameObject* view = GameObject::Create("Main Camera");
        view->AddComponent<engine::Camera>();
        view->AddComponent<engine::SortingGroup>();
        ASSERT_TRUE(engine::Camera::main());
        ASSERT_TRUE(engine::SortingGroup::On(*view));
        scene = engine::Resources::Load<engine::Template>("Scenes/Alpha");
        ASSERT_TRUE(scene);
        // Layer 8 is the first one handed out. The second runtime getting 8 again for "Board"
        // shows that the slot was given back, not just the name forgotten.
        EXPECT_EQ(engine::Layers::Register("Shelves"), 8);
        engine::SortingLayers::Set({"Back", "Default"});
        ASSERT_TRUE(engine::SaveStore::Default().Save("coins", 5));
    }
    EXPECT_FALSE(scene);  // the loaded assets went with their runtime

    // A bare runtime rather than another TestApp, because the harness sets a data folder and
    // content root of its own and would hide the plain starting values checked here.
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

TEST(TestApp, MountsFixtureContentAndStartsAtBuildIndexZero) {
    TestApp app(kContent);
    EXPECT_EQ(app.runtime().buildScenes(), (Strings{"Alpha", "Beta"}));
    ASSERT_TRUE(app.LoadFirstScene());
    // Has to be an ASSERT: the next lines dereference the scene.
    ASSERT_NE(app.runtime().activeScene(), nullptr);
    EXPECT_EQ(app.runtime().activeScene()->name(), "Alpha");
    EXPECT_EQ(app.runtime().activeScene()->buildIndex(), 0);
}

TEST(TestApp, FindsObjectsByNameAndByPathFromARoot) {
    TestApp app;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* close = GameObject::Create("BtnClose", &panel->transform());
    close->AddComponent<Marker>();
    // The inactive object is made on purpose: Find must return it as readily as an active one.
    close->SetActive(false);
    // A second object of the same name, at the root and created last. It is found by name only
    // once the first is gone.
    GameObject* other = GameObject::Create("BtnClose");

    EXPECT_EQ(app.Find("BtnClose").get(), close);  // pre-order: the inactive child comes first
    EXPECT_EQ(app.Find("Canvas/Panel/BtnClose").get(), close);
    EXPECT_EQ(app.Find("Panel").get(), panel);
    EXPECT_FALSE(app.Find("Panel/BtnClose"));  // a path starts at a root
    EXPECT_FALSE(app.Find("Canvas/BtnClose"));
    EXPECT_FALSE(app.Find("Missing"));
    EXPECT_TRUE(app.FindComponent<Marker>("Canvas/Panel/BtnClose"));
    EXPECT_FALSE(app.FindComponent<Marker>("Canvas"));

    // Kept across the destruction to show that the handle empties by itself instead of dangling.
    auto found = app.Find("Canvas/Panel/BtnClose");
    engine::Destroy(canvas);
    // The destruction is complete after one frame. Destroying the canvas takes its children along,
    // so BtnClose goes too, although only the root was named.
    app.RunFrames(1);
    EXPECT_FALSE(found);
    EXPECT_EQ(app.Find("BtnClose").get(), other);
}

// No content; a main camera at the origin showing 10 world units of height on the 540 x 960 display
// (96 pixels a unit), touches tracked.
class KitTest : public ::testing::Test {
protected:
    // Sets up what taps need: a tagged main camera to map between world and screen, and a
    // TouchInput to turn pumped events into touches. The camera stands at z -10, so objects placed
    // at z 0 lie in front of it.
    KitTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        GameObject::Create("Touch")->AddComponent<engine::TouchInput>();
    }

    // The collider is centred on the given position, so an object at (1, 2, 0) covers x 0.5 to 1.5
    // and y 1.5 to 2.5.
    engine::TouchSelectable& MakeSelectable(const std::string& name, engine::Vec3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();  // 1 x 1 unit
        return *go->AddComponent<engine::TouchSelectable>();
    }
    // The object is created detached because its RectTransform is supplied at creation; Attach
    // then puts it into the running app. A null parent makes it a root, as for the canvas. The
    // cast holds because the transform was made as a RectTransform two lines earlier.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 size) {
        GameObject* go =
            app.runtime().Attach(GameObject::CreateDetached(name, std::make_unique<engine::RectTransform>()),
                                 parent ? &parent->transform() : nullptr);
        static_cast<engine::RectTransform&>(go->transform()).SetSizeDelta(size);
        return go;
    }
    // A canvas over the camera's view with a 200 x 100 button, pivot at its bottom-left corner so that
    // its position is not its centre, at canvasRoot/Popup(Clone)/Panel/BtnBuy.
    engine::Button& MakeShop() {
        GameObject* canvas = MakeRect("Canvas", nullptr, {100, 100});
        canvas->AddComponent<engine::Canvas>();
        GameObject* popup = MakeRect("Popup(Clone)", canvas, {800, 800});
        GameObject* panel = MakeRect("Panel", popup, {600, 600});
        GameObject* buy = MakeRect("BtnBuy", panel, {200, 100});
        static_cast<engine::RectTransform&>(buy->transform()).SetPivot({0, 0});
        buy->AddComponent<engine::Image>();
        engine::Button* button = buy->AddComponent<engine::Button>();
        app.RunFrames(1);  // laid out
        return *button;
    }

    TestApp app;
    engine::Camera* camera = nullptr;
};

// Runs the same tap as a mouse (pointer 0) and as a finger (pointer 1) and expects the same touch
// behaviour from both, with different SDL events underneath. The press falls in the first frame
// and the release in the second.
TEST_F(KitTest, TapOnAPointSelectsTheColliderThereThroughSdlEventsInTwoFrames) {
    struct Case {
        const char* name;
        int pointer;
        Strings sdl;  // the SDL events the host pumped, with their frame counted from the tap's start
    };
    const Case cases[] = {
        {"mouse", 0, {"mouse down 1", "mouse up 2"}},
        {"finger", 1, {"finger down 1", "finger up 2"}},
    };
    engine::TouchSelectable& cup = MakeSelectable("Cup", {1, 2, 0});
    app.RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strings sdl, touch;
        // Frame numbers are recorded relative to this count, so the expected lists read "1" and
        // "2" however many frames earlier cases ran.
        const long start = engine::Time::frameCount();
        auto pumped = app.runtime().Service<engine::PlatformEvents>().event.Connect([&](const SDL_Event& e) {
            auto seen = [&](const char* what) {
                // The inner parentheses are needed: they build a std::string first, whereas what +
                // " " would try to add two pointers and not compile.
                sdl.push_back(what + (" " + std::to_string(engine::Time::frameCount() - start)));
            };
            if (e.type == SDL_MOUSEBUTTONDOWN) seen("mouse down");
            if (e.type == SDL_MOUSEBUTTONUP) seen("mouse up");
            if (e.type == SDL_FINGERDOWN) seen("finger down");
            if (e.type == SDL_FINGERUP) seen("finger up");
        });
        auto selected = cup.onSelected.Connect([&] { touch.push_back("selected"); });
        auto tapped = engine::TouchSystem::Get().onFingerTap.Connect([&](const engine::Finger& f) {
            touch.push_back("tap " + std::to_string(f.index) + " at " +
                            std::to_string(int(f.screenPosition.x)) + ", " +
                            std::to_string(int(f.screenPosition.y)));
        });
        auto deselected = cup.onDeselected.Connect([&] { touch.push_back("deselected"); });

        // With the camera at the origin, x is 270 + 1 * 96 = 366 and y is 480 - 2 * 96 = 288;
        // screen y grows downward while world y grows upward.
        app.Tap({366, 288}, c.pointer);  // world (1, 2)
        EXPECT_EQ(engine::Time::frameCount(), start + 2);
        EXPECT_EQ(sdl, c.sdl);
        const std::string tap = "tap " + std::to_string(c.pointer);
        // The order is part of the check: selection comes on the press, then the tap is reported,
        // and deselection follows it.
        EXPECT_EQ(touch, (Strings{"selected", tap + " at 366, 288", "deselected"}));

        touch.clear();
        // This pixel is about (-1.8, -4.4) in the world, well outside the cup, so the tap is still
        // reported but nothing is selected.
        app.Tap({100, 900}, c.pointer);  // open ground
        EXPECT_EQ(touch, (Strings{tap + " at 100, 900"}));
    }
}

TEST_F(KitTest, TapOnAnObjectHitsAWorldObjectUnderAPannedCameraAndAButtonAtItsRectCentre) {
    camera->transform().SetPosition({3, -2, -10});
    engine::TouchSelectable& cup = MakeSelectable("Cup", {4.5f, -4, 0});
    int selections = 0;
    auto selected = cup.onSelected.Connect([&] { ++selections; });
    engine::Button& buy = MakeShop();
    int clicks = 0;
    auto clicked = buy.onClick.Connect([&] { ++clicks; });

    // The cup lies 1.5 units right of the camera and 2 below it, so the expected pixel is (414,
    // 672). Leaving the camera's position out of the calculation would give (702, 864) instead.
    ExpectNear(app.ScreenPoint(cup.gameObject()), {270 + 1.5f * 96, 480 + 2 * 96});
    app.Tap(cup.gameObject());
    EXPECT_EQ(selections, 1);

    // 200 x 100 canvas units from its bottom-left corner at the canvas centre; half a pixel a unit.
    ExpectNear(app.ScreenPoint(buy.gameObject()), {270 + 50, 480 - 25});
    // Uses a finger where the tap on the cup used the default pointer, so the two taps together
    // also cover the pointer argument.
    app.Tap(buy.gameObject(), 1);
    EXPECT_EQ(clicks, 1);
    // Still 1 from the earlier tap: pressing the button selected nothing in the world.
    EXPECT_EQ(selections, 1);
}

TEST_F(KitTest, ClickPressesAndReleasesAButtonFoundByPathOnce) {
    engine::Button& buy = MakeShop();
    int clicks = 0;
    auto clicked = buy.onClick.Connect([&] { ++clicks; });
    const long start = engine::Time::frameCount();
    // Unlike the paths given to Find above, this one doesn't begin at a root: Popup lies under
    // Canvas.
    EXPECT_TRUE(app.Click("Popup/Panel/BtnBuy"));  // a copy answers to its template's name
    EXPECT_EQ(clicks, 1);
    // A click costs the same two frames as a tap, one to press and one to release.
    EXPECT_EQ(engine::Time::frameCount(), start + 2);
    EXPECT_TRUE(app.Click("Canvas/Popup(Clone)/Panel/BtnBuy"));
    EXPECT_EQ(clicks, 2);
}

// Drives Click into its refusals and checks three things for each: the test failure says why, the
// return value is false, and onClick never fires.
TEST_F(KitTest, ClickFailsTheTestSayingWhyAndClicksNothing) {
    engine::Button& buy = MakeShop();
    int clicks = 0;
    auto clicked = buy.onClick.Connect([&] { ++clicks; });
    // A sibling of the button, created after it and large enough to cover it. While active, it
    // takes the press meant for the button, which is the last case.
    GameObject* cover = MakeRect("Cover", &buy.transform().parent()->gameObject(), {600, 600});
    cover->AddComponent<engine::Image>();
    cover->SetActive(false);
    struct Case {
        const char* path;
        std::function<void()> arrange;
        const char* why;
    };
    const Case cases[] = {
        {"Popup/Panel/BtnSell", [] {}, "Click Popup/Panel/BtnSell: no such object"},
        {"Popup/Panel", [] {}, "no Button on it"},
        {"Popup/Panel/BtnBuy", [&] { buy.interactable = false; }, "the button is not interactable"},
        {"Popup/Panel/BtnBuy", [&] { buy.gameObject().SetActive(false); }, "the button is not shown"},
        {"Popup/Panel/BtnBuy", [&] { cover->SetActive(true); },
         "went to Canvas/Popup(Clone)/Panel/Cover, not the button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Undoes whatever the previous case arranged, so the cases don't depend on their order in
        // the table.
        buy.interactable = true;
        buy.gameObject().SetActive(true);
        cover->SetActive(false);
        c.arrange();
        // Gives the arranged change a frame to take effect before the click is tried.
        app.RunFrames(1);
        // Starts as true, so a false afterwards can only have come from Click.
        bool clickedIt = true;
        // Click reports its refusal as a failure of the running test. This macro intercepts it and
        // passes only if there is exactly one non-fatal failure and its text contains the reason,
        // so the expected refusal doesn't fail this test.
        EXPECT_NONFATAL_FAILURE(clickedIt = app.Click(c.path), c.why);
        EXPECT_FALSE(clickedIt);
        // The counter is never reset, so a click let through by an earlier case would show here
        // too.
        EXPECT_EQ(clicks, 0);
    }
}

TEST(Kit, ScreenshotWritesTheDrawnFrameAsAPngOfTheDisplaySize) {
    // An unusual, non-square size, so a picture saved at the default 540 x 960, or with its sides
    // swapped, can't pass.
    TestApp small(engine_tests::TestAppOptions{"", 60, 40});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = engine::Camera::kMainCameraTag;
    // Nothing else is in the scene, so the whole frame should be this red and checking the first
    // pixel is enough.
    cam->AddComponent<engine::Camera>()->backgroundColor = {1, 0, 0, 1};
    small.RunFrames(1);
    // Inside the app's data folder, so the picture is removed together with the app.
    const std::string path = small.dataDir() + "/frame.png";
    ASSERT_TRUE(small.Screenshot(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    // Stops here on a failed load, since the surface is dereferenced next; IMG_GetError supplies
    // the reason.
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, 60);
    EXPECT_EQ(shot->h, 40);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*static_cast<Uint32*>(shot->pixels), shot->format, &r, &g, &b);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 0, 0}));
    // IMG_Load hands the surface to the caller, who has to free it.
    SDL_FreeSurface(shot);

    bool written = true;
    // The folder doesn't exist, so the write fails. Screenshot must both fail the running test,
    // naming the path, and return false.
    EXPECT_NONFATAL_FAILURE(written = small.Screenshot("/nonexistent/frame.png"),
                            "no screenshot at /nonexistent/frame.png");
    EXPECT_FALSE(written);
}

}  // namespace
