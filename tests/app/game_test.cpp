// The built game, run as a user would run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameData.h"
#include "engine/data/Fields.h"
#include "support/Files.h"
#include "support/OfflineEndpoints.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace {

using engine_tests::ReadText;

namespace fs = std::filesystem;
using engine_tests::ProgramRun;
using engine_tests::TempFolder;

// A final newline adds no empty entry: "a\nb\n" gives two lines. Empty lines in the middle are
// kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Error lines the game writes by design (a first start making a new record, a popup opened by name
// whose template the game does not ship, the interstitial's and the offline services' lines...): the
// soak's list, one pattern a line.
// The list's patterns use only what grep and this reader agree on: a leading ^, a trailing $, and
// backslash escapes; every other character stands for itself.
struct LinePattern {
    bool start = false, end = false;
    std::string text;
    bool Matches(const std::string& line) const {
        // With both anchors the text must be the whole line; testing start and end separately
        // would also accept a line with other words between them.
        if (start && end) return line == text;
        if (start) return line.rfind(text, 0) == 0;
        if (end)
            return line.size() >= text.size() &&
                   line.compare(line.size() - text.size(), text.size(), text) == 0;
        return line.find(text) != std::string::npos;
    }
};

// Turns one list entry into anchors and plain text: ^ERROR: a\.b$ becomes start, end and the text
// "ERROR: a.b".
LinePattern ReadPattern(const std::string& p) {
    LinePattern out;
    size_t i = 0, n = p.size();
    if (n > 0 && p[0] == '^') out.start = true, i = 1;
    // A dollar sign after a backslash is part of the text, not an anchor: cost\$ matches "cost$"
    // anywhere in a line. Shortening n keeps a real anchor out of the text copied below.
    if (n > i && p[n - 1] == '$' && (n < 2 || p[n - 2] != '\\')) out.end = true, --n;
    for (; i < n; ++i) {
        // Steps over the backslash so that the next character is taken as it stands. A lone
        // backslash at the very end has nothing to escape and is kept.
        if (p[i] == '\\' && i + 1 < n) ++i;
        out.text += p[i];
    }
    return out;
}

bool DesignedError(const std::string& line) {
    // The list is read once, on the first call, and reused for every later line. If the file
    // cannot be opened the list is empty, and then each error line counts as unexpected.
    static const std::vector<LinePattern> patterns = [] {
        std::vector<LinePattern> all;
        std::ifstream in(HO_DESIGNED_ERRORS);
        for (std::string p; std::getline(in, p);)
            if (!p.empty()) all.push_back(ReadPattern(p));
        return all;
    }();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const LinePattern& p) { return p.Matches(line); });
}

// The error lines of a log but the designed ones.
std::vector<std::string> Errors(const std::vector<std::string>& log) {
    std::vector<std::string> errors;
    for (const std::string& line : log)
        if (line.rfind("ERROR: ", 0) == 0 && !DesignedError(line)) errors.push_back(line);
    return errors;
}

// Compares whole lines, so the expected text must hold every character, trailing spaces included,
// and "found 1" does not count "found 10".
int CountLines(const std::vector<std::string>& log, const std::string& line) {
    return int(std::count(log.begin(), log.end(), line));
}

// Runs the game with args; SDL gets its dummy drivers whatever the caller's environment says.
ProgramRun RunGame(const TempFolder& dir, const std::vector<std::string>& args) {
    // Written before the launch, into the folder the tests pass as --data-dir, so the endpoints
    // are in place when the program starts.
    engine_tests::WriteOfflineEndpoints(dir / "data");
    std::vector<std::string> argv{HO_GAME_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    ProgramRun run = engine_tests::RunProgram(argv, dir.path(),
                                              {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}});
    // An exit code of -1 is reported here with the error text. The failure does not stop the test,
    // so the caller still gets the run and makes its own checks.
    if (run.exitCode == -1) ADD_FAILURE() << run.err;
    return run;
}

TEST(Game, RunsFiveSecondsHeadlessAndQuitsCleanly) {
    TempFolder dir;
    ProgramRun o = RunGame(
        dir, {"--headless", "--run-seconds", "5", "--data-dir", dir / "data", "--log", dir / "game.log"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(fs::is_directory(dir / "data"));

    auto log = Lines(ReadText(dir / "game.log"));
    // An empty log would pass the loop below without checking a single line.
    ASSERT_FALSE(log.empty());
    // Errors finds its lines by the level prefix, so a line without one would slip past that
    // check.
    for (const std::string& line : log) {
        EXPECT_TRUE(line.rfind("INFO: ", 0) == 0 || line.rfind("WARNING: ", 0) == 0 ||
                    line.rfind("ERROR: ", 0) == 0)
            << "a line without its level: " << line;
    }
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    auto has = [&](const std::string& fragment) {
        for (auto& line : log)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("INFO: Host: first scene 'SceneStartup'"));
    // 301 frames of 1/60 s make 5.01667 s, one frame past the 300 that fill five seconds. The
    // exact figures hold only while a headless run advances by a fixed step and not by the wall
    // clock.
    EXPECT_TRUE(has("INFO: Host: stopped after 5.01667 game seconds, 301 frames"));
}

TEST(Game, AFirstStartGoesIntoTheLevelSceneAndTheNextStartToTheMenuKeepingTheRecord) {
    TempFolder dir;
    // Both runs share one data folder, which is what makes the second a later start; the separate
    // log names keep their lines apart.
    auto run = [&](const char* seconds, const char* log) {
        ProgramRun o = RunGame(
            dir, {"--headless", "--run-seconds", seconds, "--data-dir", dir / "data", "--log", dir / log});
        EXPECT_EQ(o.exitCode, 0) << o.err;
        return Lines(ReadText(dir / log));
    };

    // 10 s of bar, then the level scene.
    auto first = run("12", "first.log");
    EXPECT_EQ(Errors(first), std::vector<std::string>{});
    EXPECT_EQ(CountLines(first, "ERROR: new game "), 1);
    EXPECT_EQ(CountLines(first, "INFO: LoadSceneManager: in scene 'ScenePlay'"), 1);
    EXPECT_EQ(CountLines(first, "INFO: LoadSceneManager: in scene 'SceneMenu'"), 0);

    // The record is JSON with every field of the save record under "DataSave", written at quit.
    auto saved = nlohmann::ordered_json::parse(ReadText(dir / "data/save.json"), nullptr, false);
    // Parsing runs with exceptions off, so a broken file gives a discarded value. The test must
    // stop here, before it looks up members in it.
    ASSERT_FALSE(saved.is_discarded());
    ASSERT_TRUE(saved.contains("DataSave"));
    game::GameData fresh;
    std::vector<std::string> expected, stored;
    engine::OrderedJson fields = engine::WriteFields(fresh);
    for (auto& [name, value] : fields.items()) expected.push_back(name);
    for (auto& [name, value] : saved["DataSave"].items()) stored.push_back(name);
    // Ordered JSON keeps the order of insertion, so this compares the names of the fields and
    // their order, and fails on a missing, extra or moved field.
    EXPECT_EQ(stored, expected);
    // This flag steers the next start: true leads to the menu, as the second run below shows,
    // while a record with false goes straight into the level scene.
    EXPECT_EQ(saved["DataSave"]["firstTutInLoading"], true);
    EXPECT_FALSE(saved["DataSave"]["mapDatas"].empty());

    // On the same folder: the stored record, 6 s of bar, then the menu.
    auto later = run("8", "later.log");
    EXPECT_EQ(Errors(later), std::vector<std::string>{});
    EXPECT_EQ(CountLines(later, "ERROR: new game "), 0);
    EXPECT_GE(CountLines(later, "INFO: Save key: DataSave"), 1);
    EXPECT_EQ(CountLines(later, "INFO: LoadSceneManager: in scene 'SceneMenu'"), 1);
    EXPECT_EQ(CountLines(later, "INFO: LoadSceneManager: in scene 'ScenePlay'"), 0);
    auto again = nlohmann::ordered_json::parse(ReadText(dir / "data/save.json"), nullptr, false);
    ASSERT_FALSE(again.is_discarded());
    // The second start must carry the stored maps over unchanged, not build them again.
    EXPECT_EQ(again["DataSave"]["mapDatas"], saved["DataSave"]["mapDatas"]);
}

TEST(Game, AutoplayFindsEveryListedObjectOfAShippedEpisodeAndTheRecordKeepsThem) {
    TempFolder dir;
    // An output file stream does not create folders, so this comes first. The stream below is a
    // temporary that closes at the end of its statement, so the record is complete on disk before
    // the game starts.
    fs::create_directories(dir / "data");
    // A later start straight into map 2, episode 3 (it has containers).
    std::ofstream(dir / "data/save.json")
        << R"({"DataSave": {"currentMap": 2, "currentLevel": 3, "firstTutInLoading": false}})";
    ProgramRun o = RunGame(dir, {"--headless", "--autoplay", "--run-seconds", "60", "--data-dir",
                                 dir / "data", "--log", dir / "game.log"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    auto log = Lines(ReadText(dir / "game.log"));
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    EXPECT_GE(CountLines(log, "INFO: autoplay: episode done"), 1) << "it plays on into the next episode";

    // Every object the find list asks for was found once, and the episode's record holds its ids.
    auto lists = nlohmann::ordered_json::parse(ReadText(HO_CONTENT_DIR "/Database/LevelDataBase/Map2.json"));
    // The array counts from 0, so index 2 is episode 3, the currentLevel written into the record
    // above; the file name carries the same map number, 2.
    const int wanted = lists["fields"]["mapData"][2]["allItemCount"].get<int>();
    EXPECT_GE(CountLines(log, "INFO: autoplay: found " + std::to_string(wanted)), 1);
    auto saved = nlohmann::ordered_json::parse(ReadText(dir / "data/save.json"), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    // Stays null unless an entry matches both map and episode, which the assertion after the loop
    // relies on.
    nlohmann::ordered_json record;
    for (const auto& r : saved["DataSave"]["itemFoundLists"])
        if (r["mapIndex"] == 2 && r["levelIndex"] == 3) record = r;
    ASSERT_FALSE(record.is_null()) << "the episode's record";
    std::vector<int> ids = record["itemFoundIdList"].get<std::vector<int>>();
    // Sorting puts equal ids side by side, where adjacent_find can see them. The count alone is
    // not enough: with three wanted, the ids 4, 4, 7 have the right size though one object is
    // missing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id recorded twice";
    EXPECT_EQ(int(ids.size()), wanted);
}

// The flag is true in this record, so the start goes to the menu and the scripted player has to
// enter the level through the map's card. Seeing each scene exactly once rules out a detour or a
// reload.
TEST(Game, AutoplayOnALaterStartGoesFromTheMenuThroughTheCurrentMapsCardIntoItsLevel) {
    TempFolder dir;
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data/save.json")
        << R"({"DataSave": {"currentMap": 1, "currentLevel": 2, "firstTutInLoading": true}})";
    ProgramRun o = RunGame(dir, {"--headless", "--autoplay", "--run-seconds", "30", "--data-dir",
                                 dir / "data", "--log", dir / "game.log"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    auto log = Lines(ReadText(dir / "game.log"));
    EXPECT_EQ(Errors(log), std::vector<std::string>{});
    EXPECT_EQ(CountLines(log, "INFO: LoadSceneManager: in scene 'SceneMenu'"), 1);
    EXPECT_EQ(CountLines(log, "INFO: autoplay: map 1 from its card"), 1);
    EXPECT_EQ(CountLines(log, "INFO: LoadSceneManager: in scene 'ScenePlay'"), 1);
    EXPECT_GE(CountLines(log, "INFO: autoplay: found 1"), 1) << "it plays on in the level";
}

TEST(Game, ExitCodesTellHowItEnded) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string stream;  // "out" or "err"
        std::string text;
    };
    // The codes fall into three groups: 0 for help, 2 for a command line that cannot be read, 1
    // for a game that cannot start. The last case leaves out --headless, so the program tries to
    // open a window under the dummy video driver.
    const Case cases[] = {
        {{"--help"}, 0, "out", "--run-seconds S"},
        {{"--help"}, 0, "out", "  --autoplay               a scripted player"},  // the game's own flag
        {{"--bogus"}, 2, "err", "game: unknown option '--bogus'"},
        {{"--headless", "--run-seconds", "soon"}, 2, "err", "bad value 'soon' for --run-seconds"},
        {{"--screenshot", "shot.png"}, 2, "err", "FILE@SECONDS"},
        {{"--headless", "--content", "/nonexistent"}, 1, "err", "ERROR: No content folder at /nonexistent"},
        {{}, 1, "err", "ERROR: Cannot open a window: no display"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        TempFolder dir;
        auto args = c.args;
        // Added at the end so that each option under test stays next to its own value.
        args.insert(args.end(), {"--data-dir", dir / "data"});
        ProgramRun o = RunGame(dir, args);
        EXPECT_EQ(o.exitCode, c.exitCode) << o.err;
        const std::string& text = c.stream == "out" ? o.out : o.err;
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
        if (c.exitCode == 1) {
            EXPECT_EQ(Lines(o.err).size(), 1u) << o.err;  // one clear line, no crash
        }
    }
}

}  // namespace
