// An event map played in the shipped level scene: a content folder of the game's own content plus a
// fixture event level and a fixture event map (the content service is scripted), the start-up
// scene's services, the clock on the game's fixed steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "engine/anim/Vignette.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/AddressableManager.h"
#include "events/MapController.h"
#include "events/PopupEventWin.h"
#include "events/PopupTimingOut.h"
#include "events/Timer.h"
#include "events/TimerUIController.h"
#include "level/Item.h"
#include "level/SpawnManager.h"
#include "level_screen/UIGame.h"
#include "menu/UIMenu.h"
#include "services/AdvertisementManager.h"
#include "services/InternetTracking.h"
#include "support/Files.h"
#include "support/OfflineEndpoints.h"
#include "support/RunUntil.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using game::PopupName;

constexpr float kLimit = 180;       // seconds: event 1's card
constexpr int kObjects = 6;         // event 1's find list: 2 balloons, a cake, 3 flowers
constexpr double kLoadBound = 180;  // seconds of real time; only a failure waits so long

// The game's content with the event level of event 1 and a map template whose picture is 54 x 96
// world units (a 2.56-unit panel scaled up).
std::string WriteContent(const engine_tests::TempFolder& dir) {
    fs::copy(HO_CONTENT_DIR, dir.path(), fs::copy_options::recursive);  // the resources refuse links
    std::string items;
    // Has to agree with the counts in the database text below: 2 + 1 + 3 = 6 objects.
    const char* names[kObjects] = {"Balloon", "Balloon", "Cake", "Flower", "Flower", "Flower"};
    // Keys count from 1 and ids from 0, and x goes from -5 to 5 in steps of 2, so the objects
    // don't share a place. The first is key "1", id 0, x -5; the last is key "6", id 5, x 5.
    for (int i = 0; i < kObjects; ++i)
        items += std::string(i ? "," : "") + "\"" + std::to_string(i + 1) + "\": {\"itemName\": \"" +
                 names[i] + "\", \"id\": " + std::to_string(i) +
                 ", \"layOut\": 10, \"position\": {\"x\": " + std::to_string(i * 2 - 5) +
                 ", \"y\": 0, \"z\": 0}, \"scale\": {\"x\": 1, \"y\": 1, \"z\": 1}, "
                 "\"typeItem\": 2}";
    engine_tests::WriteText(dir / "JsonDataLevel/Event/Event1.json",
                            "{\"itemsInteractable\": {}, \"items\": {" + items + "}, \"key\": {}}");
    engine_tests::WriteText(dir / "Database/EventLevelDatabase/Event1.json",
                            R"({"type": "LevelDatabase", "fields": {"mapData": [{"level": "Event 1",
      "allItemCount": 6, "listItem": [{"itemName": "Balloon", "itemCount": 2},
      {"itemName": "Cake", "itemCount": 1}, {"itemName": "Flower", "itemCount": 3}]}]}})");
    // The picture's scale gives the map's size: 21.09375 x 2.56 = 54 and 37.5 x 2.56 = 96. The
    // tests that check the size depend on both factors.
    engine_tests::WriteText(dir / "TestEvent/EventMap.json", R"({"name": "Event1",
      "components": [{"type": "MapController", "backgroundImage": "Picture#SpriteRenderer",
                      "onMapBGFinishLoading": "Events/OnMapBGFinishLoading"}],
      "children": [{"name": "Picture", "transform": {"localScale": [21.09375, 37.5, 1]},
                    "components": [{"type": "SpriteRenderer", "sprite": "Sprites/UI/PopupPanel",
                                    "sortingOrder": -1000}]}]})");
    return dir.path();
}

// Builds an app on the extended content, stays in the first scene and adds the popup, audio and
// content services the level needs. A test calls PlayEvent to get into the level, and usually
// Start to set the clock going; the helpers below then act on popups by name.
class EventPlay : public ::testing::Test {
protected:
    EventPlay() {
        // Written before the first scene loads, so its services start with these endpoints.
        engine_tests::WriteOfflineEndpoints(app.dataDir());
        EXPECT_TRUE(app.LoadFirstScene());
        if (auto splash = app.Find("Splash")) splash->SetActive(false);  // stay in this scene
        for (const char* path : {"Services/PopupController", "Services/AudioSystem"})
            EXPECT_TRUE(engine::Instantiate(engine::Resources::Load<engine::Template>(path))) << path;
        // The component exists, but its answers are scripted: the package counts as downloaded and
        // the map comes from the template WriteContent wrote.
        engine::GameObject::Create("Content")->AddComponent<game::AddressableManager>();
        game::AddressableManager::Script(
            game::AddressableManager::Scripted{.downloaded = true, .mapTemplate = "TestEvent/EventMap"});
        Online(true);
        app.RunFrames(1);
        record().tutItem = record().tutItemInteractable = true;
    }
    // The script is static and outlives the fixture, so it has to be cleared or the next test in
    // this process would get it too.
    ~EventPlay() override { game::AddressableManager::Script(std::nullopt); }

    // The level scene on event 1 with its map, as the events screen's play starts it.
    void PlayEvent() {
        // Waits in two steps, because the spawner can report its load finished before the map has
        // been built. Sets map and timer, which are empty until this has run.
        auto dm = game::DataManager::instance;
        dm->isEventMap = true;
        dm->eventMapIndex = 1;
        app.runtime().LoadSceneAsync(game::LoadSceneManager::kScenePlay);
        engine_tests::RunUntil(
            app, [] { return game::SpawnManager::instance && game::SpawnManager::instance->loadFinished(); },
            kLoadBound);
        // RunUntil also returns when its bound passes, so the condition is checked again before
        // anything relies on it.
        ASSERT_TRUE(game::SpawnManager::instance && game::SpawnManager::instance->loadFinished());
        // The spawner builds the map from the content service.
        engine_tests::RunUntil(
            app, [] { return engine::FindObjectOfType<game::MapController>() != nullptr; }, kLoadBound);
        auto* controller = engine::FindObjectOfType<game::MapController>();
        ASSERT_TRUE(controller);
        map = engine::Ref<engine::GameObject>(&controller->gameObject());
        app.RunFrames(2);
        timer = engine::Ref<game::Timer>(engine::FindObjectOfType<game::Timer>());
        ASSERT_TRUE(timer);
    }
    // Sets the device's state and the tracker's probe result together, so the two can't disagree.
    // The tracker is skipped while it doesn't exist.
    void Online(bool online) {
        engine::Device::Get().SetNetworkReachable(online);
        if (auto tracking = game::InternetTracking::instance) tracking->SetProbeResult(online);
    }

    game::GameData& record() { return *game::DataManager::instance->gameData; }
    game::PopupController& popups() { return *game::PopupController::Instance(); }
    // Counts the popups of this name that are not on their way out, so a popup opened twice shows
    // up as 2 and a closing one as 0.
    int Open(PopupName name) {
        int n = 0;
        const std::string clone = game::PopupNameText(name) + "(Clone)";
        engine::Transform& root = popups().transform();
        for (int i = 0; i < root.childCount(); ++i) {
            auto* p = root.GetChild(i)->gameObject().GetComponent<game::Popup>();
            n += root.GetChild(i)->gameObject().name == clone && p && !p->hiding();
        }
        return n;
    }
    // Finds a component, or by default the object itself, inside a popup; the path "." means the
    // popup's own root. A missing popup, path or component gives null. Unlike Open, it also finds
    // a popup that is hiding.
    template <class T = engine::GameObject>
    T* Part(PopupName name, const std::string& path) {
        engine::Transform* popup = popups().transform().Find(game::PopupNameText(name) + "(Clone)");
        engine::Transform* t = popup ? (path == "." ? popup : popup->Find(path)) : nullptr;
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return &t->gameObject();
        else
            return t->gameObject().GetComponent<T>();
    }
    // Presses the button directly, without a touch position, so nothing drawn over it can get in
    // the way.
    void Click(PopupName name, const std::string& path) {
        auto* button = Part<engine::Button>(name, path);
        ASSERT_TRUE(button) << path;
        button->Click();
    }
    // The second at the end is already counted by the clock, so tests that call this go on from
    // about 179 seconds left, not 180.
    void Start() {
        ASSERT_EQ(Open(PopupName::PopupEventStart), 1);
        Click(PopupName::PopupEventStart, "Panel/BtnStart");
        app.RunFor(1);
    }
    // Every object of the event found the way a player's taps find them.
    void FindAll() {
        // The guard allows 600 steps of 0.1 s, a minute of game time, so an object that can't be
        // found ends in a failed check and not an endless loop.
        for (int guard = 0; guard < 600 && Found() < kObjects; ++guard) {
            auto& shown = game::SpawnManager::instance->spawnedItemList;
            // The list can be empty, or its first entry gone, between one find and the next; such
            // a round only lets time pass.
            if (!shown.empty() && shown.front()) {
                auto* s = shown.front()->GetComponent<engine::TouchSelectable>();
                s->SelectSelf();
                s->DeselectSelf();
            }
            app.RunFor(0.1);
        }
        ASSERT_EQ(Found(), kObjects);
    }
    static int Found() { return game::Timer::ObjectsFound(); }
    // Counts the plays of one clip over the app's whole life, so a sound that must come once can
    // be checked again later in the test.
    int Plays(int sfx) {
        auto clip = game::AudioSystem::Instance()->Sfx(sfx);
        const auto& plays = app.runtime().Service<engine::AudioDevice>().plays();
        return int(std::count_if(plays.begin(), plays.end(),
                                 [&](const engine::AudioPlay& p) { return p.clip == clip; }));
    }
    // One sum over the three booster counters, so a test sees the total paid and not how it is
    // split.
    int Boosters() { return record().hintNum + record().magNum + record().compassNum; }

    // The order of these members matters. The folder comes before the app, whose initializer fills
    // it, and is removed after the app has gone; the references come last, so they are released
    // while the app still exists.
    engine_tests::TempFolder content;
    engine_tests::TestApp app{engine_tests::TestAppOptions{WriteContent(content), 270, 480}};
    engine::Ref<engine::GameObject> map;
    engine::Ref<game::Timer> timer;
};

TEST_F(EventPlay, TheMapReportsItsSizeAndTheEventZoomAndTheLevelScreenKeepsIt) {
    PlayEvent();
    auto* controller = map->GetComponent<game::MapController>();
    EXPECT_NEAR(controller->size.x, 54, 1e-3);
    EXPECT_NEAR(controller->size.y, 96, 1e-3);
    app.RunFor(0.5);  // the level screen's start and fixed steps have run
    EXPECT_NEAR(game::UIGame::instance->mapSize.x, 54, 1e-3);
    EXPECT_NEAR(game::UIGame::instance->mapSize.y, 96, 1e-3);
    auto* pinch = engine::Camera::main()->GetComponent<engine::PinchZoomCamera>();
    // The event map sets both the current zoom and its limits, and the level screen's own start
    // must not put other values back.
    EXPECT_EQ(pinch->zoom, 12);
    EXPECT_EQ(pinch->clampMin, 12);
    EXPECT_EQ(pinch->clampMax, 18);
    EXPECT_TRUE(game::DataManager::instance->isEventMap);
    // A tablet keeps the scene's limits and says so.
    pinch->clampMin = 5;
    engine::AndroidBridge::Get().SetScreenLayout(0x13);  // size class 3, with other bits set
    // The lower limit was just set to 5, so a call that still applied the event's limits would
    // show as 12.
    controller->SetCameraZoomScaleOnEventMap();
    EXPECT_EQ(pinch->clampMin, 5);
    EXPECT_EQ(app.log().Messages(engine::LogLevel::Error).back(), "Đây là iPad");
    // Destroying the map is what ends the event state; the frame that follows lets the destruction
    // take effect.
    engine::Destroy(map.get());
    app.RunFrames(1);
    EXPECT_FALSE(game::DataManager::instance->isEventMap);
}

// The map may come in before the level screen starts: its size still holds.
TEST_F(EventPlay, AMapThatReportsBeforeTheLevelScreenStartsKeepsItsSize) {
    game::DataManager::instance->isEventMap = true;
    game::DataManager::instance->eventMapIndex = 1;
    // The handler runs when the scene has loaded, which puts the map in place ahead of the level
    // screen's start. The connection is held in a variable so it lasts for the whole wait.
    engine::Connection early = app.runtime().sceneLoaded.Connect([](engine::Scene&, engine::LoadSceneMode) {
        engine::Instantiate(engine::Resources::Load<engine::Template>("TestEvent/EventMap"));
    });
    app.runtime().LoadSceneAsync(game::LoadSceneManager::kScenePlay);
    // A camera size above 0 is taken as the sign that the level screen has started; the map size
    // must have survived that.
    engine_tests::RunUntil(
        app, [] { return game::UIGame::instance && game::UIGame::instance->camSize > 0; }, kLoadBound);
    ASSERT_TRUE(game::UIGame::instance);
    EXPECT_NEAR(game::UIGame::instance->mapSize.x, 54, 1e-3);
    EXPECT_NEAR(game::UIGame::instance->mapSize.y, 96, 1e-3);
}

// The authoring tool: each tagged object's children get the depth order of their height until one has
// nothing to sort; that one ends the whole pass.
TEST(MapControllerSorting, ChildrenTakeTheirDepthOrderUntilOneHasNothingToSort) {
    engine_tests::TestApp app;
    // Returns null for a child without a renderer, which is the child with nothing to sort.
    auto child = [](engine::GameObject& parent, float y, bool sprite) {
        engine::GameObject* go = engine::GameObject::Create("Child");
        go->transform().SetParent(&parent.transform(), false);
        go->transform().SetLocalPosition({0, y, 0});
        return sprite ? go->AddComponent<engine::SpriteRenderer>() : nullptr;
    };
    engine::GameObject* first = engine::GameObject::Create("Houses");
    engine::GameObject* second = engine::GameObject::Create("Trees");
    first->tag = second->tag = game::MapController::kSortingTag;
    // The order is -10 times the height, rounded with halves going to the even number: 1.25 gives
    // -12.5 and then -12, and -0.25 gives 2.5 and then 2. Higher objects are drawn further back.
    auto* high = child(*first, 1.25f, true);
    auto* low = child(*first, -0.25f, true);
    // The pass ends here. The next child, at height 3, would otherwise get -30, and so would the
    // one under the second object; both keep 0.
    child(*first, 0, false);
    auto* after = child(*first, 3, true);
    auto* later = child(*second, 3, true);
    auto* controller = engine::GameObject::Create("Map")->AddComponent<game::MapController>();
    controller->UpdateSortingOrder();
    EXPECT_EQ(high->sortingOrder, -12);  // -12.5 to the even neighbour
    EXPECT_EQ(low->sortingOrder, 2);     // 2.5 likewise
    EXPECT_EQ(after->sortingOrder, 0);
    EXPECT_EQ(later->sortingOrder, 0);
    // Both tagged objects are collected even though the pass ended inside the first one.
    EXPECT_EQ(controller->sortingObject.size(), 2u);
}

TEST(MapControllerTablet, SizeClassesThreeAndFourAreTablets) {
    // The size class is in the low four bits: 0x14 holds class 4 and is a tablet, 0x22 holds class
    // 2 and is not.
    for (auto [layout, tablet] :
         {std::pair{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {0x14, true}, {0x22, false}})
        EXPECT_EQ(game::MapController::IsTabletLayout(layout), tablet) << layout;
}

TEST_F(EventPlay, TheClockWaitsForStartCountsEachFixedStepAndPausesInTheSettings) {
    PlayEvent();
    // Two seconds pass with the start popup open; the exact comparison below shows that not one
    // step was counted.
    app.RunFor(2);
    EXPECT_FALSE(timer->timerActive);
    EXPECT_EQ(timer->currentTime, kLimit);
    EXPECT_EQ(Part<engine::GameObject>(PopupName::PopupEventStart, "Panel/Rewards/Boosters")->activeSelf(),
              true);
    Start();
    // 60 frames of 1/60 s hold 50 fixed steps of 0.02 s.
    EXPECT_NEAR(timer->currentTime, kLimit - 1, 1e-3);
    auto panel = app.FindComponent<game::TimerUIController>("Canvas/UICountdownTimerEvent");
    ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
    // The slider holds the share of time left, 179 / 180, or about 0.994, and the text shows the
    // same 179 seconds as 02:59.
    EXPECT_NEAR(panel->timeSlider->value(), (kLimit - 1) / kLimit, 1e-4);
    EXPECT_EQ(panel->timeRemaining->text, "02:59");
    EXPECT_EQ(panel->progressText->text, "0/6");

    game::UIGame::instance->btnSetting->Click();
    app.RunFor(1);
    ASSERT_EQ(Open(PopupName::PopupSettingGame), 1);
    EXPECT_FALSE(timer->timerActive);
    // Read once the settings are open, because the clock may have run a few steps before the popup
    // stopped it.
    const float paused = timer->currentTime;
    app.RunFor(2);
    EXPECT_EQ(timer->currentTime, paused);
    // Closing the settings starts the clock again without delay: the second that follows is
    // counted in full, to within a thousandth.
    Part<game::Popup>(PopupName::PopupSettingGame, ".")->Hide();
    app.RunFor(1);
    EXPECT_NEAR(timer->currentTime, paused - 1, 1e-3);
}

TEST_F(EventPlay, RunningOutWarnsOnceOpensTheLosePopupOnceAndTheVideosExtraTimeRestartsTheClock) {
    PlayEvent();
    Start();
    // The first number is added to the time left, so the wanted time minus the current one sets
    // the clock: 12 - 179 = -167 takes it from 179 to 12.
    timer->SetTimeCountdown(engine::Vec2{12 - timer->currentTime, 0});  // 12 s left
    app.RunFor(2.4);                                                    // 9.6 s left
    auto warning = app.FindComponent<game::PopupTimingOut>("Canvas/TimingOut");
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->container->activeSelf());
    // 9.6 seconds are shown rounded, as 10, and not cut down to 9.
    EXPECT_EQ(warning->cdText->text, "10");
    EXPECT_GT(engine::Vignette::Get().intensity(), 0);
    EXPECT_EQ(Plays(game::AudioSystem::kSfxBurst), 1);
    // 9.6 seconds were left, so the clock runs out inside these 10 and both the warning and the
    // red frame must have gone by the end.
    app.RunFor(10);
    EXPECT_FALSE(timer->timerActive);
    EXPECT_LE(timer->currentTime, 0);
    EXPECT_FALSE(warning->container->activeSelf());
    EXPECT_FALSE(engine::Vignette::Get().enabled());
    // Time goes on after the loss, so a clock that reported it again would have opened a second
    // popup by now.
    app.RunFor(3);
    EXPECT_EQ(Open(PopupName::PopupEventLose), 1);
    EXPECT_EQ(Part<engine::Text>(PopupName::PopupEventLose, "Panel/ExtraTime/Text")->text, "+30s");

    Click(PopupName::PopupEventLose, "Panel/BtnAds");
    Click(PopupName::PopupEventLose, "Panel/BtnAds");  // a second tap asks for no second video
    app.RunFor(6.5 + 1);                               // the stand-in's countdown, then its reward
    EXPECT_EQ(Open(PopupName::PopupEventLose), 0);
    EXPECT_TRUE(timer->timerActive);
    // The reward gives 30 seconds, and part of them has already passed by the time of this check,
    // hence a range and not one value.
    EXPECT_GT(timer->currentTime, 25);  // the extra time, counting again since the reward
    EXPECT_LT(timer->currentTime, 30);
    // Back in the warning range: digits again, but no second sound this level.
    timer->SetTimeCountdown(engine::Vec2{9 - timer->currentTime, 0});
    app.RunFor(0.2);
    EXPECT_TRUE(warning->container->activeSelf());
    warning->UpdateText({8.5f, 0});
    EXPECT_EQ(warning->cdText->text, "8");  // 8.5 goes to the even neighbour
    // The count covers the whole level, so it is still 1 after the clock has been in the warning
    // range twice.
    EXPECT_EQ(Plays(game::AudioSystem::kSfxBurst), 1);
}

TEST_F(EventPlay, GivingUpGoesBackToTheMenusEventsScreenOnce) {
    PlayEvent();
    // Opens the lose popup directly, since this test is about leaving it and not about how the
    // time ran out.
    popups().ShowPopup(PopupName::PopupEventLose, true, 0);
    app.RunFor(1);
    Click(PopupName::PopupEventLose, "Panel/BtnSkip");
    // The second tap comes before any frame has run, so the popup itself must ignore it.
    Click(PopupName::PopupEventLose, "Panel/BtnSkip");
    engine_tests::RunUntil(
        app, [] { return game::UIMenu::instance && !game::LoadSceneManager::instance->IsChangingScene(); },
        kLoadBound);
    ASSERT_TRUE(game::UIMenu::instance);
    EXPECT_TRUE(game::UIMenu::instance->selectedTaskbar.at(3)->activeSelf());
    // A second request for the menu would leave this warning in the log, so its absence shows that
    // the scene change was asked for once.
    for (const std::string& line : app.log().Messages(engine::LogLevel::Warning))
        EXPECT_EQ(line.find("ignored: a scene change is under way"), std::string::npos) << line;
}

TEST_F(EventPlay, AnOfflineWinStopsTheClockAndTheWinOpensOnceOnline) {
    PlayEvent();
    Start();
    Online(false);
    app.RunFor(1);
    // The last object is found while offline: the clock must stop at once, but the win popup has
    // to wait for the connection.
    FindAll();
    EXPECT_FALSE(timer->timerActive);
    EXPECT_EQ(Open(PopupName::PopupEventWin), 0);
    // The settings' close must not set a won clock going, and no time runs out.
    game::UIGame::instance->btnSetting->Click();
    app.RunFor(1);
    if (auto settings = Part<game::Popup>(PopupName::PopupSettingGame, ".")) settings->Hide();
    // If the clock were still going, this one second would be gone long before the 5 below are
    // over, and the lose popup would open.
    timer->SetTimeCountdown(engine::Vec2{1 - timer->currentTime, 0});  // a second left, stopped
    app.RunFor(5);
    EXPECT_FALSE(timer->timerActive);
    EXPECT_EQ(Open(PopupName::PopupEventLose), 0);
    Online(true);
    app.RunFrames(2);
    // The notice about the missing connection may or may not be showing at this point, so it is
    // closed only if it is there.
    if (auto none = Part<game::Popup>(PopupName::PopupNoInternet, ".")) none->Hide();
    app.RunFor(2);
    EXPECT_EQ(Open(PopupName::PopupEventWin), 1);
    EXPECT_EQ(app.FindComponent<game::TimerUIController>("Canvas/UICountdownTimerEvent")->progressText->text,
              "6/6");
}

TEST_F(EventPlay, AFirstWinPaysTheTemplatesListOnceAndMarksTheEventWonWhenItPays) {
    PlayEvent();
    Start();
    // Taken before the win, so the checks at the end measure only what the win has paid.
    const int boosters = Boosters(), coins = record().coin;
    FindAll();
    app.RunFor(1);
    ASSERT_EQ(Open(PopupName::PopupEventWin), 1);
    auto* win = Part<game::PopupEventWin>(PopupName::PopupEventWin, ".");
    EXPECT_FALSE(Part(PopupName::PopupEventWin, "Panel/BtnAds")->activeSelf());
    EXPECT_TRUE(Part(PopupName::PopupEventWin, "Panel/RewardItem")->activeSelf());
    EXPECT_EQ(Part<engine::Text>(PopupName::PopupEventWin, "Panel/RewardItem/Gift1/Count")->text, "x3");
    // The default of -1 tells a key never written from one written as 0. Opening the popup must
    // not mark the event as won yet.
    EXPECT_EQ(engine::Preferences::Default().GetInt("MapEvent1", -1), -1) << "not won before it pays";
    Click(PopupName::PopupEventWin, "Panel/BtnContinue");
    EXPECT_TRUE(win->paid());
    // Calls the handler itself, so the guard against paying twice has to be in the popup and can't
    // come from the button.
    win->OnContinueBtnClick();  // a second tap
    EXPECT_EQ(engine::Preferences::Default().GetInt("MapEvent1", -1), 1);
    app.RunFor(8);  // the claim's bursts and the loading screen, in game time
    engine_tests::RunUntil(
        app, [] { return bool(game::UIMenu::instance); }, kLoadBound);
    ASSERT_TRUE(game::UIMenu::instance) << "the payout ends back in the menu";
    // Nine boosters in total and no coins: the second tap added nothing, and a first win pays no
    // coins.
    EXPECT_EQ(Boosters(), boosters + 9);
    EXPECT_EQ(record().coin, coins);
    // One payout leaves one day in the record, in a form the game's own date parser can read back.
    ASSERT_EQ(record().finishedEventDay.size(), 1u);
    EXPECT_TRUE(engine::DateTime::ParseInvariant(record().finishedEventDay[0]));
}

// A repeat win pays one of its two rewards, whichever is taken first.
struct RepeatWin {
    const char* name;
    // The first flag taps the video's button; the second also taps continue before the video has
    // ended. Without a video, continue is tapped in any case.
    bool video, continueDuringVideo;
    // The expected changes: coins gained, boosters gained, and the number of days in the record
    // afterwards.
    int coins, boosters, days;
};

class RepeatWinPays : public EventPlay, public ::testing::WithParamInterface<RepeatWin> {};

TEST_P(RepeatWinPays, TwentyCoinsOrTheVideosBoostersNeverBoth) {
    const RepeatWin& c = GetParam();
    PlayEvent();
    // Marks the event as won before the popup opens, which makes the popup offer the repeat
    // rewards instead of the first win's list.
    engine::Preferences::Default().SetInt("MapEvent1", 1);
    const int boosters = Boosters(), coins = record().coin;
    popups().ShowPopup(PopupName::PopupEventWin, true, 0);
    app.RunFor(1);
    ASSERT_EQ(Open(PopupName::PopupEventWin), 1);
    auto* win = Part<game::PopupEventWin>(PopupName::PopupEventWin, ".");
    EXPECT_TRUE(Part(PopupName::PopupEventWin, "Panel/RepeatReward")->activeSelf());
    EXPECT_FALSE(Part(PopupName::PopupEventWin, "Panel/RewardItem")->activeSelf());
    if (c.video) {
        Click(PopupName::PopupEventWin, "Panel/BtnAds");
        win->OnAdsX2RewardBtnClick();  // a double tap
    }
    // With both flags set, continue comes while the video is still playing; it takes the coins,
    // and the video's later reward must then pay nothing.
    if (!c.video || c.continueDuringVideo) {
        win->OnContinueBtnClick();
        win->OnContinueBtnClick();  // a double tap
    }
    app.RunFor(6.5 + 1);  // the video's stand-in, when there is one, has rewarded
    // Waits for whichever reward arrives first and not for the expected one, so a wrong payout
    // ends the wait too and shows in the numbers below.
    engine_tests::RunUntil(
        app, [&] { return record().coin != coins || Boosters() != boosters; }, kLoadBound);
    // A second payout would arrive in this time, so the differences are read only after it.
    app.RunFor(5);  // every burst has landed
    EXPECT_EQ(record().coin - coins, c.coins);
    EXPECT_EQ(Boosters() - boosters, c.boosters);
    EXPECT_EQ(record().finishedEventDay.size(), size_t(c.days));
    engine_tests::RunUntil(
        app, [] { return game::UIMenu::instance && !game::LoadSceneManager::instance->IsChangingScene(); },
        kLoadBound);
    EXPECT_TRUE(game::UIMenu::instance) << "every payout ends back in the menu";
}

// The three rows are coins alone, the video alone, and coins taken during the video. The last
// argument puts each row's name into the test's name, so names may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(EventPlay, RepeatWinPays,
                         ::testing::Values(RepeatWin{"Coins", false, false, 20, 0, 0},
                                           RepeatWin{"Video", true, false, 0, 6, 1},
                                           RepeatWin{"CoinsWhileTheVideoPlays", true, true, 20, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
