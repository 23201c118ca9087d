/*
 * Stores typed values in a JSON file and reads them back through new Preferences objects on the
 * same path, which stand in for a restart. A value answers only to the getter of the kind it was
 * set with. A file that cannot be used is moved aside with one error line, and the store then
 * works on from empty.
 */
#include "engine/data/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DataTest.h"

namespace enginetest {
namespace {

using engine::Preferences;

class PreferencesTest : public ::testing::Test {
protected:
    std::string File() const { return dir.Path("preferences.json"); }
    TempDir dir;
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesOfEachKindSurviveARestart) {
    {
        Preferences p(File());
        p.SetInt("Level", 12);
        p.SetFloat("Volume", 0.3f);
        // A whole float is the hard case: it must come back as a float and not turn into an
        // integer in the file, which GetInt("Whole") checks below.
        p.SetFloat("Whole", 1.0f);
        p.SetString("Name", "Zoë");
    }
    Preferences p(File());
    EXPECT_EQ(p.GetInt("Level"), 12);
    EXPECT_EQ(p.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(p.GetFloat("Whole"), 1.0f);
    EXPECT_EQ(p.GetString("Name"), "Zoë");
    EXPECT_TRUE(p.HasKey("Level"));
    EXPECT_FALSE(p.HasKey("Missing"));
    EXPECT_EQ(p.GetInt("Missing", 7), 7);

    // Another kind than was set gives the default.
    EXPECT_EQ(p.GetFloat("Level", -1), -1);
    EXPECT_EQ(p.GetInt("Volume", -1), -1);
    EXPECT_EQ(p.GetInt("Whole", -1), -1);
    EXPECT_EQ(p.GetString("Level", "none"), "none");
    EXPECT_EQ(p.GetInt("Name", -1), -1);

    p.DeleteKey("Level");
    // p is still alive, so a second object sees the deletion only because the change has already
    // reached the file.
    EXPECT_FALSE(Preferences(File()).HasKey("Level"));
    EXPECT_TRUE(Preferences(File()).HasKey("Name"));
    // JSON has no way to write infinity; the value is dropped without an error line, as the final
    // count confirms.
    p.SetFloat("Bad", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(p.HasKey("Bad"));
    p.DeleteAll();
    EXPECT_FALSE(Preferences(File()).HasKey("Name"));
    // Deleting everything removes the file itself rather than leaving an empty object.
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAside) {
    // In turn: cut off in the middle, a list as value, a boolean as value, and a top level that is
    // no object. The last three are valid JSON but not valid preferences.
    for (const char* text : {"{\"Level\": 3,", "{\"Level\": [3]}", "{\"Level\": true}", "\"text\""}) {
        log.Clear();
        dir.Write("preferences.json", text);
        Preferences p(File());
        EXPECT_EQ(p.GetInt("Level", -1), -1) << text;
        EXPECT_EQ(log.ErrorCount(), 1) << text;
        EXPECT_TRUE(log.Has("Preferences: " + File())) << text;
        EXPECT_TRUE(log.Has("moved aside to " + File() + ".corrupt-")) << text;
        p.SetInt("Level", 4);
        // Saving must work again at the original path after the bad file has been moved.
        EXPECT_EQ(Preferences(File()).GetInt("Level"), 4) << text;
    }
}

}  // namespace
}  // namespace enginetest
