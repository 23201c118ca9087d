/*
 * Runs a headless game on a small fixture content folder and checks how the player's record is
 * created, loaded, repaired, saved and reloaded. A test may first put a record or raw text into
 * the save file, then starts the game, drives it through scene loads, app events or direct calls,
 * and compares the live record, the file on disk and the log. The live record and the file are
 * separate states, and a scene load passes one through the other: the record is saved, then read
 * back. SaveProbe stands in for the components that take part in that exchange, and without one a
 * save writes nothing. Parameterised suites cover unreadable files and damaged fields.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "core/IDataPersistence.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SaveStore.h"
#include "engine/platform/Device.h"
#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using engine::LoadSceneMode;
using engine::LogLevel;
using engine::OrderedJson;
using game::DataManager;
using game::GameData;

// A persistence component as the level screen's counters are: it reads the record at load and hands
// a private copy back at save.
class SaveProbe : public engine::Component, public game::IDataPersistence {
public:
    int loads = 0, saves = 0;
    // Stays -1 until the first LoadData, so a probe that was never loaded differs from one that
    // saw a record with 0 coins.
    int coinSeen = -1;
    int compass = -1;  // handed to the record at save when set

    void LoadData(GameData& data) override {
        ++loads;
        coinSeen = data.coin;
    }
    // A negative compass leaves the record's own number alone, so a test that never sets it sees
    // no effect from the probe. Zero counts as set and is written.
    void SaveData(GameData& data) override {
        ++saves;
        if (compass >= 0) data.compassNum = compass;
    }
};
// The tests never add a SaveProbe in code. It arrives on the "Saver" object of the play scene, so
// the type has to be registered for the scene to create it.
ENGINE_COMPONENT(SaveProbe)

constexpr int kBoot = 0, kPlay = 1, kPlain = 2;  // build indices of the fixture's scenes

// Each test gets its own app. The constructor loads no scene, which leaves a test free to prepare
// the save file before Start brings the DataManager to life.
class DataManagerTest : public ::testing::Test {
protected:
    DataManagerTest() : DataManagerTest(engine_tests::Fixture("core/fixtures/content")) {}
    // The clock is fixed before any scene is loaded, because a new record takes its dayChest from
    // it. With a running clock the full comparison of a new record could not hold.
    explicit DataManagerTest(const std::string& content) : app{content} {
        engine::Device::Get().SetClock(
            std::make_shared<engine::FakeDeviceClock>(engine::DateTime{2024, 3, 7, 18, 5, 9}));
    }

    // A record in the store before the game starts, as a previous run would have left it.
    void Store(GameData& record) { ASSERT_TRUE(engine::SaveStore::Default().SaveFields("DataSave", record)); }
    void Start() { ASSERT_TRUE(app.LoadFirstScene()); }
    // The load is asynchronous. The three frames let it finish together with the save and the
    // reload it sets off, so callers can check the result at once.
    void LoadScene(int index, LoadSceneMode mode = LoadSceneMode::Single) {
        app.runtime().LoadSceneAsync(index, mode);
        app.RunFrames(3);
    }
    std::string SaveFile() const { return app.dataDir() + "/save.json"; }
    // What the file holds under "DataSave", read from disk.
    OrderedJson StoredRecord() const {
        // Reads the file itself instead of asking the store, so a value that is only held in
        // memory cannot pass for a saved one.
        std::ifstream in(SaveFile());
        return OrderedJson::parse(in)["DataSave"];
    }
    // Needs a live instance, so call it only after Start. It looks the record up on every call, so
    // a check made after a scene load sees the reloaded values.
    GameData& Record() { return *DataManager::instance->gameData; }
    // Gives an empty reference when no "Saver" is loaded, which the unload test relies on.
    engine::Ref<SaveProbe> Probe() { return app.FindComponent<SaveProbe>("Saver"); }
    // Keeps the order of the records, so comparisons also check that missing maps are appended
    // behind the stored ones.
    std::vector<std::pair<int, int>> MapRecords() {
        std::vector<std::pair<int, int>> out;
        for (auto& m : Record().mapDatas) out.emplace_back(m.mapIndex, m.currentLv);
        return out;
    }
    // Matches the whole message, not a fragment, and adds one for each equal line. Counting "new
    // game " therefore depends on that exact text, trailing space included.
    int Count(const std::string& message) {
        int n = 0;
        for (auto& line : app.log().Lines()) n += line.message == message;
        return n;
    }

    // Built before the test body runs, so the store, the data folder and the log can already be
    // used ahead of Start.
    engine_tests::TestApp app;
};

// Pairs of mapIndex and currentLv: a map without progress starts at level 1.
const std::vector<std::pair<int, int>> kFreshMaps = {{1, 1}, {2, 1}};  // the fixture has two map cards

TEST_F(DataManagerTest, FirstStartMakesANewGameWithEveryDefaultAndOneMapRecordPerCard) {
    Start();
    ASSERT_TRUE(DataManager::instance);
    // A new game is logged as an error. Tests that count errors must therefore start from a stored
    // record or take the count beforehand.
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "new game "));
    EXPECT_FALSE(app.log().Contains("Save key: "));
    // Spells out the whole record, so adding, renaming or moving a field of GameData fails here
    // until this text follows. dayChest is the fixture's clock written month first.
    OrderedJson expected = OrderedJson::parse(R"({
        "itemFoundLists": [], "itemCollection": [],
        "mapDatas": [{"mapIndex": 1, "currentLv": 1}, {"mapIndex": 2, "currentLv": 1}],
        "typesGitsDailyBonus": [], "finishedEventDay": [],
        "currentMap": 1, "currentLevel": 1, "coin": 100, "hintNum": 5, "magNum": 3, "compassNum": 3,
        "firstUseCompass": true, "lastReceiveDailyBonusTime": "", "lastReceiveDailyGiftTime": "",
        "lastReceiveSpinTime": "", "dayChest": "03/07/2024 18:05:09", "spinFreeCount": 1, "spinAdCount": 2,
        "currentDailyBonusDay": 0, "currentIndexChest": 0, "indexLanguage": 0, "rewardedVideoCount": 0,
        "isFreeAds": false, "isPopupRate": false, "isMuteMusic": false, "isMuteSound": false,
        "isMuteVibrate": false, "firstTutLightBulb": false, "firstTutMagnet": false, "firstTutCompass": false,
        "tutItem": false, "tutItemInteractable": false, "firstGame": true, "stateSpin": 0, "stateUser": 1,
        "dateTask": "01/01/0001 00:00:00", "dailyTasks": [], "isCompleteAllTask": false, "key": 0,
        "firstTutInLoading": false})");
    // Ordered comparison: names, values and declaration order.
    EXPECT_EQ(engine::WriteFields(Record()), expected);
    // Nothing took part yet, so nothing was written.
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(DataManagerTest, LaterStartUsesTheStoredRecordAndAddsOnlyMissingMapRecords) {
    GameData stored;
    stored.coin = 42;
    // Only map 1 has a record. The load keeps its level 5 and appends map 2 at level 1, which
    // gives {1, 5}, {2, 1}.
    stored.mapDatas = {{1, 5}};
    Store(stored);
    Start();
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Save key: DataSave"));
    EXPECT_FALSE(app.log().Contains("new game "));
    EXPECT_EQ(Record().coin, 42);
    EXPECT_EQ(MapRecords(), (std::vector<std::pair<int, int>>{{1, 5}, {2, 1}}));

    // With a record for every map, a reload adds none.
    LoadScene(kPlay);
    EXPECT_EQ(MapRecords(), (std::vector<std::pair<int, int>>{{1, 5}, {2, 1}}));
}

TEST_F(DataManagerTest, AChangeJustBeforeASceneLoadSurvivesIt) {
    Start();
    LoadScene(kPlay);  // the probe is found at this load's reload
    ASSERT_TRUE(Probe());
    // One load, not two: the probe did not exist yet when the first scene's reload ran.
    EXPECT_EQ(Probe()->loads, 1);

    // Two ways for a change to reach the file: coin is written straight into the record, while
    // compass waits in the probe until the save asks for it.
    Record().coin = 777;
    Probe()->compass = 9;
    LoadScene(kPlain, LoadSceneMode::Additive);  // the probe stays loaded and saves its copy
    EXPECT_EQ(Record().coin, 777);
    EXPECT_EQ(Record().compassNum, 9);
    // The additive load causes one save and then one reload. The probe's second LoadData sees 777,
    // which shows that the reload read what the save had just written.
    EXPECT_EQ(Probe()->saves, 1);
    EXPECT_EQ(Probe()->loads, 2);
    EXPECT_EQ(Probe()->coinSeen, 777);
    EXPECT_EQ(StoredRecord()["coin"], 777);
}

TEST_F(DataManagerTest, WithoutPersistenceComponentsASceneLoadWritesNothingAndTheReloadGetsItsMapRecords) {
    Start();
    // This change is expected to be lost. No component has taken part, so the save is skipped and
    // the reload falls back to the default of 100.
    Record().coin = 500;
    LoadScene(kPlain);
    EXPECT_FALSE(fs::exists(SaveFile()));
    // Nothing was stored, so the reload is a new game again, map records included.
    EXPECT_EQ(Count("new game "), 3);  // creation, the first scene's reload, this one
    EXPECT_EQ(Record().coin, 100);
    EXPECT_EQ(MapRecords(), kFreshMaps);
}

TEST_F(DataManagerTest, ComponentsOfAnUnloadedSceneAreSkippedByTheNextSave) {
    Start();
    LoadScene(kPlay);
    Probe()->compass = 9;
    // Puts 9 into the file through the living probe, as the value the later save must not disturb.
    DataManager::instance->SaveGame();
    EXPECT_EQ(StoredRecord()["compassNum"], 9);

    // A marker: if the next save still asked the destroyed probe, the file would hold 1 instead of
    // 9.
    Probe()->compass = 1;
    Record().coin = 250;
    LoadScene(kPlain);  // the probe goes with its scene before the save
    EXPECT_FALSE(Probe());
    EXPECT_EQ(StoredRecord()["compassNum"], 9);
    // The save still happens although its only component is gone, because one was found at the
    // previous reload. This differs from a game in which none was ever found.
    EXPECT_EQ(StoredRecord()["coin"], 250);
    EXPECT_EQ(Record().compassNum, 9);
}

TEST_F(DataManagerTest, ASecondDataManagerDestroysItselfAndLoadsNothing) {
    GameData stored;
    // With a record in the store every load logs "Save key: DataSave", which makes loads
    // countable. Without it they would be logged as new games.
    Store(stored);
    Start();
    engine::Ref<DataManager> first = DataManager::instance;
    int loads = Count("Save key: DataSave");
    EXPECT_EQ(loads, 2);  // creation and the first scene's reload

    engine::GameObject* second = engine::GameObject::Create("Second");
    second->AddComponent<DataManager>();
    // The duplicate's object is gone only after a frame has run. The check below looks for the
    // whole object, not just the component.
    app.RunFrames(1);
    EXPECT_FALSE(app.Find("Second"));
    EXPECT_TRUE(DataManager::instance.SameAs(first));
    EXPECT_EQ(Count("Save key: DataSave"), loads);

    // Only the first one handles the next scene load.
    LoadScene(kPlain);
    // Exactly one more load. A duplicate that still listened for scene loads would add a second
    // line here.
    EXPECT_EQ(Count("Save key: DataSave"), loads + 1);
    EXPECT_EQ(MapRecords(), kFreshMaps);
}

TEST_F(DataManagerTest, KeyWritesRaiseOnKeyChangedAlsoForTheSameValue) {
    Start();
    // Declared before the connection because the callback writes into it by reference. Locals are
    // destroyed in reverse order, so the list outlives the connection.
    std::vector<int> heard;
    engine::Connection c = DataManager::OnKeyChanged.Connect([&](int keys) { heard.push_back(keys); });
    DataManager::instance->SetKey(3);
    DataManager::instance->SetKey(3);
    // Goes through Key() to check the read side too: 3 - 1 = 2 is both announced and stored in the
    // record.
    DataManager::instance->SetKey(DataManager::instance->Key() - 1);
    EXPECT_EQ(heard, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(Record().key, 2);
}

struct UnreadableSave {
    const char* file;
    const char* error;  // a fragment of the line that names the fault
    // Expects the original under the save file's name with ".corrupt-1" added.
    bool movedAside;    // the file could not be read at all
};

// GoogleTest finds this through the parameter's namespace and uses it to describe a case. It must
// stay in the same namespace as UnreadableSave.
void PrintTo(const UnreadableSave& c, std::ostream* os) {
    *os << c.file;
}

// WithParamInterface adds GetParam to a fixture that already derives from testing::Test, so the
// helpers above can be reused unchanged.
class UnreadableSaveTest : public DataManagerTest, public ::testing::WithParamInterface<UnreadableSave> {};

TEST_P(UnreadableSaveTest, GivesANewGameWithItsMapRecords) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before Start
    // reads it. A named stream would need closing first.
    std::ofstream(SaveFile()) << GetParam().file;
    Start();
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, GetParam().error));
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "new game "));
    EXPECT_EQ(Record().coin, 100);
    EXPECT_EQ(MapRecords(), kFreshMaps);
    EXPECT_EQ(fs::exists(SaveFile() + ".corrupt-1"), GetParam().movedAside);
}

// The first text is not valid JSON at all. The other two parse, but hold a number and an array
// where the record's object belongs, so they take a different path to the same result.
INSTANTIATE_TEST_SUITE_P(
    DataManager, UnreadableSaveTest,
    ::testing::Values(UnreadableSave{"{\"DataSave\": {\"coin\": 5", "SaveStore", true},   // cut short
                      UnreadableSave{"{\"DataSave\": 5}", "key 'DataSave' holds", true},  // not a record
                      UnreadableSave{"{\"DataSave\": [1, 2]}", "key 'DataSave' holds", true}));

TEST_F(DataManagerTest, ARecordThatIsNotOneLeavesTheFileSoTheNextStartDoesNotMeetItAgain) {
    // The second key shows how far the repair reaches: only "DataSave" is taken out of the file
    // and "other" stays, while the copy set aside keeps both.
    std::ofstream(SaveFile()) << R"({"DataSave": [1, 2], "other": 3})";
    Start();
    EXPECT_FALSE(engine::SaveStore::Default().KeyExists("DataSave"));
    EXPECT_EQ(OrderedJson::parse(std::ifstream(SaveFile())), OrderedJson::parse(R"({"other": 3})"));
    EXPECT_EQ(OrderedJson::parse(std::ifstream(SaveFile() + ".corrupt-1")),
              OrderedJson::parse(R"({"DataSave": [1, 2], "other": 3})"));
}

// A record with damaged values, as a previous run or a hand edit could leave it.
struct DamagedRecord {
    const char* name;
    const char* record;                 // what "DataSave" holds
    std::vector<std::string> errors;    // fragments of the error lines, each once
    std::vector<std::string> warnings;  // fragments of the warning lines, each once
    bool keptAside;                     // the file as it was is copied aside
    std::function<void(const GameData&)> check;
    // Compared in order: stored records that survive come first, then one at level 1 for each card
    // that had none.
    std::vector<std::pair<int, int>> maps;  // the map records after the load
};

void PrintTo(const DamagedRecord& c, std::ostream* os) {
    *os << c.name;
}

class DamagedRecordTest : public DataManagerTest, public ::testing::WithParamInterface<DamagedRecord> {
protected:
    // Counts by level and fragment, unlike Count, because these messages carry details around the
    // part a case names. Each matching line adds one.
    int Lines(LogLevel level, const std::string& fragment) {
        int n = 0;
        for (auto& line : app.log().Lines())
            n += line.level == level && line.message.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_P(DamagedRecordTest, LoadsWhatIsSoundAndRepairsTheRest) {
    const DamagedRecord& c = GetParam();
    std::ofstream(SaveFile()) << R"({"DataSave": )" << c.record << "}";
    Start();
    // Damage inside a record must not cost the player the whole record, so the path that starts a
    // new game has to stay unused.
    EXPECT_FALSE(app.log().Contains("new game "));
    for (const auto& e : c.errors) EXPECT_EQ(Lines(LogLevel::Error, e), 1) << e;
    for (const auto& w : c.warnings) EXPECT_EQ(Lines(LogLevel::Warning, w), 1) << w;
    // An empty list is a claim too: no "GameData: " warning may appear. Warnings from elsewhere
    // are not counted.
    if (c.warnings.empty()) {
        EXPECT_EQ(Lines(LogLevel::Warning, "GameData: "), 0);
    }
    if (c.errors.empty()) {
        // Stricter than the warning check, since no error of any origin is accepted. It can hold
        // because a stored record avoids the error line of a new game.
        EXPECT_EQ(app.log().Count(LogLevel::Error), 0);
    }
    c.check(Record());
    EXPECT_EQ(MapRecords(), c.maps);
    EXPECT_EQ(fs::exists(SaveFile() + ".corrupt-1"), c.keptAside);

    // Read again (as after a scene load): the file is kept aside once only.
    DataManager::instance->LoadGame();
    EXPECT_FALSE(fs::exists(SaveFile() + ".corrupt-2"));
}

INSTANTIATE_TEST_SUITE_P(
    DataManager, DamagedRecordTest,
    ::testing::Values(
        DamagedRecord{
            "wrong kinds",
            R"({"coin": "lots", "hintNum": 9, "isMuteMusic": 3, "currentLevel": 4,
                          "mapDatas": [{"mapIndex": 1, "currentLv": 6}]})",
            {"fields that could not be read kept at their defaults: coin, isMuteMusic; kept aside as"},
            {},
            true,
            [](const GameData& d) {
                // The text in coin and the number in isMuteMusic have the wrong kind, so these two
                // fall back to their defaults. Their sound neighbours hintNum and currentLevel
                // keep the stored 9 and 4.
                EXPECT_EQ(d.coin, 100);
                EXPECT_FALSE(d.isMuteMusic);
                EXPECT_EQ(d.hintNum, 9);
                EXPECT_EQ(d.currentLevel, 4);
            },
            {{1, 6}, {2, 1}}},
        DamagedRecord{"out of range",
                      R"({"currentMap": 999999, "currentLevel": 0, "coin": -5, "hintNum": -1, "magNum": -2,
                          "compassNum": -3, "key": -4, "currentDailyBonusDay": 22, "currentIndexChest": -1,
                          "mapDatas": [{"mapIndex": 9, "currentLv": 2}, {"mapIndex": 2, "currentLv": 3},
                                       {"mapIndex": 0, "currentLv": 1}]})",
                      {},
                      {"currentMap 999999", "currentLevel 0", "coin -5", "hintNum -1", "magNum -2",
                       "compassNum -3", "key -4", "currentDailyBonusDay 22", "currentIndexChest -1",
                       "mapDatas: records of maps without a card dropped: 9, 0"},
                      false,
                      [](const GameData& d) {
                          // Map 999999 has no card and level 0 lies below the first, so both go
                          // back to 1.
                          EXPECT_EQ(d.currentMap, 1);
                          EXPECT_EQ(d.currentLevel, 1);
                          // These seven go back to 0. For currentDailyBonusDay that is a reset and
                          // not a clamp: 22 becomes 0, not the highest accepted day, 21.
                          for (int v : {d.coin, d.hintNum, d.magNum, d.compassNum, d.key,
                                        d.currentDailyBonusDay, d.currentIndexChest})
                              EXPECT_EQ(v, 0);
                      },
                      {{2, 3}, {1, 1}}},
        DamagedRecord{"at the edges of their ranges",
                      R"({"currentMap": 2, "currentLevel": 1, "coin": 0, "hintNum": 0, "magNum": 0,
                          "compassNum": 0, "key": 0, "currentDailyBonusDay": 21, "currentIndexChest": 0,
                          "mapDatas": [{"mapIndex": 2, "currentLv": 12}, {"mapIndex": 1, "currentLv": 30}]})",
                      {},
                      {},
                      false,
                      [](const GameData& d) {
                          EXPECT_EQ(d.currentMap, 2);
                          EXPECT_EQ(d.currentLevel, 1);
                          // 21 is the last accepted day, the counterpart of the 22 that is
                          // rejected in the case before.
                          EXPECT_EQ(d.currentDailyBonusDay, 21);
                          EXPECT_EQ(d.coin, 0);
                      },
                      {{2, 12}, {1, 30}}},
        DamagedRecord{"large but sound",
                      R"({"currentMap": 1, "currentLevel": 5000, "coin": 2000000000, "key": 7,
                          "currentIndexChest": 40})",
                      {},
                      {},
                      false,
                      [](const GameData& d) {
                          // Large values must pass without a warning. 2000000000 still fits a
                          // 32-bit int, whose maximum is 2147483647.
                          EXPECT_EQ(d.currentLevel, 5000);
                          EXPECT_EQ(d.coin, 2000000000);
                          EXPECT_EQ(d.key, 7);
                          EXPECT_EQ(d.currentIndexChest, 40);
                      },
                      {{1, 1}, {2, 1}}}));

TEST_F(DataManagerTest, AFailedWriteIsOneErrorKeepsTheRecordAndTheNextSaveWritesIt) {
    Start();
    // The play scene brings the probe. Without a persistence component SaveGame would write
    // nothing and the test could not reach a failing write.
    LoadScene(kPlay);
    ASSERT_TRUE(DataManager::instance->SaveGame());
    // The data folder replaced by a file: nothing can be written under it (even as root).
    fs::remove_all(app.dataDir());
    std::ofstream(app.dataDir()) << "not a folder";
    // Start has already logged its new games as errors, so only the difference counts.
    int errorsBefore = app.log().Count(LogLevel::Error);
    Record().coin = 4321;
    EXPECT_FALSE(DataManager::instance->SaveGame());
    EXPECT_EQ(app.log().Count(LogLevel::Error), errorsBefore + 1);
    EXPECT_EQ(Record().coin, 4321);

    fs::remove(app.dataDir());
    // With the folder back, the same in-memory record can be written, so the failed attempt lost
    // nothing.
    fs::create_directories(app.dataDir());
    EXPECT_TRUE(DataManager::instance->SaveGame());
    EXPECT_EQ(StoredRecord()["coin"], 4321);
}

// The fixture's content with a third map card and the second one broken.
std::string BrokenCardContent() {
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::string dir = fs::temp_directory_path() / ("broken-card-" + std::to_string(::getpid()));
    // Clears what an interrupted run may have left, since copying onto existing files is an error
    // with these options.
    fs::remove_all(dir);
    fs::copy(engine_tests::Fixture("core/fixtures/content"), dir, fs::copy_options::recursive);
    std::string cards = dir + "/Database/MapCellData/";
    // Opening the stream empties the copied card first, so only this fragment remains. The shared
    // fixture itself is not touched.
    std::ofstream(cards + "Map 2.json") << R"({"type": "MapCellDataSO", "fields": )";  // cut short
    std::ofstream(cards + "Map 3.json") << R"({"type": "MapCellDataSO", "fields": {"mapIndex": 3}})";
    return dir;
}

class BrokenCardTest : public DataManagerTest {
protected:
    // The folder is built while the base constructor's argument is evaluated, so it is complete
    // before the app opens it.
    BrokenCardTest() : DataManagerTest(BrokenCardContent()) {}
    ~BrokenCardTest() override {
        // Builds the same path as BrokenCardContent. If one of the two changes alone, the folder
        // stays behind.
        fs::remove_all(fs::temp_directory_path() / ("broken-card-" + std::to_string(::getpid())));
    }
};

TEST_F(BrokenCardTest, LogsItsLineAndCostsTheMapsAfterItNothing) {
    GameData stored;
    stored.currentMap = 3;
    stored.mapDatas = {{1, 4}, {3, 6}};
    Store(stored);
    Start();
    EXPECT_EQ(Record().currentMap, 3);  // card 3 is still a map
    // Map 2 still gets a record although its card cannot be read, and map 3 keeps level 6. A
    // search that stopped at the broken card would have dropped map 3.
    EXPECT_EQ(MapRecords(), (std::vector<std::pair<int, int>>{{1, 4}, {3, 6}, {2, 1}}));

    EXPECT_FALSE(game::ResManager::GetMapCellDataByIndex(2));
    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "Failed to load MapCellData for mapId 2: "));
    ASSERT_TRUE(game::ResManager::GetMapCellDataByIndex(3));
    EXPECT_EQ(game::ResManager::GetMapCellDataByIndex(3)->mapIndex, 3);
    // A number without a card file is none, quietly.
    EXPECT_FALSE(game::ResManager::GetMapCellDataByIndex(4));
    EXPECT_FALSE(app.log().Contains("mapId 4"));
}

TEST_F(DataManagerTest, TheSavedFileIsJsonWithEveryFieldUnderItsOwnName) {
    Start();
    // Needed for the probe, without which the SaveGame below would leave no file to read.
    LoadScene(kPlay);
    // Map 1, level 3 and the two item counts. The fields not given here appear in the expected
    // JSON with their defaults, such as curLvIndex -1.
    game::ItemFoundList found(1, 3, {2, 0});
    found.itemFoundIdList = {11, 12};
    Record().itemFoundLists.push_back(found);
    Record().typesGitsDailyBonus = {game::TypesGit::Coin, game::TypesGit::key};
    Record().dailyTasks.emplace_back(game::TypeTask::Finish1Map, game::StateDailyTask::Completed, 3, 3, 20);
    Record().stateSpin = game::StateSpin::SpinVip;
    DataManager::instance->SaveGame();

    OrderedJson record = StoredRecord();  // throws, failing the test, unless the file is JSON
    std::vector<std::string> names;
    for (auto it = record.begin(); it != record.end(); ++it) names.push_back(it.key());
    // The names come in file order, so this fixes the order as well as the spelling. Saves already
    // on players' devices depend on the names.
    EXPECT_EQ(names, (std::vector<std::string>{"itemFoundLists",
                                               "itemCollection",
                                               "mapDatas",
                                               "typesGitsDailyBonus",
                                               "finishedEventDay",
                                               "currentMap",
                                               "currentLevel",
                                               "coin",
                                               "hintNum",
                                               "magNum",
                                               "compassNum",
                                               "firstUseCompass",
                                               "lastReceiveDailyBonusTime",
                                               "lastReceiveDailyGiftTime",
                                               "lastReceiveSpinTime",
                                               "dayChest",
                                               "spinFreeCount",
                                               "spinAdCount",
                                               "currentDailyBonusDay",
                                               "currentIndexChest",
                                               "indexLanguage",
                                               "rewardedVideoCount",
                                               "isFreeAds",
                                               "isPopupRate",
                                               "isMuteMusic",
                                               "isMuteSound",
                                               "isMuteVibrate",
                                               "firstTutLightBulb",
                                               "firstTutMagnet",
                                               "firstTutCompass",
                                               "tutItem",
                                               "tutItemInteractable",
                                               "firstGame",
                                               "stateSpin",
                                               "stateUser",
                                               "dateTask",
                                               "dailyTasks",
                                               "isCompleteAllTask",
                                               "key",
                                               "firstTutInLoading"}));
    EXPECT_EQ(record["itemFoundLists"][0],
              OrderedJson::parse(R"({"firstSpawn": true, "mapIndex": 1, "levelIndex": 3, "curLvIndex": -1,
                  "itemFoundIdList": [11, 12], "itemCountList": [2, 0], "keyId": [], "coinFoundIdList": [],
                  "totalItemFound": 0})"));
    EXPECT_EQ(record["dailyTasks"][0], OrderedJson::parse(R"({"typeTask": 3, "state": 1, "taskValue": 3,
                  "taskTarget": 3, "taskRewardCoin": 20})"));
    // Coin is stored as 3 and key as 7, so renumbering these enumerators would change the meaning
    // of existing saves.
    EXPECT_EQ(record["typesGitsDailyBonus"], OrderedJson::parse("[3, 7]"));  // kinds as their numbers
    EXPECT_EQ(record["stateSpin"], 1);

    // Read back whole.
    GameData copy;
    EXPECT_EQ(engine::ReadFields(record, copy, "save"), 0);
    // Writing the copy again must give the same JSON, which shows that no field was lost or
    // altered on the way in.
    EXPECT_EQ(engine::WriteFields(copy), record);
}

TEST_F(DataManagerTest, BackgroundSavesReturnLogsQuitLogsAndSaves) {
    Start();
    // Loads the probe so that the saves on background and quit really write.
    LoadScene(kPlay);
    Record().coin = 321;
    app.runtime().PostAppEvent(engine::AppEvent::Background);
    // A posted event is handled when a frame runs, so each post is followed by one.
    app.RunFrames(1);
    EXPECT_EQ(StoredRecord()["coin"], 321);

    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.RunFrames(1);
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Application resumed"));

    // A value different from the background save, so the last check can only pass if quitting
    // saved again.
    Record().coin = 654;
    app.runtime().PostAppEvent(engine::AppEvent::Quit);
    app.RunFrames(1);
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Application is quitting"));
    EXPECT_EQ(StoredRecord()["coin"], 654);
}

TEST_F(DataManagerTest, LevelMapsEveryCounterOntoAnEpisodeWithAFindList) {
    Start();
    struct Case {
        int map, counter, episode;
    };
    // Counters up to the bound, 8 below map 8 and 10 on map 8, are their own episode. Past it the
    // remainder by 8 decides: 1 to 5 give 4 to 8, so 13 has remainder 5 and gives 8. Remainders 6,
    // 7 and 0 give 4, 5 and 6, so 14 gives 4 and 16 gives 6. Map 8 keeps 9 and 10, where map 7
    // already turns them into 4 and 5.
    const Case cases[] = {
        {1, 0, 0},
        {1, 1, 1},
        {1, 8, 8},
        {1, 9, 4},
        {1, 10, 5},
        {1, 11, 6},
        {1, 12, 7},
        {1, 13, 8},
        {1, 17, 4},
        {1, 21, 8},
        {1, 25, 4},
        {7, 8, 8},
        {7, 9, 4},
        {7, 13, 8},
        {8, 9, 9},
        {8, 10, 10},
        {8, 11, 6},
        {8, 17, 4},
        // Past the bound, remainders 6, 7 and 0 go round again to 4, 5 and 6.
        {7, 14, 4},
        {7, 15, 5},
        {7, 16, 6},
        {7, 22, 4},
        {7, 24, 6},
        {8, 14, 4},
        {8, 15, 5},
        {8, 16, 6},
        {8, 23, 5},
    };
    for (const Case& c : cases) {
        // Level reads the map from the record. Setting it directly allows maps 7 and 8, for which
        // the fixture has no cards; a load would put them back to 1.
        Record().currentMap = c.map;
        EXPECT_EQ(DataManager::instance->Level(c.counter), c.episode)
            << "map " << c.map << ", counter " << c.counter;
    }
    // Maps 7 and 8 lie on either side of the change in the bound, and 1 is the lowest map.
    for (int map : {1, 7, 8}) {
        Record().currentMap = map;
        int last = map < 8 ? 8 : 10;
        // Starts at 1 because counter 0 gives episode 0, outside the range checked here. 500
        // counters go through the cycle of eight many times.
        for (int counter = 1; counter <= 500; ++counter) {
            int episode = DataManager::instance->Level(counter);
            EXPECT_TRUE(episode >= 1 && episode <= last) << "map " << map << ", counter " << counter;
        }
    }
}

}  // namespace
