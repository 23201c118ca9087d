/*
 * Checks how the country in a lookup reply picks the player's segment, and that a decision is made
 * once and kept. Run() serves an address, creates the data record and then the checker, and waits
 * for the reply. The tests then compare three places: the decided key in the preferences, the
 * record saved on disk and the one in memory. Replies that name no two-letter country leave the
 * run undecided, and the log must not carry their raw text.
 */
#include "services/IpChecker.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ServiceTest.h"
#include "core/DataHandler.h"
#include "core/DataManager.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"

namespace engine_tests {
namespace {

using game::IpChecker;
using game::StateUser;
namespace fs = std::filesystem;

// The country is pasted in without escaping: Reply("JP") ends in "country": "JP"}.
std::string Reply(const std::string& country) {
    return R"({"ip": "203.0.113.7", "country": ")" + country + "\"}";
}

class IpCheckerTest : public ServiceTest {
protected:
    static std::vector<LoopbackRoute> Routes() {
        // Several routes isolate one cause. The error route has a good JP body, so only its status
        // fails it, and the nested one is well-formed JSON, so only its depth does. In the control
        // route the escapes are plain text in the raw string and turn into control characters when
        // the JSON is parsed.
        return {
            {"/jp", 200, Reply("JP")},
            {"/fr", 200, Reply("FR")},
            {"/lowerjp", 200, Reply("jp")},
            {"/usa", 200, Reply("USA")},
            {"/nocountry", 200, R"({"ip": "203.0.113.7"})"},
            {"/numbercountry", 200, R"({"ip": "203.0.113.7", "country": 81})"},
            {"/control", 200, R"({"ip": "\u0007)" + std::string(200, 'x') + R"(", "country": "J\u0001P"})"},
            {"/malformed", 200, R"({"ip": "203.0.113.7", "country": )"},
            {"/array", 200, R"(["JP"])"},
            {"/nested", 200, std::string(20000, '[') + std::string(20000, ']')},
            {"/error", 503, Reply("JP")}};
    }

    // One run: a record, then the lookup against path; returns when it has answered.
    void Run(TestApp& app, const std::string& url, bool reachable = true) {
        // The address and the reachability must be set before the checker is added, and the
        // DataManager must exist by then because the decision is written into its record.
        Serve(app, {{"ipLookup", url}});
        engine::Device::Get().SetNetworkReachable(reachable);
        engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
        checker = engine::GameObject::Create("IpChecker")->AddComponent<IpChecker>();
        RunUntilAnswered(app);
        app.RunFrames(1);
    }
    static bool Decided() { return engine::Preferences::Default().HasKey(IpChecker::kDecidedKey); }
    // Reads the record back from disk, not from memory, so it shows what would survive a kill.
    // With no saved record it gives None, which is what the undecided rows expect.
    static StateUser Stored() {
        auto record = game::DataHandler("DataSave").Load();
        return record ? record->stateUser : StateUser::None;
    }

    LoopbackServer server{Routes()};
    RefusedPort refused;
    engine::Ref<IpChecker> checker;
};

TEST_F(IpCheckerTest, OnlyATwoLetterCountryDecidesTheSegmentAndEachFailureIsOneErrorLine) {
    struct Case {
        const char* what;
        std::string url;
        bool decided;
        StateUser segment;   // of the record saved at the decision
        const char* logged;  // an error or warning line; empty: none
    };
    // Lower-case "jp" has two letters and so decides, but it matches no entry in the list and
    // gives Normal. "USA" fails on length and decides nothing.
    const std::vector<Case> cases = {
        {"a nine-country code", server.Url("/jp"), true, StateUser::NineCountry, ""},
        {"another code", server.Url("/fr"), true, StateUser::Normal, ""},
        {"the list is case-sensitive", server.Url("/lowerjp"), true, StateUser::Normal, ""},
        {"three letters", server.Url("/usa"), false, StateUser::None, "two-letter country"},
        {"no country", server.Url("/nocountry"), false, StateUser::None, "two-letter country"},
        {"a number for a country", server.Url("/numbercountry"), false, StateUser::None,
         "two-letter country"},
        {"control characters", server.Url("/control"), false, StateUser::None, "two-letter country"},
        {"malformed", server.Url("/malformed"), false, StateUser::None, "Error getting IP info: "},
        {"not an object", server.Url("/array"), false, StateUser::None, "Error getting IP info: "},
        {"deeply nested", server.Url("/nested"), false, StateUser::None, "Error getting IP info: "},
        {"oversized", server.Url("/big"), false, StateUser::None, "Error getting IP info: "},
        {"an error status", server.Url("/error"), false, StateUser::None,
         "Error getting IP info: HTTP status 503"},
        {"refused", refused.Url(), false, StateUser::None, "Error getting IP info: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs its own app and data folder, since a decision made in one row would
        // otherwise stand for the next.
        TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};
        Run(app, c.url);
        EXPECT_EQ(Decided(), c.decided);
        EXPECT_EQ(Stored(), c.segment);
        if (c.decided) {
            EXPECT_EQ(game::DataManager::instance->gameData->stateUser, c.segment);
        }
        // An empty string has the terminating zero as its first character, so this is false for
        // rows that expect no line.
        if (*c.logged) {
            EXPECT_TRUE(app.log().Contains(c.logged));
        } else {
            EXPECT_FALSE(app.log().Contains(engine::LogLevel::Error, "IP info"));
        }
        // This runs for every row, but the control reply is the one that tests it: its ip holds a
        // bell character and 200 x's, so a logged excerpt must drop the first and cut the second
        // to at most 64.
        for (const engine::LogLine& line : app.log().Lines()) {
            EXPECT_EQ(line.message.find_first_of("\x01\x07"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find(std::string(65, 'x')), std::string::npos) << "reply text over 64";
        }
    }
}

TEST_F(IpCheckerTest, WithoutReachabilityNothingIsAskedAndTheRunIsNotDecided) {
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};
    // The address would answer JP and decide the segment, so only the missing reachability can
    // keep the run undecided.
    Run(app, server.Url("/jp"), false);
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Error, "No internet connection"));
    EXPECT_FALSE(Decided());
}

// Run one decides JP and is killed right after (its data folder copied before any other save); run
// two, answered FR, keeps the segment.
TEST_F(IpCheckerTest, TheSegmentIsSavedAtTheDecisionAndALaterRunChangesNothing) {
    TempFolder kept;
    {
        TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};
        Run(app, server.Url("/jp"));
        // Stops here on failure, as the rest of the test is about keeping a decision that was
        // made.
        ASSERT_TRUE(Decided());
        for (const char* file : {"save.json", "preferences.json"})
            fs::copy_file(fs::path(app.dataDir()) / file, fs::path(kept.path()) / file);
    }
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};
    for (const char* file : {"save.json", "preferences.json"})
        fs::copy_file(fs::path(kept.path()) / file, fs::path(app.dataDir()) / file);
    // The preferences were set up with the new app, before the file was copied in, so they must be
    // read again or the checker would not see the earlier decision.
    engine::Preferences::Default().Reload();
    Run(app, server.Url("/fr"));
    // The new country shows that the second lookup did run and was read; the segment stays
    // NineCountry all the same, because the decided key was already set.
    EXPECT_EQ(IpChecker::country, "FR");
    EXPECT_EQ(game::DataManager::instance->gameData->stateUser, StateUser::NineCountry);
    EXPECT_EQ(engine::Preferences::Default().GetInt(IpChecker::kDecidedKey), 1);
}

}  // namespace
}  // namespace engine_tests
