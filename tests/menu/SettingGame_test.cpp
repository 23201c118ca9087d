/*
 * Checks what opening and leaving the in-level settings does to the rest of the game: the event
 * countdown, the banner requests, the store page, the save file and the scene change. The first
 * tests open the popup over bare services, with a probe object that listens on the countdown's two
 * event channels and counts what it hears. The last test plays a real first start into the level
 * instead, because the home button needs a scene to leave.
 */
#include "menu/SettingGame.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "core/LoadSceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MethodRegistry.h"
#include "engine/data/Preferences.h"
#include "services/AdvertisementManager.h"
#include "support/game/FirstStart.h"
#include "tests/menu/SettingsTest.h"

namespace {

using game::PopupName;

// Counts what the event countdown would hear on its two channels.
class CountdownProbe : public engine::Component {
public:
    // Static counters can be read without finding the component that the template created. They
    // outlive a test, so the fixture sets them back to zero.
    static inline int paused = 0, started = 0;
    void Pause() { ++paused; }
    void Run() { ++started; }
};
// Registering the type and its methods lets the JSON template below refer to them by name.
ENGINE_COMPONENT(CountdownProbe)
ENGINE_METHOD(CountdownProbe, Pause)
ENGINE_METHOD(CountdownProbe, Run)

const char* kProbe = R"({"name": "Countdown", "components": [{"type": "CountdownProbe"},
    {"type": "GameEventListener", "Event": "Events/PauseCountdownTimer",
     "Response": [{"target": "#CountdownProbe", "method": "Pause"}]}],
    "children": [{"name": "Resume", "components": [
    {"type": "GameEventListener", "Event": "Events/StartCountdownTimer",
     "Response": [{"target": "#CountdownProbe", "method": "Run"}]}]}]})";

class SettingGameTest : public menu_tests::SettingsTest {
protected:
    // The base fixture's constructor has already run, so the app and its services exist when the
    // probe is instantiated.
    SettingGameTest() {
        CountdownProbe::paused = CountdownProbe::started = 0;
        engine::Template probe(engine::Json::Parse(kProbe, "Countdown.json").value, "Countdown.json");
        EXPECT_NE(engine::Instantiate(probe), nullptr);
    }
};

TEST_F(SettingGameTest, TheCountdownStandsStillWhileOpenAndTheCloseCountsDownOnce) {
    // The total is taken before opening, so the check at the end measures only what this popup
    // added.
    int banners = game::AdvertisementManager::Instance()->bannerRequests;
    ASSERT_NE(Open(PopupName::PopupSettingGame), nullptr);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(CountdownProbe::paused, 1);
    EXPECT_EQ(CountdownProbe::started, 0);

    ASSERT_TRUE(app.Click("PopupSettingGame/Panel/BtnClose"));
    // No waiting separates the three closes, so the second and third reach a popup that is still
    // on its way out. Only one start event may come of them.
    app.Tap(Popup("PopupSettingGame")->Find("Panel/BtnClose")->gameObject());  // a second press
    Popup("PopupSettingGame")->GetComponent<game::Popup>()->Hide();            // and the player's back key
    app.RunFor(1);
    EXPECT_EQ(Popup("PopupSettingGame"), nullptr);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(CountdownProbe::started, 1);
    EXPECT_EQ(CountdownProbe::paused, 1);
    EXPECT_EQ(game::AdvertisementManager::Instance()->bannerRequests, banners + 1);
}

TEST_F(SettingGameTest, MoreGamesOpensTheStorePageOnlyOnline) {
    // This is a reference to the device's own list, so later checks see pages opened after this
    // line.
    const auto& opened = engine::Device::Get().openedURLs();
    Open(PopupName::PopupSettingGame);
    SetOnline(false);
    ASSERT_TRUE(app.Click("PopupSettingGame/Panel/BtnMoreGames"));
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(Popup("PopupNoInternet"), nullptr);

    SetOnline(true);
    // The covering popup is closed and given a second to go before the button beneath it is
    // pressed again.
    Popup("PopupNoInternet")->GetComponent<game::Popup>()->Hide();
    app.RunFor(1);
    ASSERT_TRUE(app.Click("PopupSettingGame/Panel/BtnMoreGames"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.com/more-games");
}

// The whole game from its first scene: a first start goes into the level, where the settings open.
TEST(SettingGameHome, TheHomeButtonSavesGoesAtOnceAndTheMenuGreetsAfterTheLoad) {
    engine_tests::FirstStart start;
    engine_tests::TestApp& app = start.app;
    ASSERT_TRUE(start.IntoTheLevel());
    auto loader = game::LoadSceneManager::Instance();
    auto until = [&](const std::function<bool()>& done) { return start.RunUntil(done); };
    auto popups = game::PopupController::Instance();
    popups->ShowPopup(PopupName::PopupSettingGame, false, 0);
    app.RunFor(0.6);
    // With the key at 0 beforehand, the 1 read at the end can only have been written after this
    // line.
    engine::Preferences::Default().SetInt(game::PopupController::kIndexShowKey, 0);
    game::DataManager::instance->gameData->coin = 4321;

    ASSERT_TRUE(app.Click("PopupSettingGame/Panel/BtnHome"));
    {
        // The file is read straight after the click, before the test waits for the scene change,
        // which proves the order of saving and loading.
        std::ifstream in(app.dataDir() + "/save.json");
        EXPECT_EQ(engine::OrderedJson::parse(in)["DataSave"]["coin"], 4321);  // saved before the load
    }
    EXPECT_EQ(popups->transform().Find("PopupSettingGame(Clone)"), nullptr);
    EXPECT_EQ(popups->countPopupShow, 0);
    EXPECT_TRUE(loader->IsChangingScene());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::Preferences::Default().GetInt(game::PopupController::kIndexShowKey, -1), 0);

    ASSERT_TRUE(until([&] { return !loader->IsChangingScene(); }));
    EXPECT_EQ(app.runtime().activeScene()->buildIndex(), game::LoadSceneManager::kSceneMenu);
    // The menu's arrival ran once the menu was there.
    EXPECT_EQ(engine::Preferences::Default().GetInt(game::PopupController::kIndexShowKey, -1), 1);
}

}  // namespace
