// The second network's app-open holder, the idle timer and the ad service's app-state hook.
#include "services/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "services/AdvertisementManager.h"
#include "services/Interstitial_AdManager_For_15s.h"
#include "services/RemoteConfig.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using game::AdvertisementManager;
using game::AppOpenAdManager;

// The members are built before the constructor body runs, so the app is already up when the body
// sets the clock and adds the DataManager. They go in reverse order, which releases ads while the
// app still exists.
class AppOpenTest : public ::testing::Test {
protected:
    AppOpenTest() {
        // The clock has to be replaced before StartAds() loads an ad, because the four-hour life
        // is then measured on time that moves only through Advance().
        engine::Device::Get().SetClock(deviceClock);
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }
    // The ad service starts the second network, whose start loads the app-open ad.
    void StartAds() {
        ads = AdvertisementManager::Instance();
        app.RunFrames(3);
    }
    int StateChangeLines() {
        int n = 0;
        // The comparison yields a bool, so each error line that is exactly "State change" adds 1.
        for (const std::string& m : app.log().Messages(engine::LogLevel::Error)) n += m == "State change";
        return n;
    }

    TestApp app{TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    std::shared_ptr<engine::FakeDeviceClock> deviceClock = std::make_shared<engine::FakeDeviceClock>();
    engine::Ref<AdvertisementManager> ads;
};

TEST_F(AppOpenTest, TheNetworksStartLoadsOneAppOpenAdThatCountsForFourHours) {
    StartAds();
    auto appOpen = AppOpenAdManager::Instance();
    EXPECT_EQ(appOpen->network().calls(),
              (std::vector<std::string>{"Start", "TestDevices 1", "Load stand-in-second-network-app-open"}));
    EXPECT_TRUE(appOpen->isLoaded);
    EXPECT_TRUE(app.log().Contains("App open ad loaded with response : stand-in"));
    // At 14399 seconds the ad still counts; one second more makes 14400 and it does not, so the
    // limit itself is already too old.
    deviceClock->Advance(4 * 3600 - 1);
    EXPECT_TRUE(appOpen->IsAdAvailable());
    deviceClock->Advance(1);
    EXPECT_FALSE(appOpen->IsAdAvailable());
    appOpen->ShowAppOpenAd();
    EXPECT_TRUE(appOpen->adHeld()) << "shown, not used up";

    // The failure has to be set up before LoadAppOpenAd() asks for an ad.
    appOpen->network().FailLoads(1);
    appOpen->LoadAppOpenAd();
    app.RunFrames(2);
    EXPECT_FALSE(appOpen->IsAdAvailable()) << "the old ad was dropped";
    EXPECT_TRUE(
        app.log().Contains(engine::LogLevel::Error, "app open ad failed to load an ad with error : "));
}

TEST_F(AppOpenTest, AReturnToTheForegroundIsHeardOnlyAfterTheStartUpAndWhenNoVideoIsOnItsWay) {
    struct Case {
        const char* what;
        bool startUpEnded, nineCountry, showingAd;
        int lines;
    };
    const std::vector<Case> cases = {
        {"during the start-up", false, false, false, 0},
        {"after it", true, false, false, 1},
        {"nine-country segment", true, true, false, 0},
        {"a video on its way", true, false, true, 0},
    };
    StartAds();
    auto& data = *game::DataManager::instance->gameData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Going by the rows, true in this flag means the start-up is over: with false the return
        // to the foreground logs nothing.
        ads->isLoadingOpenAds = c.startUpEnded;
        data.stateUser = c.nineCountry ? game::StateUser::NineCountry : game::StateUser::Normal;
        ads->isShowingAd = c.showingAd;
        // The log keeps growing over the rows, so each row counts only the lines added since this
        // point.
        int before = StateChangeLines();
        app.runtime().PostAppEvent(engine::AppEvent::Background);
        app.RunFrames(2);
        EXPECT_EQ(StateChangeLines(), before) << "the background is never heard";
        app.runtime().PostAppEvent(engine::AppEvent::Foreground);
        app.RunFrames(2);
        EXPECT_EQ(StateChangeLines() - before, c.lines);
    }
}

TEST(IdleTimer, TwentySecondsWithoutInputRestartTheCountAndAPressStartsItAgain) {
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    game::RemoteConfig::countDown_15s_interstitial_admob = 20;
    auto timer = engine::Ref<game::Interstitial_AdManager_For_15s>(
        engine::GameObject::Create("Idle")->AddComponent<game::Interstitial_AdManager_For_15s>());
    // 19.5 seconds stay under the limit of 20; the extra second makes 20.5, so one ad is asked for
    // and the new count stands near 0.5.
    app.RunFor(19.5);
    EXPECT_EQ(timer->adsAsked(), 0);
    EXPECT_FLOAT_EQ(timer->inactivityTime, 20);
    app.RunFor(1);
    EXPECT_EQ(timer->adsAsked(), 1);
    EXPECT_LT(timer->timer, 1.5f) << "the count starts again from 0";
    app.RunFor(10);
    // The count is near 10.5 here. Without the press, the next 15 seconds would carry it past 20
    // and a second ad would be asked for. With it the count reaches about 15, and the last 6
    // seconds take it to about 21.
    app.Press(engine::Vec2{135, 240});  // held over a few fixed steps
    app.RunFor(0.1);
    app.Release(engine::Vec2{135, 240});
    app.RunFor(15);
    EXPECT_EQ(timer->adsAsked(), 1) << "the press restarted the count";
    app.RunFor(6);
    EXPECT_EQ(timer->adsAsked(), 2);
}

}  // namespace
}  // namespace engine_tests
