// Nested template entries that override fields of the nested root's components and add children.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "DataTest.h"
#include "TestTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"

namespace enginetest {
namespace {

using namespace engine;

// Writes a small Item template and two images to a temporary folder, so that each test can nest
// Item in an inline Shelf and compare the result with known values. The member order matters:
// runtime is built from clock, so clock is declared first and destroyed later.
class TemplateOverrideTest : public ::testing::Test {
protected:
    TemplateOverrideTest() : runtime(clock) {
        for (const char* name : {"Cup", "Pot"}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
            // IMG_SavePNG does not create folders, so this has to come before it. On the second
            // pass the folder exists and the call changes nothing.
            std::filesystem::create_directories(dir.Path("ImgItem"));
            IMG_SavePNG(s, dir.Path(std::string("ImgItem/") + name + ".png").c_str());
            SDL_FreeSurface(s);
        }
        // Item's own reference "Glow#TestProbe" is a path from Item's root, and it has to keep
        // working once Item sits inside Shelf.
        dir.Write("LevelObjects/Item.json", R"({"name": "Item", "components": [
            {"type": "SpriteRenderer", "sprite": "ImgItem/Cup", "sortingOrder": 1},
            {"type": "TestLink", "target": "Glow#TestProbe"}],
            "children": [{"name": "Glow", "components": [{"type": "TestProbe", "label": "inner"}]}]})");
        // Set the root before anything is loaded, then empty the cache, so that Item and its
        // images come from this test's folder.
        Resources::SetRoot(dir.Path());
        Resources::UnloadAll();
    }
    ~TemplateOverrideTest() override {
        // The runtime shuts down while the sprites its objects use are still loaded; unloading
        // comes second.
        runtime.Shutdown();
        Resources::UnloadAll();
    }
    // No Shelf.json is written: the name is just the source that error lines start with. The outer
    // JSON goes straight to Template, while the nested "LevelObjects/Item" is found through the
    // resource root.
    GameObject* Make(const std::string& json) {
        return Instantiate(Template(OrderedJson::parse(json), "Shelf.json"));
    }

    TempDir dir;
    LogCapture log;
    FakeClock clock;
    Runtime runtime;
};

TEST_F(TemplateOverrideTest, OverridesSetFieldsOfEachEntryIndependently) {
    // Three entries share one template: Pot replaces image and order, Cup the order and the
    // enabled state, Plain nothing. If an override leaked into the shared template, Plain could
    // show 12 or 7 instead of 1.
    GameObject* shelf = Make(R"({"name": "Shelf", "children": [
        {"template": "LevelObjects/Item", "name": "Pot",
         "components": [{"type": "SpriteRenderer", "sprite": "ImgItem/Pot", "sortingOrder": 12}]},
        {"template": "LevelObjects/Item", "name": "Cup",
         "components": [{"type": "SpriteRenderer", "sortingOrder": 7, "enabled": false}]},
        {"template": "LevelObjects/Item", "name": "Plain"}]})");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors()[0]);
    auto renderer = [&](const char* name) {
        return shelf->transform().Find(name)->gameObject().GetComponent<SpriteRenderer>();
    };
    ASSERT_TRUE(renderer("Pot")->sprite);
    EXPECT_EQ(renderer("Pot")->sprite->path(), "ImgItem/Pot");
    EXPECT_EQ(renderer("Pot")->sortingOrder, 12);
    EXPECT_EQ(renderer("Cup")->sprite->path(), "ImgItem/Cup");  // not set: the template's value
    EXPECT_EQ(renderer("Cup")->sortingOrder, 7);
    EXPECT_FALSE(renderer("Cup")->enabled());
    EXPECT_EQ(renderer("Plain")->sprite->path(), "ImgItem/Cup");
    EXPECT_EQ(renderer("Plain")->sortingOrder, 1);
    EXPECT_TRUE(renderer("Plain")->enabled());
}

TEST_F(TemplateOverrideTest, ReferencesResolveInTheOuterTreeAndChildrenAppend) {
    // Paths in an override start at Shelf, hence "Pot/Extra#TestProbe", while the template's own
    // "Glow#TestProbe" starts at the copy of Item.
    GameObject* shelf = Make(R"({"name": "Shelf", "children": [
        {"name": "Outer", "components": [{"type": "TestProbe", "label": "outer"}]},
        {"template": "LevelObjects/Item", "name": "Pot",
         "components": [{"type": "TestLink", "outside": "Outer", "target": "Pot/Extra#TestProbe"}],
         "children": [{"name": "Extra", "components": [{"type": "TestProbe", "label": "extra"}]}]},
        {"template": "LevelObjects/Item", "name": "Cup"}]})");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors()[0]);
    Transform* pot = shelf->transform().Find("Pot");
    // Glow comes from the template; Extra comes from the entry and is appended after it.
    ASSERT_EQ(pot->childCount(), 2);
    EXPECT_EQ(pot->GetChild(0)->gameObject().name, "Glow");
    EXPECT_EQ(pot->GetChild(1)->gameObject().name, "Extra");
    auto* link = pot->gameObject().GetComponent<TestLink>();
    ASSERT_TRUE(link->target && link->outside);
    EXPECT_EQ(link->target->label, "extra");
    EXPECT_EQ(link->outside->name, "Outer");
    // The other entry keeps the template's own reference, into its own copy.
    auto* plain = shelf->transform().Find("Cup")->gameObject().GetComponent<TestLink>();
    ASSERT_TRUE(plain->target);
    EXPECT_EQ(plain->target->label, "inner");
    // Pot's Glow carries the label "inner" too, so it takes the address to show that Cup's link
    // points into Cup.
    EXPECT_EQ(&plain->target->gameObject(), &shelf->transform().Find("Cup/Glow")->gameObject());
}

TEST_F(TemplateOverrideTest, BadOverridesAreOneLineEachAndTheObjectBuilds) {
    struct Case {
        const char* components;
        const char* line;
    };
    for (const Case& c : {
             Case{R"([{"type": "BoxCollider2D", "size": [1, 1]}])",
                  "Shelf.json: Item: no component 'BoxCollider2D' on the root of the template"},
             Case{R"([{"type": "NoSuchType"}])", "Shelf.json: Item: no component 'NoSuchType'"},
             Case{R"([{"sortingOrder": 3}])", "Shelf.json: Item components[0]: expected {\"type\""},
             Case{R"({"type": "SpriteRenderer"})",
                  "Shelf.json: Item: expected a list of component overrides"},
             Case{R"([{"type": "SpriteRenderer", "sortingOrder": "high"}])",
                  "Shelf.json: Item#SpriteRenderer: field 'sortingOrder'"},
         }) {
        log.Clear();
        // The case text is spliced in as raw JSON, so it can be a list or, as in the fourth case,
        // a single object.
        GameObject* shelf = Make(std::string(R"({"name": "Shelf", "children": [
            {"template": "LevelObjects/Item", "components": )") +
                                 c.components + "}]}");
        ASSERT_TRUE(shelf) << c.components;
        EXPECT_EQ(log.ErrorCount(), 1) << c.components;
        EXPECT_TRUE(log.Has(c.line)) << c.components << " -> "
                                     << (log.Errors().empty() ? "" : log.Errors()[0]);
        // The entry gives no name, so the object keeps the template's name, Item.
        auto* item = shelf->transform().Find("Item");
        ASSERT_TRUE(item) << c.components;
        // A refused override leaves the template's value in place: with "high" as sortingOrder the
        // result is still 1.
        EXPECT_EQ(item->gameObject().GetComponent<SpriteRenderer>()->sortingOrder, 1);
    }
}

}  // namespace
}  // namespace enginetest
