/*
 * Pins how Resources turns content paths into loaded assets: how names sort, what is cached, which
 * paths are turned down and what lands in the log. The first two tests need no runtime; the others
 * run on RuntimeTest, with the fixture content mounted, and check the log after the calls under
 * test. Load hands out a handle to a cached asset, and that handle tests false once UnloadAll or a
 * remount of its path has dropped the asset.
 */
#include "engine/data/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DataTest.h"
#include "engine/data/TextAsset.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Layers.h"

namespace enginetest {
namespace {

using engine::Resources;
using engine::TextAsset;

// Resources belong to a runtime: the fixtures mounted on a fresh one.
using ResourcesTest = RuntimeTest;

// A run of digits weighs as one number, so "L2x" sorts before "L10": 2 < 10 settles it before the
// x counts. Equal numbers fall back to their spelling, which puts "x01" ahead of "x1". Letters
// compare with case, capitals first, hence "B" before "a".
TEST(NaturalOrder, DigitRunsCompareAsNumbers) {
    struct Case {
        const char* less;
        const char* more;
    };
    const Case cases[] = {
        {"Level2", "Level10"}, {"Level9", "Level10"}, {"a", "b"},     {"Level", "Level1"}, {"a1b2", "a1b10"},
        {"x01", "x2"},         {"x01", "x1"},         {"L2x", "L10"}, {"", "a"},           {"B", "a"},
        {"item9z", "item10a"}, {"99", "100"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Resources::NaturalLess(c.less, c.more)) << c.less << " < " << c.more;
        // Checking the reverse as well, and a name against itself below, shows a strict order,
        // which a sort needs from its comparison.
        EXPECT_FALSE(Resources::NaturalLess(c.more, c.less)) << c.more << " !< " << c.less;
    }
    EXPECT_FALSE(Resources::NaturalLess("Level2", "Level2"));
}

TEST(ContentWithoutARuntime, NothingLoadsAndOnlyTheBuiltInNamesAnswer) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<TextAsset>("Text/Hello"));
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Text").empty());
    // SetRoot has no return value to check here; its failure shows in the third log line below.
    Resources::SetRoot(FixtureContent());
    EXPECT_EQ(Resources::Root(), "");
    EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::Layers::Register("Items"), -1);
    EXPECT_EQ(engine::SortingLayers::Names(), std::vector<std::string>{"Default"});
    // An unknown sorting layer answers 0, the index of "Default", and adds no log line, whereas an
    // unknown layer that cannot be registered gives -1 and an error.
    EXPECT_EQ(engine::SortingLayers::IndexOf("Items"), 0);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Resources: no runtime to load 'Text/Hello' in",
                                "Resources: no runtime to list 'Text' in",
                                "Resources: no runtime to mount '" + FixtureContent() + "' in",
                                "Layers: no runtime to add layer 'Items' to",
                            }));
}

TEST_F(ResourcesTest, LoadAllIsInNaturalOrderOfFileNameThenPath) {
    auto all = Resources::LoadAll<TextAsset>("Levels");
    std::vector<std::string> paths;
    // Level10 comes last because 10 > 3, although plain text order would put it right after
    // Level1. Between the two Level2 files, "Levels/B/" wins over "Levels/Level2" because B sorts
    // before L.
    for (auto& a : all) paths.push_back(a->path());
    // Hidden files and other extensions are left out; the two Level2 files order by path.
    EXPECT_EQ(paths, (std::vector<std::string>{"Levels/Level1", "Levels/B/Level2", "Levels/Level2",
                                               "Levels/Extra/Level3", "Levels/Level10"}));
    EXPECT_EQ(all.front()->text, "one");
    EXPECT_EQ(Resources::LoadAll<TextAsset>("Levels/").size(), 5u);
    // A folder that does not exist is an empty list and not an error, as the count below confirms.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("NoSuchFolder").empty());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ResourcesTest, LoadCachesByPathAndMissingGivesNone) {
    auto hello = Resources::Load<TextAsset>("Text/Hello");
    ASSERT_TRUE(hello);
    EXPECT_EQ(hello->text, "hello\n");
    EXPECT_EQ(hello->name(), "Hello");
    EXPECT_TRUE(hello.SameAs(Resources::Load<TextAsset>("Text/Hello")));
    // With or without its extension, the path leads to the same cached object, so one file does
    // not load twice.
    EXPECT_TRUE(hello.SameAs(Resources::Load<TextAsset>("Text/Hello.txt")));
    EXPECT_EQ(Resources::PathOf(hello.get()), "Text/Hello");
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Data")->text, "{\"a\": 1}\n");

    // A missing file is an ordinary answer: the handle is empty and the log stays clean. An
    // extension that is given must match, so "Text/Hello.png" does not fall back to Hello.txt.
    EXPECT_FALSE(Resources::Load<TextAsset>("Text/Nothing"));
    EXPECT_FALSE(Resources::Load<TextAsset>("Text/Hello.png"));
    EXPECT_EQ(log.ErrorCount(), 0);

    Resources::UnloadAll();
    EXPECT_FALSE(hello);  // handles to unloaded assets test false
}

TEST_F(ResourcesTest, PathsOutsideTheContentFolderAreRefused) {
    // "Text/../Text/Hello" would resolve to a file inside the content, yet it is refused: the form
    // of the path decides, not where it ends up.
    const char* refused[] = {"../content/Text/Hello", "a/../../b",   "Text/../Text/Hello", "/etc/passwd",
                             "Text\\Hello",           "Text//Hello", "./Text/Hello",       "",
                             "C:/Windows/win",        "Text/Hel\nlo"};
    for (const char* path : refused) {
        log.Clear();
        EXPECT_FALSE(Resources::Load<TextAsset>(path)) << path;
        EXPECT_EQ(log.ErrorCount(), 1) << path;
        EXPECT_TRUE(log.Has("refused path")) << path;
    }
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("../fixtures").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("/tmp").empty());
}

TEST_F(ResourcesTest, JoinRefusesSeparatorsSmuggledInThroughNames) {
    EXPECT_EQ(Resources::Join("ImgItem", "Apple").value_or(""), "ImgItem/Apple");
    EXPECT_EQ(Resources::Join("ImgItem/", "Apple").value_or(""), "ImgItem/Apple");
    // A name must be a single path part. The folder argument may contain or end in a slash, the
    // name may not.
    for (const char* name : {"../Apple", "a/b", "..", ".", "a\\b", "", "/abs"}) {
        log.Clear();
        EXPECT_FALSE(Resources::Join("ImgItem", name)) << name;
        EXPECT_EQ(log.ErrorCount(), 1) << name;
    }
}

TEST_F(ResourcesTest, SymbolicLinksOutOfTheRootAreRefused) {
    TempDir dir;
    dir.Write("content/Inside.txt", "in");
    dir.Write("secret.txt", "secret");
    // The path "Leak" is well formed, so the refusal has to come from where the link leads: one
    // level above content.
    std::filesystem::create_symlink(dir.Path("secret.txt"), dir.Path("content/Leak.txt"));
    Resources::SetRoot(dir.Path("content"));
    EXPECT_EQ(Resources::Load<TextAsset>("Inside")->text, "in");
    EXPECT_FALSE(Resources::Load<TextAsset>("Leak"));
    EXPECT_TRUE(log.Has("outside the content folder"));
    Resources::SetRoot(FixtureContent());
}

// A folder outside the content (a download cache) served at a content path.
TEST_F(ResourcesTest, AMountedFolderServesItsPathStaysInsideItselfAndRemountingReloads) {
    TempDir dir;
    dir.Write("cache/Event3/Note.txt", "first");
    dir.Write("cache/Event3/Deco/Tree.txt", "tree");
    dir.Write("cache/secret.txt", "secret");
    ASSERT_TRUE(Resources::Mount("EventContent/Event3", dir.Path("cache/Event3")));

    auto note = Resources::Load<TextAsset>("EventContent/Event3/Note");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text, "first");
    std::vector<std::string> listed;
    for (auto& a : Resources::LoadAll<TextAsset>("EventContent/Event3")) listed.push_back(a->path());
    // File name outranks folder here too: Note sorts before Tree, although "Deco/Tree" would come
    // first by path.
    EXPECT_EQ(listed,
              (std::vector<std::string>{"EventContent/Event3/Note", "EventContent/Event3/Deco/Tree"}));
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Hello")->text, "hello\n")
        << "the content root still serves the rest";
    EXPECT_EQ(log.ErrorCount(), 0);

    // The link is made after the listing above so that it cannot affect it. Its target is in
    // cache, beside the mounted folder.
    std::filesystem::create_symlink(dir.Path("cache/secret.txt"), dir.Path("cache/Event3/Leak.txt"));
    EXPECT_FALSE(Resources::Load<TextAsset>("EventContent/Event3/../secret"));
    EXPECT_FALSE(Resources::Load<TextAsset>("EventContent/Event3/Leak"))
        << "a link out of the mounted folder";
    // Mount points obey the same path rules as Load, even though the folder to mount exists.
    for (const char* at : {"../cache", "/tmp", "a//b", ""})
        EXPECT_FALSE(Resources::Mount(at, dir.Path("cache"))) << at;

    dir.Write("cache/Event3/Note.txt", "second");
    ASSERT_TRUE(Resources::Mount("EventContent/Event3", dir.Path("cache/Event3")));
    EXPECT_FALSE(note) << "a remount drops what was cached below it";
    EXPECT_EQ(Resources::Load<TextAsset>("EventContent/Event3/Note")->text, "second");
    Resources::Unmount("EventContent/Event3");
    EXPECT_FALSE(Resources::Load<TextAsset>("EventContent/Event3/Note"));
}

TEST_F(ResourcesTest, LoadersArePluggablePerType) {
    struct Blob : engine::Object {
        std::string ext;
    };
    // Loaders are chosen by asset type and extension. The builder hands its object over as a
    // unique_ptr, and f.extension includes the dot.
    Resources::RegisterLoader<Blob>({".md"}, [](const engine::ResourceFile& f) {
        auto b = std::make_unique<Blob>();
        b->ext = f.extension;
        return b;
    });
    auto blob = Resources::Load<Blob>("Levels/Level4");
    ASSERT_TRUE(blob);
    EXPECT_EQ(blob->ext, ".md");
    EXPECT_EQ(Resources::LoadAll<Blob>("").size(), 1u);

    // A type without a loader is logged, unlike a missing file, which passes silently.
    struct Unknown : engine::Object {};
    EXPECT_FALSE(Resources::Load<Unknown>("Levels/Level4"));
    EXPECT_TRUE(log.Has("no loader"));
}

}  // namespace
}  // namespace enginetest
