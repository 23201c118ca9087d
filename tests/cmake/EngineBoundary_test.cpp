// The engine never includes the game: the build's check, run over a planted tree and over this one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Files.h"
#include "support/Program.h"
#include "support/TempFolder.h"

namespace {

using engine_tests::ProgramRun;
using engine_tests::TempFolder;
using engine_tests::WriteText;

const std::string kScript = std::string(HO_SOURCE_DIR) + "/cmake/EngineBoundary.cmake";

// The -D definition stands before -P because cmake must know the variable when it runs the script.
// The scratch folder is the working directory, so the check has to find the sources through the
// root it is given.
ProgramRun Check(const std::string& root, const TempFolder& scratch) {
    return engine_tests::RunProgram({HO_CMAKE_COMMAND, "-DHO_SOURCE_ROOT=" + root, "-P", kScript},
                                    scratch.path());
}

TEST(EngineBoundary, FailsOnAPlantedIncludeOfAGameFolderNamingFileAndLine) {
    struct Case {
        const char* include;
        const char* error;  // empty: the check passes
    };
    // Several passing cases are near misses: an include inside a line comment, and levels.h, which
    // only begins like the folder name level.
    const Case cases[] = {
        {R"(#include "core/DataManager.h")",
         "engine/ui/Planted.cpp:3: includes core/DataManager.h from the game folder core/"},
        {"  #  include <level_screen/UIGame.h>",
         "includes level_screen/UIGame.h from the game folder level_screen/"},
        {R"(#include "../../services/Ads.h")",
         "includes ../../services/Ads.h from the game folder services/"},
        {R"(#include "app/Options.h")", "from the game folder app/"},
        {R"(// #include "core/DataManager.h")", ""},
        {R"(#include "engine/runtime/Log.h")", ""},
        {R"(#include "level/Grid.h")", ""},  // engine/ui/level/Grid.h, beside the file, comes first
        {R"(#include "levels.h")", ""},
        {"#include <SDL2/SDL.h>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.include);
        TempFolder tree, scratch;
        WriteText(tree / "engine/ui/Planted.cpp", std::string("// A planted source.\n\n") + c.include + "\n");
        // These two headers give the relative cases real targets: level/Grid.h beside the planted
        // source, and services/Ads.h two folders up from it.
        WriteText(tree / "engine/ui/level/Grid.h", "#pragma once\n");
        WriteText(tree / "services/Ads.h", "#pragma once\n");
        ProgramRun run = Check(tree.path(), scratch);
        if (*c.error) {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
        }
    }
}

TEST(EngineBoundary, PassesOnThisTree) {
    TempFolder scratch;
    ProgramRun run = Check(HO_SOURCE_DIR, scratch);
    // On failure the script's error text is printed, which names the offending include.
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
