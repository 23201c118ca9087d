/*
 * Follows a tap on a hidden object or coin through the level's parts: the spawner records the id
 * and frees the place, the find step flies the object to the bar, and the album, the booster hint
 * and the name bubble react. The fixture builds those parts by hand in code, with the data manager
 * last, and taps are made directly on an object's TouchSelectable. Ids are recorded at the tap
 * itself, while coins are added when the flight ends, is cut short or a save comes first. Tests
 * therefore check some results before a frame runs and others after timed steps. The last test
 * lets the autoplayer finish a small level.
 */
#include "level/ItemController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Layers.h"
#include "engine/touch/TouchInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "level/AutoPlayer.h"
#include "level/Coin.h"
#include "level/JsonCreator.h"
#include "level/SpawnManager.h"
#include "level/TapRoad.h"
#include "level_objects.h"
#include "level_screen/ItemBarController.h"
#include "level_screen/UIGame.h"
#include "support/TestApp.h"
#include "tutorial/TutItem.h"

namespace game {
namespace {

using engine_tests::TestApp;

// The level scene's parts of the road of a tap, built by hand.
struct FindTest : ::testing::Test {
    // Declared before app, which is built from this folder; members are destroyed in reverse, so
    // the folder outlives the app.
    engine_tests::TempFolder content;
    TestApp app{level_tests::WriteLevelContent(content)};
    DataManager* data = nullptr;
    SpawnManager* spawner = nullptr;
    ItemController* finder = nullptr;
    UIGame* screen = nullptr;

    // Layers are registered first, since objects built later look theirs up by name.
    void SetUp() override {
        game_tests::RegisterLevelLayers();
        engine::GameObject::Create("JsonCreator")->AddComponent<JsonCreator>();
        auto* cam = game_tests::MakeCamera();
        spawner = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        spawner->cam = cam;
        // With a single place on the map, a waiting object can appear only after a find frees it,
        // which makes the order of the two visible.
        spawner->maxSpawn = 1;
        finder = engine::GameObject::Create("ItemController")->AddComponent<ItemController>();
        screen = engine::GameObject::Create("UIGame")->AddComponent<UIGame>();
        engine::GameObject::Create("ItemBar")->AddComponent<ItemBarController>();
        // Last, as after a scene load: it hands the record to the spawner and the level screen.
        data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    }
    // Goes through the instance on each call rather than keeping a reference to the record.
    GameData& record() { return *DataManager::instance->gameData; }
    // A shown hidden object, as the spawner leaves it.
    Item* Shown(const std::string& name, int id, engine::Vec3 at = {0, 0, 0}) {
        Item* item = game_tests::MakeItem(name, at, id, true);
        spawner->spawnedItemList.emplace_back(item);
        spawner->attractableItemList.emplace_back(item);
        return item;
    }
    // Selects and deselects with no touch input involved, so the handlers run inside this call.
    // The object of c needs a TouchSelectable.
    static void Tap(engine::Component& c) {
        auto* s = c.GetComponent<engine::TouchSelectable>();
        s->SelectSelf();
        s->DeselectSelf();
    }
};

// The handlers are connected in one order and expected in ascending stage value, 0 to 3, so the
// stage alone decides who goes first.
TEST_F(FindTest, DeselectHandlersRunInTheRoadsOrderWhateverTheEnablingOrder) {
    std::vector<int> order;
    std::vector<engine::Connection> stages;
    for (TapStage s :
         {TapStage::ItemBar, TapStage::LevelScreen, TapStage::ItemController, TapStage::SpawnManager})
        stages.push_back(
            TapRoad::OnDeselected(s, [&order, s](engine::TouchSelectable&) { order.push_back(int(s)); }));
    Item* item = game_tests::MakeItem("Cup", {}, 1, true);
    Tap(*item);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));

    // The spawner enabled last still records before the find step acts, so the find's new spawn
    // routine sees the place free and fills it in the same call.
    spawner->gameObject().SetActive(false);
    // Switching it off and on makes the spawner the last part to be enabled.
    spawner->gameObject().SetActive(true);
    Item* found = Shown("Teapot", 2);
    // The one object still waiting. Once Teapot's place is free it must move from the remained
    // list to the spawned one.
    spawner->remainedItemList.emplace_back(game_tests::MakeItem("Out", {30, 0, 0}, 3));
    Tap(*found);
    // No frame has run since the tap, so the place was freed and filled within it. Had the find
    // step acted first, it would have seen the place still taken.
    ASSERT_EQ(spawner->spawnedItemList.size(), 1u);
    EXPECT_EQ(spawner->spawnedItemList.front()->id, 3);
    EXPECT_TRUE(spawner->remainedItemList.empty());
}

// Two objects share a name but not an id: both ids are recorded, in tap order, while the album
// takes the name once.
TEST_F(FindTest, AFindRecordsTheIdFliesTheObjectAndEntersTheAlbumOnce) {
    int picked = 0;
    auto tut = TutItem::onItemPicked.Connect([&] { ++picked; });
    Item* first = Shown("Cup", 7);
    Item* second = Shown("Cup", 8, {1, 1, 0});
    // These refs turn empty when the objects are destroyed, which is how the end of the flight is
    // seen below.
    engine::Ref<engine::GameObject> a(first->gameObject()), b(second->gameObject());
    Tap(*first);
    Tap(*second);  // before the first has landed
    EXPECT_EQ(spawner->currentLvItemFoundList.itemFoundIdList, (std::vector<int>{7, 8}));
    EXPECT_EQ(std::count(record().itemCollection.begin(), record().itemCollection.end(), "Cup"), 1);
    EXPECT_EQ(picked, 2);
    // Switched off at once, so a second tap during the flight can't count the same object again.
    EXPECT_FALSE(a->GetComponent<engine::TouchSelectable>()->enabled()) << "not tappable again";
    auto* sprite = a->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sprite->sortingLayerName, "UI");
    EXPECT_EQ(sprite->sortingOrder, 100);

    app.RunFrames(1);
    EXPECT_EQ(a->GetComponent<Item>(), nullptr) << "its Item goes at the end of the frame";
    // Stops just short of the end of the rise. The object started at y = 0, so it should be close
    // to 1.25 and above 1.1.
    app.RunFor(finder->tweenDura - 0.05);
    EXPECT_GT(a->transform().position().y, 1.1f) << "rising by 1.25";
    app.RunFor(finder->tweenDura1 / 2);
    EXPECT_LT(a->transform().position().y, 0.5f) << "heading for the bar at the bottom of the view";
    // The other half of the second leg and a little more, so both flights have ended by now.
    app.RunFor(finder->tweenDura1 / 2 + 0.1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(spawner->spawnedItemList.empty());
}

TEST_F(FindTest, IdleCounterStartsThePulseAfterTenSecondsAndAFindResetsItToThirty) {
    // 9.5 seconds, then 0.6 more: the checks stand on either side of the ten-second mark.
    app.RunFor(9.5);
    EXPECT_FALSE(screen->zoomBoosterRunning());
    app.RunFor(0.6);
    EXPECT_TRUE(screen->zoomBoosterRunning());
    // A value other than 30, so the check below proves that the find sets the counter anew.
    screen->timeCountShowTutBooster = 3;
    Tap(*Shown("Cup", 1));
    EXPECT_FALSE(screen->zoomBoosterRunning());
    EXPECT_EQ(finder->timeCountItem30S, 30);
    EXPECT_EQ(screen->timeCountShowTutBooster, 30);
    // The same bracketing around the longer wait: 29.5 seconds are too few, 30.1 are enough.
    app.RunFor(29.5);
    EXPECT_FALSE(screen->zoomBoosterRunning());
    app.RunFor(0.6);
    EXPECT_TRUE(screen->zoomBoosterRunning());
}

// A coin on the map, tapped: its id recorded, the object gone, 5 coins added exactly once.
struct CoinTest : FindTest {
    // Builds a bare coin and taps it at once, with the id set beforehand because the tap records
    // it. The ref returned turns empty when the coin object is destroyed.
    engine::Ref<engine::GameObject> TapCoin(int id) {
        auto* go = engine::GameObject::Create("Coin");
        go->layer = engine::Layers::NameToLayer("Coin");
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<engine::TouchSelectable>();
        go->AddComponent<Coin>()->id = id;
        Tap(*go->GetComponent<Coin>());
        return engine::Ref<engine::GameObject>(go);
    }
};

TEST_F(CoinTest, FiveCoinsCountedOnceWhetherTheFlightLandsIsCutShortOrASaveComesFirst) {
    // ScreenGoes has to stay last: it destroys the level screen, which the passes before it still
    // use.
    enum class Then { Land, SaveThenLand, ScreenGoes };
    for (Then then : {Then::Land, Then::SaveThenLand, Then::ScreenGoes}) {
        SCOPED_TRACE(int(then));
        // Read anew in each pass, because the record carries over: if the first starts at n coins,
        // the next start at n + 5 and n + 10.
        const int before = record().coin;
        auto coin = TapCoin(4);
        EXPECT_EQ(spawner->currentLvItemFoundList.coinFoundIdList.back(), 4);
        EXPECT_EQ(record().coin, before) << "not before the flight lands";
        if (then == Then::SaveThenLand) {
            // Saving adds the coins still in flight to the record. The landing a moment later must
            // not add them again, so the last check of the pass expects before + 5, not before +
            // 10.
            data->SaveGame();
            EXPECT_EQ(record().coin, before + 5) << "the save counts the coins in flight";
        }
        if (then == Then::ScreenGoes) {
            // With the screen gone the flight can't land, yet its coins are counted by the end of
            // the next frame.
            engine::Destroy(&screen->gameObject());
            app.RunFrames(1);
            EXPECT_EQ(record().coin, before + 5);
        }
        app.RunFor(1);
        EXPECT_FALSE(coin);
        EXPECT_EQ(record().coin, before + 5);
        // Each pass taps a coin with id 4, so an id left over would satisfy the next pass's check
        // by itself.
        spawner->currentLvItemFoundList.coinFoundIdList.clear();
    }
}

TEST_F(CoinTest, QuittingDuringTheFlightSavesTheCoins) {
    const int before = record().coin;
    TapCoin(1);
    app.runtime().RequestQuit();
    app.RunFrames(1);
    // Reads the stored data back instead of the record in memory, so it proves that the coins were
    // added before the save was written.
    auto stored = DataManager::instance->DataHandler().Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->coin, before + 5);
}

// The shipped hidden-object template found under a canvas like the level scene's: a copy of its name
// bubble shows above it, on the canvas, with the find list's name, and goes after its time.
TEST_F(FindTest, TheNameBubbleShowsOnTheCanvasAboveTheFindWithItsName) {
    // The shipped template, its pictures and fonts must be in the content folder before the
    // template is loaded below.
    for (const char* part : {"LevelObjects", "Sprites/UI", "Fonts"}) {
        std::filesystem::create_directories(content / part);
        std::filesystem::copy(std::string(HO_CONTENT_DIR) + "/" + part, content / part,
                              std::filesystem::copy_options::recursive);
    }
    engine_tests::WriteText(content / "Database/LevelDataBase/Map1.json",
                            R"({"type": "LevelDatabase", "fields": {"mapData": [{"level": "Level 1",
                                "allItemCount": 2, "listItem": [{"itemName": "Cup", "itemCount": 2}]}]}})");
    // Together these pick the "Level 1" entry of the Map1 list written above.
    record().currentMap = 1;
    record().currentLevel = 1;
    auto* pickup = engine::GameObject::Create("PickupPopup");
    // A bare canvas takes the place of the level scene's pop-up; the bubble becomes its child, so
    // its child count tells whether a bubble is showing.
    pickup->AddComponent<engine::Canvas>();
    finder->pickupPopup = engine::Ref<engine::GameObject>(pickup);
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load<engine::Template>("LevelObjects/Item"),
                            engine::Vec3{2, 1, 0}, engine::Quat{});
    ASSERT_NE(go, nullptr);
    // The name has to equal the itemName in the find list, where the bubble's text is expected to
    // come from.
    go->name = "Cup";
    Item* item = go->GetComponent<Item>();
    spawner->spawnedItemList.emplace_back(item);
    app.RunFrames(2);  // the item bar reads the find list

    Tap(*item);
    // Stops the test here if there is no bubble, since the next line takes the first child.
    ASSERT_EQ(pickup->transform().childCount(), 1);
    engine::GameObject& bubble = pickup->transform().GetChild(0)->gameObject();
    EXPECT_TRUE(bubble.activeInHierarchy());
    EXPECT_NEAR(bubble.transform().position().x, 2, 1e-3);
    // The object stands at (2, 1), so one unit up puts the bubble at (2, 2).
    EXPECT_NEAR(bubble.transform().position().y, 2, 1e-3) << "one unit up at full zoom";
    auto* name = bubble.transform().Find("Name")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(name->text, "Cup");
    app.RunFor(ItemController::kBubbleSeconds + 0.1);
    EXPECT_EQ(pickup->transform().childCount(), 0);
}

TEST_F(FindTest, AutoplayerFindsEveryObjectOfATinyLevelPanningToThoseOutOfViewAndTapsItsCoins) {
    engine::GameObject::Create("TouchInput")->AddComponent<engine::TouchInput>();
    // Two places for three objects, so the third can appear only after a find.
    spawner->maxSpawn = 2;
    spawner->spawnDelay = 0.5f;
    // Objects at x = 0, 12 and 24 with ids 1 to 3; the farther ones force the player to move the
    // view.
    for (int i = 0; i < 3; ++i)
        spawner->remainedItemList.emplace_back(game_tests::MakeItem("Obj", {i * 12.0f, 0, 0}, i + 1));
    app.RunFrames(5);  // the episode load (empty files) starts the spawning
    ASSERT_TRUE(spawner->loadFinished());
    // The coins below need a level root as their parent, so one is made if the load left none.
    if (!spawner->levelRoot)
        spawner->levelRoot = engine::Ref<engine::GameObject>(engine::GameObject::Create("Level"));
    int coinId = 7;
    for (const char* layer : {"Coin", "CoinStack"}) {  // one of each in view, among the episode's objects
        auto* go = engine::GameObject::Create(layer);
        go->transform().SetParent(&spawner->levelRoot->transform(), false);
        // coinId is raised only at the end of each turn, so the first coin, id 7, stands at x = 3
        // and the second, id 8, at x = -3.
        go->transform().SetPosition({coinId == 7 ? 3.0f : -3.0f, 2, 0});
        go->layer = engine::Layers::NameToLayer(layer);
        go->AddComponent<engine::BoxCollider2D>();
        go->AddComponent<engine::TouchSelectable>();
        go->AddComponent<Coin>()->id = coinId++;
    }
    auto* player = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
    // Gives up after 60 steps of half a second, 30 seconds of game time, so a stuck player fails
    // the check below instead of hanging the test.
    for (int s = 0; s < 60 && !player->done(); ++s) app.RunFor(0.5);
    EXPECT_TRUE(player->done());
    // Counts the hidden objects only; the two coins show up in the record checked next.
    EXPECT_EQ(player->found(), 3);
    EXPECT_EQ(spawner->currentLvItemFoundList.coinFoundIdList, (std::vector<int>{7, 8}))
        << "it taps coins too";
    EXPECT_TRUE(app.log().Contains("autoplay: found 3"));
    EXPECT_TRUE(app.log().Contains("autoplay: episode done"));
}

}  // namespace
}  // namespace game
