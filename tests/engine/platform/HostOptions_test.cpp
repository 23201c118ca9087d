/*
 * Pins down how command-line arguments become a HostOptions value and what the usage text lists. A
 * parse takes the arguments and a HostOptions holding the starting values; whatever the arguments
 * don't mention keeps its starting value. The result carries ok(), an error text and the options,
 * so the tests assert ok() before they read the options. Flags that belong to one app travel
 * inside the starting value as appFlags, and the same list is handed to HostUsage, which keeps
 * parsing and help in step.
 */
#include "engine/platform/HostOptions.h"

#include <gtest/gtest.h>

namespace {

using engine::HostOptions;
using engine::ParseHostOptions;
using Args = std::vector<std::string>;

// Sets only contentDir, to a path no test passes as an argument, so finding it in a result proves
// the starting value was carried through.
HostOptions Defaults() {
    HostOptions d;
    d.contentDir = "/repo/content";
    return d;
}

TEST(HostOptions, DefaultsStandWhenNothingIsGiven) {
    auto p = ParseHostOptions({}, Defaults());
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_FALSE(p.options.headless);
    // The starting run time is negative, a value the command line can't produce, since "-1" is
    // refused in the table of bad arguments below.
    EXPECT_LT(p.options.runSeconds, 0);
    EXPECT_EQ(p.options.contentDir, "/repo/content");
    EXPECT_EQ(p.options.width, 540);
    EXPECT_EQ(p.options.height, 960);
    EXPECT_TRUE(p.options.screenshots.empty());
}

TEST(HostOptions, ReadsEveryOptionInBothForms) {
    auto p = ParseHostOptions(
        {"--headless", "--run-seconds", "5", "--data-dir=/tmp/d", "--content", "/c", "--log", "run.log",
         "--screenshot", "a@b.png@1.5", "--screenshot=s.png@0", "--width", "720", "--height=1280", "--help"},
        Defaults());
    ASSERT_TRUE(p.ok()) << p.error;
    const HostOptions& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_DOUBLE_EQ(o.runSeconds, 5);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.logFile, "run.log");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].path, "a@b.png");  // the last '@' splits
    EXPECT_DOUBLE_EQ(o.screenshots[0].seconds, 1.5);
    EXPECT_EQ(o.screenshots[1].path, "s.png");
    // Zero is a valid screenshot time, unlike a width of 0, which is refused.
    EXPECT_DOUBLE_EQ(o.screenshots[1].seconds, 0);
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_TRUE(o.help);
}

TEST(HostOptions, RefusesBadArgumentsNamingThem) {
    struct Case {
        Args args;
        std::string message;
    };
    // The values go wrong in different ways: not a number ("abc"), a number with trailing text
    // ("5s", "12px"), out of range ("-1", "0", "99999"), not finite ("inf", "nan"), or a
    // screenshot lacking its path, its '@' or a numeric time. An empty value after '=' is a bad
    // value, while a missing next argument is reported as needing one.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--run-seconds"}, "option --run-seconds needs a value"},
        {{"--run-seconds", "abc"}, "bad value 'abc' for --run-seconds"},
        {{"--run-seconds", "-1"}, "bad value '-1' for --run-seconds"},
        {{"--run-seconds", "inf"}, "bad value 'inf' for --run-seconds"},
        {{"--run-seconds", "nan"}, "bad value 'nan' for --run-seconds"},
        {{"--run-seconds", "5s"}, "bad value '5s' for --run-seconds"},
        {{"--screenshot", "shot.png"}, "bad value 'shot.png' for --screenshot"},
        {{"--screenshot", "@1"}, "bad value '@1' for --screenshot"},
        {{"--screenshot", "a.png@soon"}, "bad value 'a.png@soon' for --screenshot"},
        {{"--width", "0"}, "bad value '0' for --width"},
        {{"--height", "99999"}, "bad value '99999' for --height"},
        {{"--width", "12px"}, "bad value '12px' for --width"},
        {{"--headless=yes"}, "option --headless takes no value"},
        {{"--data-dir="}, "bad value '' for --data-dir"},
        {{"--headless", "--log"}, "option --log needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        auto p = ParseHostOptions(c.args, Defaults());
        EXPECT_FALSE(p.ok());
        // Matches a part of the error, so the parser may add text around the message without
        // breaking the table.
        EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    }
}

TEST(HostOptions, AppFlagsAreReadAndListedOnlyWhenTheAppAddsThem) {
    HostOptions withDemo = Defaults();
    withDemo.appFlags.push_back({"--demo", "plays the attract loop"});
    auto p = ParseHostOptions({"--demo", "--headless", "--demo"}, withDemo);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_TRUE(p.options.Given("--demo"));
    // "--demo" was passed twice but is recorded once.
    EXPECT_EQ(p.options.givenFlags.size(), 1u);
    EXPECT_FALSE(ParseHostOptions({"--headless"}, withDemo).options.Given("--demo"));
    EXPECT_EQ(ParseHostOptions({"--demo=1"}, withDemo).error, "option --demo takes no value");
    EXPECT_EQ(ParseHostOptions({"--demo"}, Defaults()).error, "unknown option '--demo'");

    std::string usage = engine::HostUsage("game", withDemo.appFlags);
    // The match includes the indent and the padding between the flag and its description, so a
    // change to the column width in HostUsage has to be repeated here.
    EXPECT_NE(usage.find("\n  --demo                   plays the attract loop\n"), std::string::npos)
        << usage;
    // App flags are listed ahead of the built-in --help.
    EXPECT_LT(usage.find("--demo"), usage.find("--help"));
    EXPECT_EQ(engine::HostUsage("game").find("--demo"), std::string::npos);
}

TEST(HostOptions, UsageNamesEveryOption) {
    std::string usage = engine::HostUsage("game");
    for (const char* option : {"--headless", "--run-seconds", "--data-dir", "--content", "--log",
                               "--screenshot", "--width", "--height", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
