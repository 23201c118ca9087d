/*
 * Checks which remote values replace the built-in ones after a fetch. The settings are static
 * fields of RemoteConfig, so they outlast any holder, and the tests compare snapshots of them.
 * Run() seeds the random draws, adds a holder, takes a snapshot of the defaults and then waits for
 * the reply. Comparing the final values with that snapshot shows what the reply changed, even for
 * the two switches whose defaults are drawn at random.
 */
#include "services/RemoteConfig.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"

namespace engine_tests {
namespace {

using game::RemoteConfig;

struct Values {
    float forceAdsCountdown;
    int collapse;
    bool isShowAds, hideBoosterAds, showFullAds;
    float idle, popupNotif;

    static Values Now() {
        return {RemoteConfig::forceAdsCountdown,
                RemoteConfig::ZPT_level_Show_Collapse,
                RemoteConfig::isShowAds,
                RemoteConfig::isHideBoosterAds,
                RemoteConfig::ShowFullAds,
                RemoteConfig::countDown_15s_interstitial_admob,
                RemoteConfig::countDown_show_popupNotif};
    }
    // Floats are compared exactly, which works here because the expected numbers, such as 45.5,
    // have exact float values.
    bool operator==(const Values&) const = default;
};

// GoogleTest finds this operator through the type's namespace and prints the values when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Values& v) {
    return out << v.forceAdsCountdown << ' ' << v.collapse << ' ' << v.isShowAds << ' ' << v.hideBoosterAds
               << ' ' << v.showFullAds << ' ' << v.idle << ' ' << v.popupNotif;
}

class RemoteConfigTest : public ServiceTest {
protected:
    // The numbers and isShowAds all differ from the built-in values (45.5 against 90, 7 against
    // 100, 12 against 20, 3 against 0), so a key that was not applied shows up.
    static constexpr const char* kAll = R"({"forceAdsCountdown": 45.5, "ZPT_level_Show_Collapse": 7,
        "isShowAds": false, "HideBoosterAds": false, "ShowFullads": false,
        "countDown_15s_interstitial_admob": 12, "countDown_show_popupNotif": 3, "other": "ignored"})";
    // The first five values have the wrong kind, such as 7.5 for a whole number or 0 for a switch.
    // The two negative ones are proper numbers and test the lower limit instead. ShowFullads is
    // left out, so it keeps its drawn value.
    static constexpr const char* kWrongKinds = R"({"forceAdsCountdown": "45", "ZPT_level_Show_Collapse": 7.5,
        "isShowAds": "false", "HideBoosterAds": 0, "countDown_15s_interstitial_admob": -4,
        "countDown_show_popupNotif": -0.5})";

    // A run's holder against the given address; returns once its fetch has answered.
    void Run(const std::string& url) {
        Serve(app, {{"remoteConfig", url}});
        // The seed must be set before the holder is added, because adding it draws the two random
        // switches.
        engine::Random::InitState(1);
        holder = engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
        // Taken before any frame runs, so it holds the defaults and nothing from the reply.
        drawn = Values::Now();
        RunUntilAnswered(app);
    }

    LoopbackServer server{{{"/all", 200, kAll},
                           {"/wrong", 200, kWrongKinds},
                           {"/list", 200, "[1, 2]"},
                           {"/broken", 200, "{\"isShowAds\": fal"}}};
    RefusedPort refused;
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};
    engine::Ref<RemoteConfig> holder;
    Values drawn{};
};

TEST_F(RemoteConfigTest, AGoodReplySetsTheValuesItNamesAndEveryFailureKeepsTheBuiltInOnes) {
    struct Case {
        const char* what;
        std::string url;
        bool fetched;  // the server's values of kAll
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"every key", server.Url("/all"), true, "Fetch completed successfully!"},
        {"an error status", server.Url("/status500"), false, "Fetch failed for unknown reason"},
        {"refused", refused.Url(), false, "Fetch failed for unknown reason"},
        {"not an object", server.Url("/list"), false, "Fetch failed for unknown reason"},
        {"malformed", server.Url("/broken"), false, "Fetch failed for unknown reason"},
        {"oversized", server.Url("/big"), false, "Fetch failed for unknown reason"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemoteConfig::isShowAds = false;  // a value left by an earlier run: the holder restores it
        Run(c.url);
        EXPECT_EQ(drawn.forceAdsCountdown, 90);
        EXPECT_TRUE(drawn.isShowAds);
        // After a failure the two drawn switches are expected as they were in the snapshot; the
        // other defaults are fixed numbers.
        Values expected = c.fetched ? Values{45.5f, 7, false, false, false, 12, 3}
                                    : Values{90, 100, true, drawn.hideBoosterAds, drawn.showFullAds, 20, 0};
        EXPECT_EQ(Values::Now(), expected);
        EXPECT_TRUE(app.log().Contains(c.logged));
        // The first living holder wins, so this one has to be gone before the next row adds its
        // own; the frame after it completes the removal.
        engine::Destroy(&holder->gameObject());
        app.RunFrames(1);
    }
}

TEST_F(RemoteConfigTest, AValueOfTheWrongKindKeepsItsDefaultAndNegativeDurationsAreZero) {
    Run(server.Url("/wrong"));
    // The text "45" leaves 90 and 7.5 leaves 100, but -4 does not fall back to the default of 20:
    // it becomes 0, as does -0.5.
    EXPECT_EQ(Values::Now(), (Values{90, 100, true, drawn.hideBoosterAds, drawn.showFullAds, 0, 0}));
    for (const char* key :
         {"\"forceAdsCountdown\"", "\"ZPT_level_Show_Collapse\"", "\"isShowAds\"", "\"HideBoosterAds\""})
        EXPECT_TRUE(app.log().Contains(engine::LogLevel::Warning, key)) << key;
}

TEST_F(RemoteConfigTest, WithoutAnAddressTheDependenciesAreUnresolvedAndNothingIsFetched) {
    Run("");
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "dependencies are unresolved"));
    // Both outcome messages begin with this word, so its absence shows that no fetch ended either
    // way.
    EXPECT_FALSE(app.log().Contains("Fetch"));
    EXPECT_EQ(Values::Now(), (Values{90, 100, true, drawn.hideBoosterAds, drawn.showFullAds, 20, 0}));
}

TEST_F(RemoteConfigTest, TheFirstHolderOfARunWinsAndIsKeptAcrossLoads) {
    Run(server.Url("/all"));
    engine::Ref<RemoteConfig> second =
        engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    // The server set this to false and the default is true, so a second holder that restored the
    // defaults would turn it back on.
    EXPECT_EQ(Values::Now().isShowAds, false) << "a second holder drew or restored again";
    EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0) << "a second holder fetched again";
    app.RunFrames(1);
    // The second holder removes itself: its reference is empty after one frame, while the first
    // remains the instance.
    EXPECT_FALSE(second);
    EXPECT_TRUE(RemoteConfig::instance.SameAs(holder));
    EXPECT_TRUE(holder->gameObject().scene()->isPersistent());
}

TEST(RemoteConfigDraws, OverManySeededRunsTheSwitchesAreOnInAbout54And55Percent) {
    constexpr int kRuns = 4000;
    int hide = 0, full = 0;
    for (int seed = 1; seed <= kRuns; ++seed) {
        // Fixed seeds make the draws, and so the result, the same on each run.
        engine::Random::InitState(uint64_t(seed));
        RemoteConfig::SetDefaultValue();
        hide += RemoteConfig::isHideBoosterAds;
        full += RemoteConfig::ShowFullAds;
    }
    // The band of 2.5 points allows roughly 2060 to 2260 hits out of 4000 for the first switch.
    // The standard error at this size is about 0.8 points, so the band is some three times as
    // wide.
    EXPECT_NEAR(hide * 100.0 / kRuns, 54, 2.5);
    EXPECT_NEAR(full * 100.0 / kRuns, 55, 2.5);
}

}  // namespace
}  // namespace engine_tests
