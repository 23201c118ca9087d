/*
 * Checks the order in which a frame's drawables are collected, by comparing names instead of
 * pixels. Tests build a hierarchy with Add, which files each object under its name so that later
 * calls can use it as a parent, and Order turns the collected list into one string. The sorting
 * layer table is shared by the whole process, so the fixture fills it before each test and resets
 * it afterwards. Further tests load that table from JSON and compare PositionOf, worked out for
 * one object at a time, with the full collection.
 */
#include "engine/render/RenderOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/render/DrawList.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

// Stands in for an interface canvas: sorts as one entry and draws its subtree itself.
class FakeCanvas : public Component, public Drawable {
public:
    // Kept as a name and looked up in each sortingKey() call, so a test can change it after the
    // component is added.
    std::string layer = SortingLayers::kDefault;
    int order = 0;
    SortingKey sortingKey() const override { return {SortingLayers::IndexOf(layer), order}; }
    // Tells the collector to stop here and leave the children to this component.
    bool SubmitsSubtree() const override { return true; }
    void Submit(DrawList& list) override {
        list.AddSolid({Vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}}, Color::White());
    }
};

struct RenderOrderTest : testing::RenderFixture {
    // Keyed by name, so names must be unique within a test: a repeated one would replace the
    // earlier entry.
    std::map<std::string, GameObject*> objects;

    void SetUp() override {
        RenderFixture::SetUp();
        // The place in this list is the rank, so Background is 0 and Front is 3.
        SortingLayers::Set({"Background", "Default", "Items", "Front"});
    }
    void TearDown() override {
        // Without the reset, a layer that one test adds, such as "Overlay", would still be there
        // in the next.
        SortingLayers::Set({});
        RenderFixture::TearDown();
    }

    // "name" under "parent" (or a root), with a sprite on (layer, order); layer "" for no renderer,
    // "group:<layer>" for a sorting group instead.
    GameObject* Add(const std::string& name, const std::string& parent, const std::string& layer, int order) {
        // A parent must be added before its children; at() throws on an unknown name.
        Transform* p = parent.empty() ? nullptr : &objects.at(parent)->transform();
        GameObject* go = GameObject::Create(name, p);
        objects[name] = go;
        // rfind from position 0 tests for a prefix, and substr(6) then drops "group:", so
        // "group:Items" yields "Items".
        if (layer.rfind("group:", 0) == 0) {
            auto* g = go->AddComponent<SortingGroup>();
            g->sortingLayerName = layer.substr(6);
            g->sortingOrder = order;
        } else if (!layer.empty()) {
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sortingLayerName = layer;
            r->sortingOrder = order;
        }
        return go;
    }

    std::string Order() {
        RenderOrder order;
        std::vector<Drawable*> out;
        order.Collect(rt, out);
        std::string s;
        // Drawable is a separate base from Component, so the name is reached by a cast across. It
        // relies on each collected drawable being a component too.
        for (Drawable* d : out) s += (s.empty() ? "" : " ") + dynamic_cast<Component*>(d)->name();
        return s;
    }
};

TEST_F(RenderOrderTest, LayerThenOrderThenHierarchy) {
    Add("front", "", "Front", -5);
    Add("items2", "", "Items", 2);
    Add("items1a", "", "Items", 1);
    Add("bg", "", "Background", 100);
    Add("items1b", "", "Items", 1);
    Add("parent", "", "Default", 0);
    Add("child", "parent", "Default", 0);    // after its parent at the same key
    Add("child2", "parent", "Default", -1);  // a lower order goes under the parent
    // The layer outweighs the order: bg comes first despite order 100 and front last despite -5.
    // items1a and items1b have equal keys and keep their creation order.
    EXPECT_EQ(Order(), "bg child2 parent child items1a items1b items2 front");
}

TEST_F(RenderOrderTest, PersistentSetDrawsAfterTheScenesAtEqualKeys) {
    // Created before "scene", so creation order alone would put it first.
    GameObject* kept = Add("kept", "", "Default", 0);
    DontDestroyOnLoad(*kept);
    Add("scene", "", "Default", 0);
    EXPECT_EQ(Order(), "scene kept");
}

TEST_F(RenderOrderTest, SortingGroupSortsItsSubtreeAsOneUnit) {
    Add("mid", "", "Items", 5);
    Add("group", "", "group:Items", 10);      // above mid as a whole
    Add("low", "group", "Background", -100);  // would be first on its own
    Add("high", "group", "Front", 0);
    Add("inner", "group", "group:Default", 0);  // nested group, between low and high
    Add("innerB", "inner", "Default", 1);
    Add("innerA", "inner", "Default", 0);
    Add("above", "", "Items", 11);
    Add("below", "", "Items", 9);
    // Inside the group, members are compared only with each other: low's Background and high's
    // Front place them within the group and never against mid or above.
    EXPECT_EQ(Order(), "mid below low innerA innerB high above");
    objects["group"]->GetComponent<SortingGroup>()->SetEnabled(false);  // the members sort freely again
    // Only the outer group is off. inner still sorts as a unit at Default 0, which puts its
    // members after low and before the Items layer.
    EXPECT_EQ(Order(), "low innerA innerB mid below above high");
}

TEST_F(RenderOrderTest, InactiveAndDisabledDrawNothing) {
    Add("a", "", "Default", 0);
    Add("b", "", "Default", 0);
    Add("c", "b", "Default", 0);
    Add("d", "", "Default", 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    // Takes c with it, as a child of an inactive object is not drawn either.
    objects["b"]->SetActive(false);
    EXPECT_EQ(Order(), "a");
}

TEST_F(RenderOrderTest, UnknownLayerJoinsAtTheEndWithOneWarning) {
    Add("odd", "", "Overlay", -50);
    Add("front", "", "Front", 50);
    EXPECT_EQ(Order(), "front odd");
    // Collected a second time to show that the warning is not repeated, since the name is in the
    // table by then.
    Order();
    EXPECT_EQ(logs->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "'Overlay'"));
    EXPECT_EQ(SortingLayers::Names().back(), "Overlay");
}

TEST_F(RenderOrderTest, TableFromSettingsFile) {
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("sorting_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Settings");
    std::string file = (dir / "Settings" / "SortingLayers.json").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(file) << R"({"layers": ["Back", "Default", "Top"]})";
    EXPECT_TRUE(SortingLayers::LoadFromContent(dir.string()));
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Back", "Default", "Top"}));
    // A bare array is accepted as well as an object with "layers". The table becomes Default, Sky,
    // Ground, hence index 2 for Ground.
    std::ofstream(file) << R"(["Sky", "Ground"])";  // no "Default": it goes first
    EXPECT_TRUE(SortingLayers::LoadFile(file));
    EXPECT_EQ(SortingLayers::IndexOf("Default"), 0);
    EXPECT_EQ(SortingLayers::IndexOf("Ground"), 2);
    std::ofstream(file) << R"({"layers": 3})";
    EXPECT_FALSE(SortingLayers::LoadFile(file));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "SortingLayers.json"));
    // A malformed file does not leave the previous table in place; it falls back to the single
    // default layer.
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default"}));
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(SortingLayers::LoadFromContent(dir.string()));  // absent: just "Default", no error
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default"}));
}

TEST_F(RenderOrderTest, CanvasSortsAsOneEntryAndOwnsItsSubtree) {
    Add("back", "", "Items", 0);
    // An empty layer gives the object no renderer, so the canvas component is its only drawable.
    GameObject* canvas = Add("canvas", "", "", 0);
    auto* c = canvas->AddComponent<FakeCanvas>();
    c->layer = "Items";
    c->order = 1;
    Add("element", "canvas", "Front", 0);  // drawn by the canvas, not found on its own
    Add("front", "", "Items", 2);
    EXPECT_EQ(Order(), "back canvas front");
}

TEST_F(RenderOrderTest, PositionOfAgreesWithTheFrameOrder) {
    Add("a", "", "Items", 0);
    Add("g", "", "group:Items", 0);
    Add("g1", "g", "Front", 0);
    Add("g2", "g", "Background", 0);
    Add("gself", "", "group:Default", 3);
    // This object has its own renderer as well as a group, with different orders (7 and 3), so
    // mixing up the two keys would show.
    objects["gself"]->AddComponent<SpriteRenderer>()->sortingOrder = 7;
    Add("gchild", "gself", "Default", 0);
    Add("b", "", "Items", 0);
    Add("c", "b", "Default", 0);
    RenderOrder order;
    std::vector<Drawable*> drawn;
    order.Collect(rt, drawn);
    // Seven, not eight: g is only a group and draws nothing itself.
    ASSERT_EQ(drawn.size(), 7u);
    std::vector<RenderOrder::Position> pos;
    for (Drawable* d : drawn) {
        auto* comp = dynamic_cast<Component*>(d);
        pos.push_back(RenderOrder::PositionOf(comp->gameObject(), d->sortingKey()));
    }
    // Compares all 49 pairs, each with itself included, so the comparison must also be false for
    // equal positions.
    for (size_t i = 0; i < pos.size(); ++i)
        for (size_t j = 0; j < pos.size(); ++j) EXPECT_EQ(pos[i] < pos[j], i < j) << i << " vs " << j;
}

}  // namespace
}  // namespace engine
