/*
 * Runs the level writer and the map renderer as separate programs through the shell and checks
 * their exit codes, messages and output files. Each test builds its own small content folder
 * inside a temporary one, so the tests share no files. Exit code 0 means the work was done, 1 that
 * the named layout or folder could not be used, and 2 that the command line itself was wrong.
 * Output sent to a log is read back to check messages and to explain a failure.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

using engine_tests::ReadText;
using engine_tests::WriteText;

namespace fs = std::filesystem;

// The exit code of a command line.
int RunTool(const std::string& command) {
    // std::system returns a wait status, not the exit code, so it has to be unpacked before it can
    // be compared with 0, 1 or 2. If the shell did not exit normally the result is -1, which no
    // test expects.
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two layouts (a hidden object each, pictures left out) and a file that is not named for an episode.
fs::path MakeContent(const fs::path& root) {
    WriteText(root / "Scenes/BuildSettings.json", R"({"scenes": ["Empty"]})");
    WriteText(root / "Scenes/Empty.json", R"({"objects": []})");
    for (const char* name : {"Map3level2", "Map3level10"})
        WriteText(root / "LevelLayouts" / (std::string(name) + ".json"),
                  R"({"name": "Level", "children": [{"name": "Cup", "transform": {"localPosition": [1, 2, 0]},
                      "components": [{"type": "SpriteRenderer"}, {"type": "Item"}]}]})");
    WriteText(root / "LevelLayouts/Notes.json", R"({"name": "Notes"})");
    return root;
}

TEST(LevelWriterProgram, WritesEveryLayoutOfAFolderWhereTheGameReadsIt) {
    engine_tests::TempFolder tmp;
    fs::path content = MakeContent(fs::path(tmp.path()) / "content");
    fs::path log = fs::path(tmp.path()) / "log.txt";
    ASSERT_EQ(RunTool(std::string(HO_LEVELWRITER_EXE) + " --content " + content.string() +
                      " --all LevelLayouts > " + log.string() + " 2>&1"),
              0)
        << ReadText(log);
    for (const char* name : {"Map3level2", "Map3level10"}) {
        EXPECT_TRUE(fs::exists(content / "JsonDataLevel/Map" / (std::string(name) + ".json"))) << name;
        EXPECT_TRUE(fs::exists(content / "ItemInteractable" / (std::string(name) + ".json"))) << name;
    }
    std::string out = ReadText(log);
    EXPECT_NE(out.find("✅ JSON saved at: " + (content / "JsonDataLevel/Map/Map3level2.json").string()),
              std::string::npos)
        << out;
    // A file with another kind of name is reported and passed over; the run as a whole still ended
    // with 0 above.
    EXPECT_NE(out.find("Notes: not named Map<m>level<n>"), std::string::npos) << out;

    // One layout by path, then bad input.
    std::string exe = std::string(HO_LEVELWRITER_EXE) + " --content " + content.string() + " ";
    // The two numbers after the path name the output, not the layout's own file name: Map3level2
    // with 4 1 is written as Map4level1.
    EXPECT_EQ(RunTool(exe + "LevelLayouts/Map3level2 4 1 2>/dev/null"), 0);
    EXPECT_TRUE(fs::exists(content / "JsonDataLevel/Map/Map4level1.json"));
    EXPECT_EQ(RunTool(exe + "LevelLayouts/Missing 4 2 2>/dev/null"), 1);
    EXPECT_EQ(RunTool(exe + "LevelLayouts/Map3level2 4 x 2>/dev/null"), 2);
    EXPECT_EQ(RunTool(exe + "--all ../outside 2>/dev/null"), 1);

    // A folder with no episode layout, or none at all, writes nothing: a failure with its reason.
    WriteText(content / "Notes/Notes.json", R"({"name": "Notes"})");
    for (const char* folder : {"Notes", "Missing"}) {
        // The redirection empties the log at each run, so the message found below belongs to this
        // folder and not to an earlier one.
        EXPECT_EQ(RunTool(exe + "--all " + folder + " > " + log.string() + " 2>&1"), 1) << folder;
        EXPECT_NE(ReadText(log).find("no layout written from '" + std::string(folder) + "'"),
                  std::string::npos)
            << ReadText(log);
    }
}

TEST(ToolRenderMapProgram, TheSameSeedWritesTheSameLayout) {
    engine_tests::TempFolder tmp;
    fs::path content = MakeContent(fs::path(tmp.path()) / "content");
    std::string exe = std::string(HO_TOOLRENDERMAP_EXE) + " --content " + content.string() + " --seed 5 ";
    // The out folder is not created here, so the program has to make it. Two separate files let
    // the second run be compared with the first.
    fs::path a = fs::path(tmp.path()) / "out/a.json", b = fs::path(tmp.path()) / "out/b.json";
    ASSERT_EQ(RunTool(exe + "--out " + a.string() +
                      " LevelLayouts/Map3level2 LevelLayouts/Map3level10 2>/dev/null"),
              0);
    ASSERT_EQ(RunTool(exe + "--out " + b.string() +
                      " LevelLayouts/Map3level2 LevelLayouts/Map3level10 2>/dev/null"),
              0);
    std::string text = ReadText(a);
    EXPECT_EQ(ReadText(b), text);
    EXPECT_NE(text.find("\"name\": \"Level\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\": \"Cup\""), std::string::npos) << text;
    EXPECT_EQ(RunTool(exe + "--out " + a.string() + " LevelLayouts/Missing 2>/dev/null"), 1);
    EXPECT_EQ(RunTool(exe + "LevelLayouts/Map3level2 2>/dev/null"), 2);  // no --out
}

}  // namespace
