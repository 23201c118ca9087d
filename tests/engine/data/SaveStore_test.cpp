/*
 * Checks that SaveStore keeps several keyed records in one JSON file and that the file survives
 * failed writes and unreadable content. Most checks open a second SaveStore on the same path, so
 * the answer comes from the disk and not from the memory of the store that wrote it. Each test
 * gets its own temporary folder and log capture from the fixture.
 */
#include "engine/data/SaveStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DataTest.h"
#include "engine/data/DataFolder.h"
#include "engine/data/StoreFile.h"

namespace enginetest {
namespace {

using engine::OrderedJson;
using engine::SaveStore;

// Fields names each member once and serves both directions, saving and loading. Daily has its own
// Fields, so it becomes a nested object under "daily".
struct Progress {
    int level = 1;
    std::vector<std::string> found;
    struct Daily {
        int streak = 0;
        void Fields(engine::Fields& f) { f("streak", streak); }
    } daily;
    void Fields(engine::Fields& f) {
        f("level", level);
        f("found", found);
        f("daily", daily);
    }
};

class SaveStoreTest : public ::testing::Test {
protected:
    // The crash switch is static and outlives the fixture. Clearing it here keeps a test that ends
    // early from failing the writes of later tests.
    ~SaveStoreTest() override { engine::StoreFile::SimulateCrashBeforeRename(false); }
    std::string File() const { return dir.Path("save.json"); }
    TempDir dir;
    LogCapture log;
};

TEST_F(SaveStoreTest, SeveralKeysLiveInOneFile) {
    SaveStore store(File());
    EXPECT_FALSE(store.FileExists());
    // An absent key loads as null, and asking for it does not create the file.
    EXPECT_TRUE(store.Load("progress").is_null());
    EXPECT_TRUE(store.Save("progress", {{"level", 3}}));
    EXPECT_TRUE(store.Save("coins", 120));
    EXPECT_TRUE(store.Save("progress", {{"level", 4}}));  // replaces the whole record
    EXPECT_TRUE(store.FileExists());

    SaveStore again(File());
    EXPECT_TRUE(again.KeyExists("progress"));
    EXPECT_EQ(again.Load("progress"), OrderedJson({{"level", 4}}));
    EXPECT_EQ(again.Load("coins"), 120);
    EXPECT_TRUE(again.DeleteKey("coins"));
    // A fresh store no longer sees the key, so DeleteKey has already written the file by the time
    // it returns.
    EXPECT_FALSE(SaveStore(File()).KeyExists("coins"));
    EXPECT_TRUE(again.DeleteAll());
    EXPECT_FALSE(SaveStore(File()).FileExists());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SaveStoreTest, StructsWithFieldsSaveAndLoad) {
    Progress p;
    p.level = 7;
    p.found = {"cup", "key"};
    p.daily.streak = 3;
    SaveStore store(File());
    ASSERT_TRUE(store.SaveFields("progress", p));
    Progress back;
    EXPECT_TRUE(SaveStore(File()).LoadFields("progress", back));
    EXPECT_EQ(back.level, 7);
    EXPECT_EQ(back.found, p.found);
    EXPECT_EQ(back.daily.streak, 3);
    Progress none;
    // For an absent key LoadFields returns false and leaves the struct untouched, so level keeps
    // its initial 1.
    EXPECT_FALSE(store.LoadFields("other", none));
    EXPECT_EQ(none.level, 1);

    store.Save("progress", {{"level", "x"}});
    // The result tells whether the key was found, not whether every field fitted: a text in
    // "level" still gives true, and the log names file, key and field.
    EXPECT_TRUE(store.LoadFields("progress", none));
    EXPECT_TRUE(log.Has(File() + ": key 'progress': field 'level': expected an integer"));
}

TEST_F(SaveStoreTest, ACrashBetweenWriteAndRenameLeavesTheOldRecord) {
    SaveStore store(File());
    ASSERT_TRUE(store.Save("progress", {{"level", 1}}));
    engine::StoreFile::SimulateCrashBeforeRename(true);
    EXPECT_FALSE(store.Save("progress", {{"level", 2}}));
    engine::StoreFile::SimulateCrashBeforeRename(false);
    // The new bytes reached the temporary file only.
    EXPECT_TRUE(std::filesystem::exists(File() + ".tmp"));
    // The old record holds only a 1, so finding a 2 proves that these are the new bytes.
    EXPECT_NE(dir.Read("save.json.tmp").find("2"), std::string::npos);
    EXPECT_EQ(SaveStore(File()).Load("progress"), OrderedJson({{"level", 1}}));
    // The store itself falls back to the file too, and the next write goes through.
    EXPECT_EQ(store.Load("progress"), OrderedJson({{"level", 1}}));
    // The leftover temporary file does not block the next write, which ends by renaming its own
    // over the target.
    EXPECT_TRUE(store.Save("progress", {{"level", 3}}));
    EXPECT_EQ(SaveStore(File()).Load("progress"), OrderedJson({{"level", 3}}));
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

TEST_F(SaveStoreTest, AnUnreadableFileIsMovedAsideAndCountsAsAbsent) {
    struct Case {
        std::string text;
        const char* why;
    };
    const size_t deep = 200000;  // brackets; far past what a recursive copy of the value survives
    // The first text has 25 characters, so its missing brace is noticed at column 26. In the
    // nested one, 13 characters precede the brackets and the outer object is level 1, so the 128th
    // bracket opens level 129 at column 13 + 128 = 141. The last text is 14 + 33554432 + 2 =
    // 33554448 bytes.
    const Case cases[] = {
        {"{\"progress\": {\"level\": 1}", "line 1, column 26"},
        {"[1, 2]", "expected a JSON object, got a list"},
        {"", "line 1, column 1"},
        {"{\"progress\": " + std::string(deep, '[') + std::string(deep, ']') + "}",
         "line 1, column 141: nested deeper than 128 levels"},
        {"{\"progress\": \"" + std::string(size_t(32) << 20, 'x') + "\"}",
         "33554448 bytes, over the limit of 33554432"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Two of the texts are huge, so the trace shows just their start.
        SCOPED_TRACE(c.text.substr(0, 40));
        log.Clear();
        dir.Write("save.json", c.text);
        SaveStore store(File());
        EXPECT_FALSE(store.FileExists());
        EXPECT_FALSE(store.KeyExists("progress"));
        // The folder is shared by all cases, so earlier copies stay and the suffix counts up from
        // 1.
        std::string aside = File() + ".corrupt-" + std::to_string(++n);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Has(c.why)) << "got: "
                                    << (log.Errors().empty() ? "" : log.Errors()[0].substr(0, 200));
        EXPECT_TRUE(log.Has("moved aside to " + aside));
        // EXPECT_TRUE on the comparison keeps a failure from printing up to 32 MiB of text.
        EXPECT_TRUE(dir.Read("save.json.corrupt-" + std::to_string(n)) == c.text);  // kept as it was
        EXPECT_FALSE(std::filesystem::exists(File()));
        EXPECT_TRUE(store.Save("progress", 1));
        EXPECT_EQ(SaveStore(File()).Load("progress"), 1);
    }
}

TEST_F(SaveStoreTest, TheDefaultStoreFollowsTheDataFolder) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);  // the default store belongs to it
    TempDir other;
    engine::SetDataFolder(dir.Path());
    SaveStore::Default().Save("k", 1);
    engine::SetDataFolder(other.Path());
    // The default store follows the folder at once: k was saved under the first folder and is
    // absent from the second.
    EXPECT_FALSE(SaveStore::Default().KeyExists("k"));
    EXPECT_EQ(SaveStore::Default().file(), other.Path("save.json"));
    engine::SetDataFolder(dir.Path());
    EXPECT_EQ(SaveStore::Default().Load("k"), 1);
}

}  // namespace
}  // namespace enginetest
