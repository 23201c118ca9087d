/*
 * Runs the ad manager against a scripted ad network and checks which of the caller's actions run,
 * when the showing flag is up and what is written to the event logs. The fixture brings up the
 * network state, the data manager and the ad manager in that order, then lets the first loads
 * finish. A show call passes actions made by Note(), which write their names into a shared list;
 * six seconds of app time carry a video to its close. The last tests feed paid events through and
 * read the analytics and attribution files back as text.
 */
#include "services/AdvertisementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MainThreadQueue.h"
#include "services/Analytics.h"
#include "services/RemoteConfig.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using engine::AdDelivery;
using engine::AdOutcome;
using game::AdvertisementManager;

class AdvertisementManagerTest : public ::testing::Test {
protected:
    // The data manager must exist before a test reads Videos(), which goes through its instance
    // without a check.
    AdvertisementManagerTest() {
        engine::Device::Get().SetNetworkReachable(true);
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        ads = AdvertisementManager::Instance();
        app.RunFor(1.1);  // the first loads, and the set-up's countdown tick has ended
    }
    // The action keeps the pointer, not a copy of the text, so pass string literals.
    AdvertisementManager::Action Note(const char* what) {
        return [this, what] { heard.push_back(what); };
    }
    int Videos() { return game::DataManager::instance->gameData->rewardedVideoCount; }

    // Declared first, so the runtime is up before the constructor body creates objects in it, and
    // it is destroyed after the reference below.
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 270, 480}};
    engine::Ref<AdvertisementManager> ads;
    std::vector<std::string> heard;
};

TEST_F(AdvertisementManagerTest, EachScriptedOutcomeRunsOneActionOrNoneAndClearsTheShowingState) {
    struct Case {
        const char* what;
        bool reachable;
        AdOutcome outcome;
        std::vector<std::string> heard;
        bool overlay;  // the stand-in was on screen
    };
    const std::vector<Case> cases = {
        {"paid out", true, AdOutcome::Shown, {"success"}, true},
        {"no reachability", false, AdOutcome::Shown, {}, false},
        {"none ready", true, AdOutcome::NoneReady, {"fail"}, false},
        {"display failure", true, AdOutcome::DisplayFailure, {"fail"}, false},
        {"exception", true, AdOutcome::Throws, {"fail"}, false},
    };
    // All cases share one manager, so a flag or action left over from one would disturb the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        int videos = Videos();
        engine::Device::Get().SetNetworkReachable(c.reachable);
        // The offline case is expected to end before the network is asked, so no outcome is
        // scripted for it.
        if (c.reachable) ads->network().Script(c.outcome);
        ads->ShowRewardedVideo(Note("success"), Note("fail"));
        // The flag is up on return only if a show was accepted and its answer is still due. With
        // nothing ready, or with an exception, the call has already failed and the flag must be
        // down.
        bool asked = c.reachable && (c.outcome == AdOutcome::Shown || c.outcome == AdOutcome::DisplayFailure);
        EXPECT_EQ(ads->isShowingAd, asked);
        app.RunFrames(1);
        EXPECT_EQ(bool(ads->network().overlay()), c.overlay);
        if (c.overlay) {
            EXPECT_TRUE(heard.empty()) << "paid before the video ended";
            // The flag covers the time from the request to the displayed event, not the length of
            // the video.
            EXPECT_FALSE(ads->isShowingAd) << "displayed clears it";
        }
        app.RunFor(6);  // countdown, reward, 0.2 s, and the headless close
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(ads->isShowingAd);
        EXPECT_FALSE(ads->network().overlay());
        // Only a video that paid out counts: one for the first case, none for the other four.
        EXPECT_EQ(Videos() - videos, c.overlay ? 1 : 0);
    }
    engine::Device::Get().SetNetworkReachable(true);
    // The kept success action was dropped with the failed show: a later reward runs only its own.
    heard.clear();
    // A null failure action is allowed.
    ads->ShowRewardedVideo(Note("later"), nullptr);
    app.RunFor(6);
    EXPECT_EQ(heard, std::vector<std::string>{"later"});
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "Exception occurred in MaxRewardADS_show"));
}

TEST_F(AdvertisementManagerTest, ARewardFromTheNetworksThreadRunsOnTheMainThreadOnceAndDiesWithItsOwner) {
    // Events now arrive from another thread and wait in the main thread's queue, so the flag stays
    // up until a frame has run.
    ads->network().delivery = AdDelivery::OtherThread;
    engine::Ref<engine::GameObject> popup = engine::GameObject::Create("Popup");
    ads->ShowRewardedVideo(Note("success"), Note("fail"), engine::Ref<engine::Object>(popup));
    EXPECT_TRUE(ads->isShowingAd);
    EXPECT_GT(app.runtime().mainThreadQueue().Pending(), 0u) << "displayed waits for the main thread";
    app.RunFrames(1);
    EXPECT_FALSE(ads->isShowingAd);
    app.RunFor(6);
    EXPECT_EQ(heard, std::vector<std::string>{"success"});

    // A second video whose popup goes before the reward: the count grows, the action does not run.
    heard.clear();
    int videos = Videos();
    ads->ShowRewardedVideo(Note("success"), Note("fail"), engine::Ref<engine::Object>(popup));
    // The popup is the owner given with the show. Once it is destroyed its action must be dropped,
    // while the count belongs to the player's record and still grows.
    engine::Destroy(popup.get());
    app.RunFor(6);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Videos(), videos + 1);
}

TEST_F(AdvertisementManagerTest, TheFifthTenthAndFifteenthVideosSendTheirMilestoneOnce) {
    // Sixteen videos go one past the last milestone, so an event tied to every further video would
    // show up as number 16.
    for (int i = 0; i < 16; ++i) {
        ads->ShowRewardedVideo(nullptr, nullptr);
        app.RunFor(6);
    }
    EXPECT_EQ(Videos(), 16);
    std::string lines = ReadText(game::Analytics::FilePath());
    for (const char* milestone :
         {"Feature_selected_5_ads", "Feature_selected_10_ads", "Feature_selected_15_ads"})
        EXPECT_NE(lines.find(std::string(R"({"event":")") + milestone + R"(","params":{"status":"true"}})"),
                  std::string::npos)
            << milestone;
    EXPECT_EQ(lines.find("Feature_selected_16"), std::string::npos);
}

TEST_F(AdvertisementManagerTest, TheInterstitialGateRunsOnCloseAtOnceAndStartsOneTickChainWhenAdsAreOn) {
    for (bool showAds : {false, true}) {
        // With ads off the countdown must stay down; with ads on the first call starts it. Either
        // way the close action runs inside the call, which makes two calls in two rounds, four in
        // all.
        game::RemoteConfig::isShowAds = showAds;
        ads->forceAdsCountdown = 3;
        ads->ShowInterstitial(Note("close"), Note("success"), Note("fail"));
        EXPECT_EQ(ads->coutdown, showAds);
        // This call comes while the countdown may already be running, and the null actions must do
        // no harm.
        ads->ShowInterstitial(Note("close"), nullptr, nullptr);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"close", "close", "close", "close"}));
    // Counts the 3 set above down to 0, after which the flag drops by itself. No close is added,
    // as the list was compared before any frame ran.
    app.RunFor(3.1);
    EXPECT_FLOAT_EQ(ads->forceAdsCountdown, 0);
    EXPECT_FALSE(ads->coutdown);
    // The setting is static and outlives this test, so it is left on for those that follow.
    game::RemoteConfig::isShowAds = true;
}

TEST_F(AdvertisementManagerTest, AVideosPaidEventNamesTheSourceThatLoadedIt) {
    ads->network().adSource = "loaded-source";
    // The ad is loaded while the first source is set; the two frames let the load finish. Changing
    // the source afterwards must not rename the ad already held.
    ads->LoadRewardedAd();
    app.RunFrames(2);
    ads->network().adSource = "later-source";
    ads->network().paidMicros = 20000;  // 0.02 US dollars
    ads->ShowRewardedVideo(nullptr, nullptr);
    app.RunFor(6);
    std::string lines = ReadText(game::Analytics::FilePath());
    EXPECT_NE(lines.find(R"("ad_source":"loaded-source")"), std::string::npos) << lines;
    EXPECT_NE(lines.find(R"({"event":"Daily_Ads_Revenue")"), std::string::npos);
    EXPECT_NE(ReadText(app.dataDir() + "/attribution.jsonl").find(R"("network":"loaded-source")"),
              std::string::npos);
}

TEST_F(AdvertisementManagerTest, RevenueReportsKeepTheirOrderAndTheCacheIsRepaired) {
    engine::Preferences& prefs = engine::Preferences::Default();
    // Text where a number is expected: the cache has to start again from zero instead of spoiling
    // the sum.
    prefs.SetString("TroasCache", "broken");
    game::AdInfo info{"BANNER", "unit-1", "net", "place", "netplace", "exact", "dsp", 0.004};
    for (int i = 0; i < 3; ++i) ads->OnAdRevenuePaidEvent("banner-unit", &info);
    // The default of -1 tells a stored 0 from a missing key. Three reports of 0.004 add up to
    // 0.012, which is sent as one event and empties the cache.
    EXPECT_FLOAT_EQ(prefs.GetFloat("TroasCache", -1), 0);
    info.revenue = -1;
    ads->OnAdRevenuePaidEvent("banner-unit", &info);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Warning, "not added to the revenue cache"));
    // A report without details must be ignored; the count of 4 below leaves no room for an
    // impression from it.
    ads->OnAdRevenuePaidEvent("banner-unit", nullptr);
    std::string lines = ReadText(game::Analytics::FilePath());
    EXPECT_NE(
        lines.find(R"({"event":"ad_impression","params":{"ad_platform":"Max","ad_format":"BANNER",)"
                   R"("currency":"USD","value":0.004,"ad_unit_name":"banner-unit","ad_unit_id":"unit-1",)"),
        std::string::npos)
        << lines;
    EXPECT_NE(lines.find(R"("ad_source":"net","placement":"place","network_placement":"netplace",)"
                         R"("revenue_precision":"exact","dsp_name":"dsp"}})"),
              std::string::npos);
    // The pattern stops after 0.012 without a closing brace, so further digits from the
    // floating-point sum do not matter.
    EXPECT_NE(lines.find(R"({"event":"Daily_Ads_Revenue","params":{"revenue":0.012)"), std::string::npos);
    int impressions = 0;
    // Moving one character on after each hit keeps find from returning the same place forever.
    for (size_t at = 0; (at = lines.find("ad_impression", at)) != std::string::npos; ++at) ++impressions;
    EXPECT_EQ(impressions, 4) << "the negative report still sends its impression";
    // The attribution record gets the single report's 0.004, not the collected sum.
    EXPECT_NE(
        ReadText(app.dataDir() + "/attribution.jsonl").find(R"("source":"applovin_max_sdk","revenue":0.004)"),
        std::string::npos);
}

}  // namespace
}  // namespace engine_tests
