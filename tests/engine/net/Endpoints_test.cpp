/*
 * Checks how service addresses are put together from the shipped Settings/Endpoints.json and an
 * optional endpoints.json in the data folder. The first test writes both files into temporary
 * folders and hands these to Load; the second loads the game's real content through Load without
 * arguments, which works on the running app's folders. Both also watch the log, since a bad
 * override must be reported without spoiling the rest.
 */
#include "engine/net/Endpoints.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using engine::Endpoints;

// Two of the four keys are empty on purpose: an empty key is still a known one, so an override may
// fill it in, while a key missing here is refused.
constexpr const char* kShipped = R"({"probe": "http://probe.test/204", "ipLookup": "https://lookup.test/",
                                     "remoteConfig": "", "eventContent": ""})";

TEST(Endpoints, TheDataFolderFileOverridesKeyByKey) {
    struct Case {
        const char* what;
        std::string overrides;  // endpoints.json in the data folder; empty: none
        std::string probe, ipLookup, remoteConfig;
        const char* logged;  // a fragment of the one line it gives; empty: none
    };
    for (const Case& c : {
             Case{"no override file", "", "http://probe.test/204", "https://lookup.test/", "", ""},
             Case{"one key", R"({"probe": "http://127.0.0.1:8080/"})", "http://127.0.0.1:8080/",
                  "https://lookup.test/", "", ""},
             Case{"an empty one fills in", R"({"remoteConfig": "http://config.test/c.json"})",
                  "http://probe.test/204", "https://lookup.test/", "http://config.test/c.json", ""},
             Case{"a misspelt key is ignored", R"({"prob": "http://x.test/", "ipLookup": "http://y.test/"})",
                  "http://probe.test/204", "http://y.test/", "", "\"prob\" is not one of the endpoints"},
             Case{"a value that is no text", R"({"probe": 42, "ipLookup": "http://y.test/"})",
                  "http://probe.test/204", "http://y.test/", "", "\"probe\" should be an address text"},
             Case{"a broken file changes nothing", R"({"probe": )", "http://probe.test/204",
                  "https://lookup.test/", "", "endpoints.json"},
             Case{"not an object", R"(["http://x.test/"])", "http://probe.test/204", "https://lookup.test/",
                  "", "expected an object of addresses"},
         }) {
        SCOPED_TRACE(c.what);
        // New folders for each case, so no override file is left from the one before.
        TempFolder content, data;
        WriteText(content / "Settings/Endpoints.json", kShipped);
        if (!c.overrides.empty()) WriteText(data / "endpoints.json", c.overrides);
        // Must exist before Load runs, or the lines logged during loading would be missed.
        LogCapture log;
        Endpoints e = Endpoints::Load(content.path(), data.path());
        EXPECT_EQ(e.Get("probe"), c.probe);
        EXPECT_EQ(e.Get("ipLookup"), c.ipLookup);
        EXPECT_EQ(e.Get("remoteConfig"), c.remoteConfig);
        EXPECT_EQ(e.Get("eventContent"), "");
        // Stays at four whatever the override holds: the misspelt "prob" is not added as a fifth
        // key.
        EXPECT_EQ(e.all().size(), 4u);
        if (*c.logged) {
            // One bad entry costs one line and nothing else: with "prob" misspelt, ipLookup from
            // the same file still takes effect.
            EXPECT_TRUE(log->Contains(c.logged));
            EXPECT_EQ(log->Lines().size(), 1u);
        } else {
            EXPECT_TRUE(log->Lines().empty());
        }
        // Two cases carry this address in a rejected entry or file; the log may name the key but
        // not repeat the value.
        EXPECT_FALSE(log->Contains("http://x.test/")) << "an address value reached the log";
    }
}

TEST(Endpoints, TheShippedSettingsNameEveryServiceAndTheRunsDataFolderOverrides) {
    TestApp app(HO_CONTENT_DIR);                                 // the game's content, a fresh data folder
    // Has to go before the first Load, or its addresses would stand in for the shipped ones
    // checked below.
    std::filesystem::remove(app.dataDir() + "/endpoints.json");  // the harness's offline addresses
    Endpoints shipped = Endpoints::Load();
    ASSERT_EQ(shipped.all().size(), 6u);
    // rfind with position 0 looks at the very start only, so a result of 0 means the address
    // begins with "http", which covers https too.
    for (const char* web : {"probe", "ipLookup", "moreGames"})
        EXPECT_EQ(shipped.Get(web).rfind("http", 0), 0u) << web << ": " << shipped.Get(web);
    EXPECT_EQ(shipped.Get("remoteConfig"), "");
    EXPECT_EQ(shipped.Get("eventContent"), "file:packages/events");  // the packages beside the content
    EXPECT_NE(shipped.Get("feedbackMail").find('@'), std::string::npos);

    WriteText(app.dataDir() + "/endpoints.json", R"({"ipLookup": "http://127.0.0.1:9/"})");
    Endpoints local = Endpoints::Load();
    EXPECT_EQ(local.Get("ipLookup"), "http://127.0.0.1:9/");
    // A key the new file does not name keeps its shipped value.
    EXPECT_EQ(local.Get("probe"), shipped.Get("probe"));
    EXPECT_FALSE(app.log().Contains(engine::LogLevel::Error, "Endpoints"));
}

}  // namespace
}  // namespace engine_tests
