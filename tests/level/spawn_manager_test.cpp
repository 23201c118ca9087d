/*
 * Drives a SpawnManager through its passes, routines, save, episode load and click effect, and
 * reads the results from its public fields. Objects are put into remainedItemList by hand; a pass
 * moves those it may show to spawnedItemList, which Shown counts. Some tests call SpawnPass
 * directly with a pass number, others start SpawnObj and let the app's frames run it. The derived
 * fixtures add what loading and tapping need, and call the base SetUp first because they use the
 * spawner it makes.
 */
#include "level/SpawnManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/touch/TouchInput.h"
#include "engine/touch/TouchSystem.h"
#include "level/JsonCreator.h"
#include "level_objects.h"
#include "services/Analytics.h"
#include "support/TestApp.h"

namespace game {
namespace {

using engine::Vec3;
using engine_tests::TestApp;

// The folder must stay declared before the app: members are built in declaration order, and the
// app's initialiser writes its content into that folder. They are destroyed in reverse, so the app
// goes before its folder.
struct SpawnerTest : ::testing::Test {
    engine_tests::TempFolder content;
    TestApp app{level_tests::WriteLevelContent(content)};
    engine::Camera* cam = nullptr;
    SpawnManager* spawner = nullptr;

    // The tests count on the limit of 5 and the delay of 1 second set here: of 20 objects 5 show
    // and 15 wait, and a run of 1.1 seconds covers one delay.
    void SetUp() override {
        game_tests::RegisterLevelLayers();
        cam = game_tests::MakeCamera();
        spawner = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        spawner->cam = cam;
        spawner->maxSpawn = 5;
        spawner->spawnDelay = 1;
    }
    // Objects in view stand at the centre, the others 30 units to the right.
    void Fill(int inView, int outOfView) {
        // Ids carry on from the list's length, so two calls in a row repeat none: Fill(2, 1) gives
        // 0, 1 and 2, and the next call starts at 3.
        int id = int(spawner->remainedItemList.size());
        for (int i = 0; i < inView; ++i)
            spawner->remainedItemList.emplace_back(game_tests::MakeItem("In", {0, 0, 0}, id++));
        for (int i = 0; i < outOfView; ++i)
            spawner->remainedItemList.emplace_back(game_tests::MakeItem("Out", {30, float(i), 0}, id++));
    }
    int Shown() const { return int(spawner->spawnedItemList.size()); }
};

TEST_F(SpawnerTest, NothingInViewIsShownUntilTheCameraMovesOrThe300thPass) {
    Fill(3, 0);
    // The passes are numbered 0 to 299, one short of the limit. Each must return true, which tells
    // the routine to go on because objects remain.
    for (int pass = 0; pass < SpawnManager::kPassesBeforeAnywhere; ++pass)
        ASSERT_TRUE(spawner->SpawnPass(pass));
    EXPECT_EQ(Shown(), 0);
    // Moving the camera away puts them out of view.
    cam->transform().SetPosition({100, 0, -10});
    // Pass number 1 is far below the limit, so the camera's move alone explains why the three
    // objects now show.
    spawner->SpawnPass(1);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(spawner->SpawnPass(2)) << "nothing remains: the routine ends";

    // A shown object is entered in both lists, so both are emptied. With the first three left in,
    // Shown would give 5 instead of 2.
    spawner->spawnedItemList.clear();
    spawner->attractableItemList.clear();
    cam->transform().SetPosition({0, 0, -10});
    Fill(2, 0);
    // The camera is back over the objects, so they are in view again; the pass number, now equal
    // to the limit, is what lets them show.
    spawner->SpawnPass(SpawnManager::kPassesBeforeAnywhere);
    EXPECT_EQ(Shown(), 2) << "after 300 passes objects show wherever they stand";
    for (const auto& item : spawner->spawnedItemList) EXPECT_TRUE(item->gameObject().activeSelf());
}

TEST_F(SpawnerTest, SeveralRoutinesNeverShowMoreThanMaxSpawnAndAFindIsRefilled) {
    Fill(0, 20);
    // Four routines work on the same lists, so the limit has to hold for them together. If each
    // kept its own count of 5, all 20 objects could show.
    for (int i = 0; i < 4; ++i) spawner->SpawnObj();
    // The limit is checked after every frame, since an overshoot that lasted a few frames would
    // not be seen at the end.
    for (int frame = 0; frame < 300; ++frame) {
        app.RunFrames(1);
        ASSERT_LE(Shown(), 5) << "frame " << frame;
    }
    EXPECT_EQ(Shown(), 5);
    EXPECT_EQ(spawner->attractableItemList.size(), 5u);
    // A find frees a place; a routine fills it within a spawn delay.
    engine::Destroy(&spawner->spawnedItemList.front()->gameObject());
    // The entry goes after the object is destroyed, because it is the way to reach that object.
    // Erasing it is what brings the count down to 4 and opens the place.
    spawner->spawnedItemList.erase(spawner->spawnedItemList.begin());
    app.RunFor(1.1);
    EXPECT_EQ(Shown(), 5);
    // Of 20 objects, 5 were shown at first and 1 replaced the find, which leaves 14.
    EXPECT_EQ(spawner->remainedItemList.size(), 14u);
}

TEST_F(SpawnerTest, FirstPassShowsAtOnceLaterOnesFadeInAndGetTheirColourBack) {
    Fill(0, 2);
    const engine::Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    for (auto& item : spawner->remainedItemList) item->GetComponent<engine::SpriteRenderer>()->color = tint;
    // With one place, a pass shows one object, so back() is the object of the pass just run. Both
    // objects stand out of view, so low pass numbers may show them.
    spawner->maxSpawn = 1;
    ASSERT_TRUE(spawner->currentLvItemFoundList.firstSpawn);
    spawner->SpawnPass(0);
    auto* first = spawner->spawnedItemList.back()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(first->color, tint) << "the episode's very first pass does not fade";
    EXPECT_FALSE(spawner->currentLvItemFoundList.firstSpawn);

    // The single place has to be freed, or the second pass would find the limit reached and show
    // nothing.
    spawner->spawnedItemList.clear();
    spawner->SpawnPass(1);
    auto* second = spawner->spawnedItemList.back()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(second->color.a, 0);
    app.RunFor(0.2);
    // Half opacity after 0.2 s fits a fade from 0 to 1 in 0.4 s. A fade to the tint's own alpha of
    // 0.8 in that time would stand at 0.4, outside the tolerance. The tint, alpha included, has to
    // be back by 0.45 s.
    EXPECT_NEAR(second->color.a, 0.5f, 0.05f);
    app.RunFor(0.25);
    EXPECT_EQ(second->color, tint);
}

TEST_F(SpawnerTest, SaveWritesTheEpisodeRecordInPlaceOrAppendsIt) {
    auto record = [](int map, int level, std::vector<int> found = {}) {
        ItemFoundList r(map, level);
        r.itemFoundIdList = std::move(found);
        return r;
    };
    struct Case {
        const char* what;
        std::vector<ItemFoundList> before;
        ItemFoundList current;
        std::vector<std::pair<int, int>> after;  // map, episode
        int foundAt;                             // position holding the current record's ids, -1 none
    };
    // Map and episode together identify a record: (1, 2) is found at position 1 and replaced
    // there, so the order of the others holds. A record of map 0, episode 0 is not written even
    // though it carries an id.
    const Case cases[] = {
        {"appends a new episode", {record(1, 1)}, record(1, 2, {7}), {{1, 1}, {1, 2}}, 1},
        {"replaces at its position",
         {record(1, 1), record(1, 2), record(2, 1)},
         record(1, 2, {7}),
         {{1, 1}, {1, 2}, {2, 1}},
         1},
        {"leaves out the placeholder", {record(1, 1)}, record(0, 0, {7}), {{1, 1}}, -1},
    };
    for (const Case& c : cases) {
        GameData data;
        data.itemFoundLists = c.before;
        spawner->currentLvItemFoundList = c.current;
        spawner->SaveData(data);
        std::vector<std::pair<int, int>> after;
        for (auto& r : data.itemFoundLists) after.emplace_back(r.mapIndex, r.levelIndex);
        EXPECT_EQ(after, c.after) << c.what;
        // The check is skipped for -1, which as a size_t would be an index far beyond the list.
        if (c.foundAt >= 0) {
            EXPECT_EQ(data.itemFoundLists[size_t(c.foundAt)].itemFoundIdList, std::vector<int>{7}) << c.what;
        }
    }
}

TEST_F(SpawnerTest, NothingIsSavedOnAnEventMapOrInTheMenuScene) {
    GameData data;
    spawner->currentLvItemFoundList = ItemFoundList(1, 1);
    auto* dm = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    dm->isEventMap = true;
    spawner->SaveData(data);
    EXPECT_TRUE(data.itemFoundLists.empty()) << "event map";
    dm->isEventMap = false;
    spawner->SaveData(data);
    // The same spawner and record are saved once the flag is off, which shows that the flag alone
    // held them back.
    EXPECT_EQ(data.itemFoundLists.size(), 1u);

    data.itemFoundLists.clear();
    ASSERT_TRUE(app.runtime().LoadFirstScene(1));  // the menu's build index
    // This spawner is made after the load, so it belongs to the menu scene. Its record equals the
    // one saved a moment ago, and the list was cleared so that a new entry would be noticed.
    auto* menuSpawner = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
    menuSpawner->currentLvItemFoundList = ItemFoundList(1, 1);
    menuSpawner->SaveData(data);
    EXPECT_TRUE(data.itemFoundLists.empty()) << "menu scene";
}

// The episode load: the level file at once, the map picture from its bundle in a later frame.
struct SpawnerLoadTest : SpawnerTest {
    engine::GameObject* mapView = nullptr;
    void SetUp() override {
        SpawnerTest::SetUp();
        engine::GameObject::Create("JsonCreator")->AddComponent<JsonCreator>();
        mapView = engine::GameObject::Create("MapView");
        spawner->mapView = engine::Ref<engine::GameObject>(mapView);
    }
    // LoadData only begins the work, as the picture arrives in a later frame. Five frames run here
    // so that callers can check the finished load as soon as this returns.
    void Load(SpawnManager& s, int map, int episode = 1) {
        GameData data;
        data.currentMap = map;
        data.currentLevel = episode;
        s.LoadData(data);
        app.RunFrames(5);
    }
    int AnalyticsLines() {
        std::ifstream in(Analytics::FilePath());
        int n = 0;
        // A line counts only if it equals the whole event text, so other events and episodes are
        // left out. If the file cannot be opened, the loop does not run and the result is 0.
        for (std::string line; std::getline(in, line);) n += line == R"({"event":"map1level1"})";
        return n;
    }
};

TEST_F(SpawnerLoadTest, MapPictureFromItsBundleUnderTheMapViewAndTheFirstPlayEventOnce) {
    Load(*spawner, 1);
    ASSERT_TRUE(spawner->loadFinished());
    EXPECT_EQ(spawner->loadError(), "");
    ASSERT_TRUE(spawner->mapObject);
    EXPECT_EQ(spawner->mapObject->parent(), mapView);
    EXPECT_EQ(app.log().Count(engine::LogLevel::Error), 0);
    // The stored 1 marks the episode as played. It outlives the spawner, which is why the second
    // spawner below sends no event.
    EXPECT_EQ(engine::Preferences::Default().GetInt("map1level1"), 1);
    EXPECT_EQ(AnalyticsLines(), 1);

    // Playing the same episode again sends nothing.
    engine::Destroy(&spawner->gameObject());
    app.RunFrames(1);
    auto* again = engine::GameObject::Create("SpawnManager2")->AddComponent<SpawnManager>();
    again->mapView = engine::Ref<engine::GameObject>(mapView);
    Load(*again, 1);
    EXPECT_TRUE(again->mapObject);
    EXPECT_EQ(AnalyticsLines(), 1);
}

TEST_F(SpawnerLoadTest, AFailedLevelFileStillSendsTheFirstPlayEventButSpawnsNothing) {
    // This object is out of view and so could show at once; without it, the empty spawned list at
    // the end would prove nothing.
    spawner->remainedItemList.emplace_back(game_tests::MakeItem("Out", {30, 0, 0}, 1));
    // The text is valid JSON but an array, so it is the shape of the content that makes the load
    // fail, not the parsing.
    engine_tests::WriteText(content / "JsonDataLevel/Map/Map1level2.json", "[1, 2]");  // not a level file
    Load(*spawner, 1, 2);                                                              // map 1's picture
    ASSERT_TRUE(spawner->loadFinished());
    EXPECT_NE(spawner->loadError(), "");
    EXPECT_TRUE(spawner->mapObject);
    EXPECT_EQ(engine::Preferences::Default().GetInt("map1level2"), 1);
    std::string text = engine_tests::ReadText(Analytics::FilePath());
    EXPECT_NE(text.find(R"({"event":"map1level2"})"), std::string::npos) << text;
    EXPECT_TRUE(spawner->spawnedItemList.empty());
}

TEST_F(SpawnerLoadTest, AMissingBundleOrPictureIsItsErrorLineAndNothingSpawns) {
    struct Case {
        int map;
        const char* line;
    };
    // The content has no bundle folder for map 2, while map 3's folder holds Other but no Map3.
    // The two cases therefore fail at different steps, each with its own line.
    const Case cases[] = {{2, "khong the tai asset bundle"}, {3, "Không tìm thấy prefab trong AssetBundle."}};
    for (const Case& c : cases) {
        auto* s = engine::GameObject::Create("Spawner" + std::to_string(c.map))->AddComponent<SpawnManager>();
        s->mapView = engine::Ref<engine::GameObject>(mapView);
        s->remainedItemList.emplace_back(game_tests::MakeItem("Out", {30, 0, 0}, 1));
        app.log().Clear();
        Load(*s, c.map);
        EXPECT_TRUE(s->loadFinished()) << c.map;
        EXPECT_NE(s->loadError(), "") << c.map;
        EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, c.line)) << c.map;
        EXPECT_FALSE(s->mapObject) << c.map;
        EXPECT_TRUE(s->spawnedItemList.empty()) << "no spawning after a failed load, map " << c.map;
        // Without a picture the episode is not marked as played. With a bad level file but a good
        // picture, as in the test above, it is.
        EXPECT_FALSE(engine::Preferences::Default().HasKey("map" + std::to_string(c.map) + "level1"));
    }
}

// Taps through the input layer at screen points of the 540 x 960 display (its centre is world (0, 0)).
struct ClickEffectTest : SpawnerTest {
    void SetUp() override {
        SpawnerTest::SetUp();
        engine::GameObject::Create("TouchInput")->AddComponent<engine::TouchInput>();
        spawner->clickParticle = engine::Resources::Load<engine::Template>("Fx/Click");
        spawner->mapView = engine::Ref<engine::GameObject>(engine::GameObject::Create("MapView"));
    }
    void Tap(engine::Vec2 screen) {
        app.Tap(screen);
        app.RunFrames(1);  // the effect starts the frame after the lift
    }
    // Effects are created as children of the map view, which starts empty, so its child count
    // tells how many have been shown.
    int Effects() const { return int(spawner->mapView->children().size()); }
};

TEST_F(ClickEffectTest, EmptyGroundShowsTheEffectWhereTheFingerLiftedObjectsAndInterfaceNothing) {
    Tap({270, 480});
    ASSERT_EQ(Effects(), 1);
    Vec3 at = spawner->mapView->children().front()->transform().position();
    EXPECT_NEAR(at.x, 0, 0.05f);
    EXPECT_NEAR(at.y, 0, 0.05f);
    EXPECT_NEAR(at.z, 15, 0.01f) << "25 in front of the camera at z -10";

    game_tests::MakeItem("Cup", {0, 0, 0}, 1, /*active*/ true);
    Tap({270, 480});
    EXPECT_EQ(Effects(), 1) << "a tap on an object";

    engine::TouchSystem::Get().overInterface = [](engine::Vec2) { return true; };
    // The point lies away from the cup at the centre, so the interface is what keeps the effect
    // from showing.
    Tap({100, 100});
    EXPECT_EQ(Effects(), 1) << "a tap on the interface";
}

TEST_F(ClickEffectTest, AFingerPastTheSixTapPointsIsAnErrorLineNotACrash) {
    // Seven touches, ids 0 to 6, go down before a frame runs, at x from 50 to 410 and so inside
    // the display. Ids 0 to 5 have tap points; id 6 must be reported while the others still get
    // their effects.
    for (int id = 0; id <= 6; ++id) app.Press({50.0f + 60 * id, 700}, id);  // the mouse and six fingers
    app.RunFrames(1);
    for (int id = 0; id <= 6; ++id) app.Release({50.0f + 60 * id, 700}, id);
    app.RunFrames(2);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "finger 6 has no tap point"));
    EXPECT_GE(Effects(), 6);
}

}  // namespace
}  // namespace game
