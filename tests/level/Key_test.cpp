#include "level/Key.h"

#include <fstream>

#include "support/Files.h"

#include "engine/data/ComponentRegistry.h"
#include "level/JsonCreator.h"
#include "level_screen/UIGame.h"
#include "tests/level/LevelTestBase.h"

namespace level_tests {

// Makes the level scene take part in saving, so the data manager writes at quit.
class LevelSaveProbe : public engine::Component, public game::IDataPersistence {
public:
    void LoadData(game::GameData&) override {}
    void SaveData(game::GameData&) override {}
};

namespace {

class KeyTest : public LevelTestBase {
protected:
    void SetUp() override {
        content.Write("JsonDataLevel/Map/Map1level1", LevelFile({}, {}, {Rec("Key", 4, 5, 2, 3)}).dump());
        Start();
        game::JsonCreator::instance->LoadLevelJsonToScene(1, 1);
        ASSERT_EQ(spawner->keyList.size(), 1u);
        key = spawner->keyList[0];
    }
    int Keys() { return game::DataManager::instance->Key(); }
    int StoredKeys() {
        std::ifstream in(app.dataDir() + "/save.json");
        return OrderedJson::parse(in)["DataSave"]["key"].get<int>();
    }
    // The key ids of the stored record's episode entries.
    std::vector<int> StoredKeyIds() {
        const OrderedJson saved = OrderedJson::parse(engine_tests::ReadText(app.dataDir() + "/save.json"));
        std::vector<int> ids;
        for (const auto& r : saved["DataSave"]["itemFoundLists"])
            for (const auto& id : r["keyId"]) ids.push_back(id.get<int>());
        return ids;
    }
    std::vector<int> Recorded() { return spawner->currentLvItemFoundList.keyId; }

    engine::Ref<game::Key> key;
};

TEST_F(KeyTest, IdAtTapKeyOnArrival) {
    int changes = 0;
    engine::Connection c = game::DataManager::OnKeyChanged.Connect([&](int) { ++changes; });
    key->OnClick();
    key->OnClick();  // the same frame: one tap
    EXPECT_EQ(Recorded(), (std::vector<int>{4}));
    EXPECT_EQ(Keys(), 0);
    // The key object is gone by 0.5 s while the count is still 0; the count must follow by 0.65 s
    // and then stay at 1.
    app.RunFor(0.5);
    EXPECT_FALSE(key);
    EXPECT_EQ(Keys(), 0);
    app.RunFor(0.15);
    EXPECT_EQ(Keys(), 1);
    app.RunFor(1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(game::UIGame::instance->imgKey->transform().localScale().x, 1, 1e-4);  // bounced back
}

// A flight cut short still counts, once, before anything saves.
TEST_F(KeyTest, SceneChangeMidFlightCountsOnce) {
    key->OnClick();
    // Well inside the flight: the first test still sees no key counted at 0.5 s.
    app.RunFor(0.2);
    app.runtime().LoadSceneAsync(1);
    app.RunFrames(3);
    EXPECT_EQ(Keys(), 1);
    app.RunFor(1);
    EXPECT_EQ(Keys(), 1);
}

TEST_F(KeyTest, QuitMidFlightSavesTheKey) {
    key->OnClick();
    app.RunFor(0.2);
    app.runtime().RequestQuit();
    app.RunFrames(1);
    EXPECT_EQ(StoredKeys(), 1);
    EXPECT_EQ(Keys(), 1);
}

// A save while the key flies (the app sent to the background) stores the key with its id; the landing
// adds nothing more.
TEST_F(KeyTest, ASaveDuringTheFlightStoresTheKeyOnce) {
    // The spawner takes part in saving, as it does in the level scene.
    game::DataManager::instance->dataPersistenceObjects.emplace_back(spawner.get());
    spawner->currentLvItemFoundList = game::ItemFoundList(1, 1);
    int changes = 0;
    engine::Connection c = game::DataManager::OnKeyChanged.Connect([&](int) { ++changes; });
    key->OnClick();
    app.RunFor(0.2);
    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    EXPECT_EQ(StoredKeys(), 1);
    EXPECT_EQ(StoredKeyIds(), (std::vector<int>{4}));
    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.RunFor(1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_GE(changes, 1) << "the counter hears of the landing";
    app.runtime().RequestQuit();
    app.RunFrames(1);
    EXPECT_EQ(StoredKeys(), 1);
}

}  // namespace
}  // namespace level_tests

ENGINE_COMPONENT(level_tests::LevelSaveProbe)
