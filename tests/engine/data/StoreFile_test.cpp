#include "engine/data/StoreFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "DataTest.h"

namespace enginetest {
namespace {

ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A write of the bytes the file already holds leaves it alone (the same file, no temporary left); any
// other difference replaces it through the temporary file.
TEST(StoreFileTest, AWriteOfTheBytesAlreadyThereLeavesTheFileAlone) {
    struct Case {
        std::optional<std::string> before;  // none: no file
        std::string bytes;
        bool replaced;
    };
    for (const Case& c : {Case{std::nullopt, "{}", true}, Case{"{\"a\": 1}", "{\"a\": 1}", false},
                          Case{"{\"a\": 1}", "{\"a\": 2}", true},  // same size, other bytes
                          Case{"{\"a\": 1}", "{\"a\": 1}\n", true}, Case{"{\"a\": 1}\n", "{\"a\": 1}", true},
                          Case{"", "", false}}) {
        TempDir dir;
        const std::string file = dir.Path("store.json");
        if (c.before) dir.Write("store.json", *c.before);
        const ino_t before = Inode(file);
        EXPECT_TRUE(engine::StoreFile::WriteAtomically(file, c.bytes)) << c.bytes;
        EXPECT_EQ(dir.Read("store.json"), c.bytes);
        EXPECT_EQ(Inode(file) != before, c.replaced) << c.bytes;
        EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << c.bytes;
    }
}

}  // namespace
}  // namespace enginetest
