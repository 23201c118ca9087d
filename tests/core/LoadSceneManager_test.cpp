#include "core/LoadSceneManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "core/DataManager.h"
#include "core/MapCellDataSO.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Resources.h"
#include "engine/data/SaveStore.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Random.h"
#include "engine/text/Localization.h"
#include "level_screen/UIGame.h"
#include "services/AdvertisementManager.h"
#include "support/TestApp.h"

namespace {

using engine::LogLevel;
using engine::OrderedJson;
using game::AdvertisementManager;
using game::DataManager;
using game::GameData;
using game::LoadSceneManager;

// Counts the loading screen's end as a scene's listener would; kept across scene loads.
class TurnOffProbe : public engine::Component {
public:
    static inline int heard = 0;
    void Count() { ++heard; }

protected:
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};
ENGINE_COMPONENT(TurnOffProbe)
ENGINE_METHOD(TurnOffProbe, Count)

const char* kTurnOffListener = R"({"name": "TurnOffListener", "components": [
    {"type": "TurnOffProbe"},
    {"type": "GameEventListener", "Event": "Events/OnLoadingScreenTurnOff",
     "Response": [{"target": "#TurnOffProbe", "method": "Count"}]}]})";

constexpr double kFrame = engine_tests::TestApp::kFrame;

// The game's own content, from its first scene, on a fixed device clock and random seed.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        engine::Device::Get().SetClock(
            std::make_shared<engine::FakeDeviceClock>(engine::DateTime{2024, 5, 2, 9, 30, 0}));
        engine::Random::InitState(7);
        TurnOffProbe::heard = 0;
    }

    // A record as a previous run that went through the start-up would have left it.
    void StoreLaterStart(std::optional<int> language = std::nullopt) {
        GameData record;
        record.firstTutInLoading = true;
        record.coin = 240;
        ASSERT_TRUE(engine::SaveStore::Default().SaveFields("DataSave", record));
        if (language) {
            ASSERT_TRUE(engine::SaveStore::Default().Save("indexLanguage", *language));
        }
    }
    void Start() {
        ASSERT_TRUE(app.LoadFirstScene());
        engine::Template listener(engine::Json::Parse(kTurnOffListener, "TurnOffListener.json").value,
                                  "TurnOffListener.json");
        ASSERT_NE(engine::Instantiate(listener), nullptr);
        app.RunFrames(1);  // the splash hands over at its start, in the first frame
    }
    // Frames until done holds, at most limit seconds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, double limit = 20) {
        for (int i = 0; i < int(limit / kFrame); ++i) {
            if (done()) return true;
            app.RunFrames(1);
        }
        return done();
    }
    // Through the start-up sequence until the loading screen has gone.
    void RunStartup() {
        ASSERT_TRUE(RunUntil([&] { return !Manager()->IsChangingScene(); }));
    }

    engine::Ref<LoadSceneManager> Manager() { return LoadSceneManager::Instance(); }
    bool ScreenUp() { return Manager()->loadingScreen->activeInHierarchy(); }
    GameData& Record() { return *DataManager::instance->gameData; }
    std::string ActiveScene() {
        return app.runtime().activeScene() ? app.runtime().activeScene()->name() : "";
    }
    bool Loaded(int buildIndex) { return app.runtime().GetSceneByBuildIndex(buildIndex) != nullptr; }
    int Banners() { return AdvertisementManager::Instance()->bannerRequests; }
    OrderedJson StoredRecord() {
        std::ifstream in(app.dataDir() + "/save.json");
        return OrderedJson::parse(in)["DataSave"];
    }
    int Count(const std::string& message) {
        int n = 0;
        for (auto& line : app.log().Lines()) n += line.message == message;
        return n;
    }

    engine_tests::TestApp app{HO_CONTENT_DIR};
};

struct StartKind {
    const char* name;
    bool later;
    double barSeconds;
    int target;
    const char* scene;
};

void PrintTo(const StartKind& k, std::ostream* os) {
    *os << k.name;
}

class StartKindTest : public StartupTest, public ::testing::WithParamInterface<StartKind> {};

TEST_P(StartKindTest, RunsTheBarLoadsTheTargetPastThirtyAndEndsInIt) {
    const StartKind& kind = GetParam();
    if (kind.later) StoreLaterStart();
    Start();
    EXPECT_TRUE(ScreenUp());  // from the first frame
    EXPECT_EQ(Count("new game "), kind.later ? 0 : 1);
    // The game's content from its first scene: a first start's only error line is the new record.
    using Lines = std::vector<std::string>;
    EXPECT_EQ(app.log().Messages(LogLevel::Error), kind.later ? Lines{} : Lines{"new game "});
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "first scene 'SceneStartup'"));
    // A first start reads the record back too, once the first scene has saved it.
    if (kind.later) {
        EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Save key: DataSave"));
    }

    // Frame by frame: when the bar fills, and the bar's value when the target scene first stands.
    int frames = 1;
    double barFullAt = -1;
    float barWhenLoaded = -1;
    while (Manager()->IsChangingScene() && frames < 20 / kFrame) {
        app.RunFrames(1);
        ++frames;
        if (barFullAt < 0 && Manager()->loadDone) barFullAt = frames * kFrame;
        if (barWhenLoaded < 0 && Loaded(kind.target)) barWhenLoaded = Manager()->processLoading;
    }
    EXPECT_NEAR(barFullAt, kind.barSeconds, 2 * kFrame);
    EXPECT_GE(barWhenLoaded, 30);
    // A later start holds the menu back until the bar is full; the first adds the level scene at once.
    if (kind.later) {
        EXPECT_EQ(barWhenLoaded, 100);
    } else {
        EXPECT_LT(barWhenLoaded, 40);
    }

    EXPECT_EQ(ActiveScene(), kind.scene);
    EXPECT_FALSE(Loaded(LoadSceneManager::kSceneStartup));
    EXPECT_EQ(app.runtime().sceneCount(), 1);
    EXPECT_TRUE(
        app.log().Contains(LogLevel::Info, std::string("LoadSceneManager: in scene '") + kind.scene + "'"));
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(Manager()->loadingSlider->value(), 0);
    EXPECT_EQ(TurnOffProbe::heard, 1);
    EXPECT_EQ(Banners(), 1);
    EXPECT_TRUE(AdvertisementManager::Instance()->isLoadingOpenAds);
    EXPECT_TRUE(Record().firstTutInLoading);
    EXPECT_EQ(Record().coin, kind.later ? 240 : 100);
}

INSTANTIATE_TEST_SUITE_P(LoadSceneManager, StartKindTest,
                         ::testing::Values(StartKind{"First", false, 10, 2, "ScenePlay"},
                                           StartKind{"Later", true, 6, 1, "SceneMenu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, AFirstStartKeepsEveryDefaultWithOneMapRecordPerCardAndSavesFromTheFirstScene) {
    Start();
    // The daily tasks take part in persistence from the first scene on, so the record is on disk at once.
    EXPECT_EQ(StoredRecord()["firstTutInLoading"], false);
    RunStartup();

    GameData expected;
    int maps = int(engine::Resources::LoadAll<game::MapCellDataSO>("Database/MapCellData").size());
    ASSERT_GT(maps, 0);
    for (int m = 1; m <= maps; ++m) expected.mapDatas.push_back({m, 1});
    expected.firstTutInLoading = true;
    // The first start draws the day's five tasks and stamps the day.
    EXPECT_EQ(Record().dailyTasks.size(), 5u);
    EXPECT_NE(Record().dateTask, expected.dateTask);
    expected.dateTask = Record().dateTask;
    expected.dailyTasks = Record().dailyTasks;
    EXPECT_EQ(engine::WriteFields(Record()), engine::WriteFields(expected));

    // The flag reaches the store with the next save.
    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    // So does the first episode's found record, made when the level screen started.
    ASSERT_EQ(Record().itemFoundLists.size(), 1u);
    EXPECT_EQ(Record().itemFoundLists[0].mapIndex, 1);
    EXPECT_EQ(Record().itemFoundLists[0].levelIndex, 1);
    expected.itemFoundLists = Record().itemFoundLists;
    EXPECT_EQ(StoredRecord(), engine::WriteFields(expected));
}

struct StoredLanguage {
    std::optional<long long> index;
    const char* selected;
    bool warned;
};

TEST(StartupLanguage, TheStoredLanguageIsSelectedWhenItIsOneOfTheLocalesAndTheTipFollows) {
    const StoredLanguage cases[] = {
        {std::nullopt, "en", false}, {1, "fr", false}, {2, "es", false}, {3, "en", true}, {-1, "en", true},
        {4294967297, "en", true},  // past an int: not taken as 1
    };
    for (const StoredLanguage& c : cases) {
        SCOPED_TRACE(c.index ? std::to_string(*c.index) : "absent");
        engine_tests::TestApp run{HO_CONTENT_DIR};
        if (c.index) {
            ASSERT_TRUE(engine::SaveStore::Default().Save("indexLanguage", *c.index));
        }
        ASSERT_TRUE(run.LoadFirstScene());
        run.RunFor(1);
        auto& localization = engine::Localization::Get();
        ASSERT_EQ(localization.locales().size(), 3u);
        EXPECT_EQ(localization.selectedLocale().code, c.selected);
        EXPECT_EQ(run.log().Contains(LogLevel::Warning, "LoadSceneManager: stored language"), c.warned);

        auto manager = LoadSceneManager::Instance();
        std::string key = manager->sloganKeys[size_t(manager->currentTip())];
        EXPECT_EQ(manager->txtSlogan->text, localization.FindString(manager->sloganTable, key).value_or("?"));
    }
}

TEST_F(StartupTest, EachTipBelongsToItsAnimationAndTheEnglishTableMatchesTheTips) {
    StoreLaterStart();
    Start();
    auto manager = Manager();
    app.RunFrames(2);  // the localisation is ready
    for (int draw = 0; draw < 12; ++draw) {
        manager->RandomAminLoadingAndSlogan();
        int tip = manager->currentTip();
        ASSERT_GE(tip, 0);
        ASSERT_LT(tip, 5);
        EXPECT_EQ(manager->animLoading->CurrentAnimationName(), manager->nameAnimation[size_t(tip)]);
        EXPECT_EQ(manager->txtSlogan->text, manager->slogan[size_t(tip)]);
    }
}

// From the menu after a later start.
class SceneChangeTest : public StartupTest {
protected:
    void SetUp() override {
        StoreLaterStart();
        Start();
        RunStartup();
        ASSERT_EQ(ActiveScene(), "SceneMenu");
        TurnOffProbe::heard = 0;
    }
};

TEST_F(SceneChangeTest, ToTheLevelSceneSavesFirstKeepsTheScreenUpAndActsBeforeTheBannerAndTheScreenGo) {
    int bannersBefore = Banners();
    Record().coin = 555;
    struct Seen {
        int runs = 0;
        int banners = -1;
        bool screenUp = false;
        bool levelScreen = false;
    } seen;
    Manager()->LoadScene(2, 5, true, [&] {
        ++seen.runs;
        seen.banners = Banners();
        seen.screenUp = ScreenUp();
        seen.levelScreen = bool(game::UIGame::instance);
    });
    EXPECT_EQ(StoredRecord()["coin"], 555);  // written before anything else

    int upFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
        upFrames += ScreenUp();
        return !Manager()->IsChangingScene();
    }));
    // Up from the end of the call's frame to the end: the bar's 5 s and 1.5 s more for the level scene.
    EXPECT_GE(upFrames * kFrame, 6.5);
    EXPECT_LE(upFrames * kFrame, 6.5 + 4 * kFrame);
    EXPECT_EQ(ActiveScene(), "ScenePlay");
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.banners, bannersBefore);
    EXPECT_TRUE(seen.screenUp);
    EXPECT_TRUE(seen.levelScreen);
    EXPECT_EQ(Banners(), bannersBefore + 1);
    EXPECT_EQ(TurnOffProbe::heard, 0);
    EXPECT_EQ(Record().coin, 555);  // through the reload

    // Back to the menu without a banner: the screen's end is heard this time.
    Manager()->LoadScene(1, 1.5f, false);
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsChangingScene(); }));
    EXPECT_EQ(ActiveScene(), "SceneMenu");
    EXPECT_EQ(TurnOffProbe::heard, 1);
    EXPECT_EQ(Banners(), bannersBefore + 1);
    EXPECT_FALSE(ScreenUp());
    EXPECT_EQ(Manager()->target, 0);
}

TEST_F(SceneChangeTest, ASecondChangeWhileOneRunsIsIgnoredWithAWarning) {
    int actions = 0;
    Manager()->LoadScene(2, 1.5f, false, [&] { ++actions; });
    Manager()->LoadScene(2, 1.5f, false, [&] { actions += 10; });  // a double tap
    app.RunFor(1);
    Manager()->LoadScene(1, 1.5f, true, [&] { actions += 100; });  // another button under the screen
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsChangingScene(); }));

    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ActiveScene(), "ScenePlay");
    EXPECT_EQ(Count("LoadSceneManager: in scene 'ScenePlay'"), 1);
    EXPECT_EQ(Count("LoadSceneManager: LoadScene(2) ignored: a scene change is under way"), 1);
    EXPECT_EQ(Count("LoadSceneManager: LoadScene(1) ignored: a scene change is under way"), 1);

    // Once it is over, the next change goes ahead.
    Manager()->LoadScene(1, 1.5f, false);
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsChangingScene(); }));
    EXPECT_EQ(ActiveScene(), "SceneMenu");
}

TEST_F(SceneChangeTest, ALoadTheEngineRefusesRunsNoActionBannerOrTurnOffOnTheOldScene) {
    int bannersBefore = Banners();
    Manager()->target = 50;  // TurnOff would clear it
    int actions = 0, upFrames = 0;
    Manager()->LoadScene(99, 1.5f, true, [&] { ++actions; });
    ASSERT_TRUE(RunUntil([&] {
        upFrames += ScreenUp();
        return !Manager()->IsChangingScene();
    }));
    app.RunFor(3);

    EXPECT_TRUE(app.log().Contains(LogLevel::Error, "No scene with build index 99"));
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(upFrames, 0);
    EXPECT_EQ(Banners(), bannersBefore);
    EXPECT_EQ(Manager()->target, 50);
    EXPECT_EQ(ActiveScene(), "SceneMenu");

    // The next change goes ahead.
    Manager()->LoadScene(2, 1.5f, false);
    ASSERT_TRUE(RunUntil([&] { return !Manager()->IsChangingScene(); }));
    EXPECT_EQ(ActiveScene(), "ScenePlay");
}

TEST_F(StartupTest, AChangeAskedForDuringTheStartUpIsIgnoredToo) {
    StoreLaterStart();
    Start();
    app.RunFor(1);
    Manager()->LoadScene(2, 1.5f, true);
    RunStartup();
    EXPECT_EQ(ActiveScene(), "SceneMenu");
    EXPECT_TRUE(app.log().Contains(LogLevel::Warning, "LoadScene(2) ignored: a scene change is under way"));
}

}  // namespace
