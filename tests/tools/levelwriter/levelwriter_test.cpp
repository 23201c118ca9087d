/*
 * Tests the level writer, the random map tool and the package manifest, first on small made-up
 * content in a temporary folder and then on the shipped content. The writer numbers a layout's
 * containers, hidden objects, coins and keys into a level file and, for map episodes, copies the
 * containers into a template. The tests read both back through the game's own reader and template
 * builder, because the two files must agree in names and child order. The shipped checks compare
 * whole files, so a change in the writer's output also needs the committed files written again.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/runtime/Random.h"
#include "level/AllItemSaveData.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "support/Files.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "tools/levelwriter/LevelWriter.h"
#include "tools/levelwriter/PackageManifest.h"
#include "tools/levelwriter/ToolRenderMap.h"

namespace {

using engine_tests::ReadText;
using engine_tests::WriteText;

namespace fs = std::filesystem;
using engine::OrderedJson;

// The pixels do not matter to the tests; the picture only has to exist as a valid PNG under the
// name that a layout's sprite path ends in.
void WritePicture(const fs::path& p) {
    fs::create_directories(p.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, p.c_str());
    SDL_FreeSurface(s);
}

// A hidden object as a layout spells it out: an Item with its picture and sorting order.
std::string Hidden(const std::string& name, const std::string& picture, int order, bool active,
                   const std::string& position = "[0, 0, 0]") {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "layer": "Item", "transform": {"localPosition": )" + position +
           R"(}, "components": [{"type": "SpriteRenderer", "sprite": "ImgItem/ImgItemMap/)" + picture +
           R"(", "sortingOrder": )" + std::to_string(order) + R"(}, {"type": "Item"}]})";
}

// A chest as its own template: its reference to its holder resolves inside it.
const std::string kChest = R"({"name": "Chest", "layer": "Interactable",
  "components": [{"type": "InteractableItem", "items": "Items"}],
  "children": [{"name": "Items", "children": [)" +
                           Hidden("Book 2", "Book", 4, false) + R"(]}]})";

// Two containers named "Shelf" (the second a chest), a self-container "Vase" under a moved group, a hidden
// object outside containers under a name that is not its picture's, an inactive one, coins of both kinds,
// coins that are skipped (wrong layer, no sprite) and a key named like the containers.
const std::string kLayout = R"({"name": "Level", "children": [
  {"name": "Shelf", "layer": "Interactable", "transform": {"localPosition": [1, 2, 0]},
   "components": [{"type": "SpriteRenderer", "sortingOrder": 5}, {"type": "InteractableItem"}],
   "children": [{"name": "Items", "children": [)" +
                            Hidden("Cup (1)", "Cup", 12, false, "[0.5, 0, 0]") + ", " +
                            Hidden("Pear", "Pear", 13, false) + R"(]}]},
  {"template": "Containers/Chest", "name": "Shelf", "transform": {"localPosition": [-1, 0, 0]}},
  {"name": "Group", "transform": {"localPosition": [0, 3, 0]}, "children": [
    {"name": "Vase", "layer": "Interactable", "transform": {"localPosition": [1, 0, 0], "localScale": [2, 2, 1]},
     "components": [{"type": "SpriteRenderer", "sprite": "ImgItem/ImgItemMap/Vase", "sortingOrder": 7},
                    {"type": "Item"}, {"type": "InteractableItem", "isSelf": true}],
     "children": [{"name": "Items", "children": [)" +
                            Hidden("Rose", "Rose", 8, false) + R"(]}]}]},
  )" + Hidden("Teapot [x]", "Teapot", 3, true, "[2, -1, 0]") +
                            ", " + Hidden("Gone", "Cup", 1, false) + R"json(,
  {"name": "Coin (3)", "layer": "Coin", "transform": {"localPosition": [0, -2, 0]},
   "components": [{"type": "SpriteRenderer", "sortingOrder": 2}, {"type": "Coin"}]},
  {"name": "CoinStack", "active": false, "layer": "CoinStack",
   "components": [{"type": "SpriteRenderer"}, {"type": "Coin"}]},
  {"name": "Coin", "layer": "Default", "components": [{"type": "SpriteRenderer"}, {"type": "Coin"}]},
  {"name": "Coin", "layer": "Coin", "components": [{"type": "Coin"}]},
  {"name": "Shelf", "layer": "FlyObject",
   "components": [{"type": "SpriteRenderer", "sortingOrder": 9}, {"type": "Key"}]}]})json";

class LevelWriterTest : public ::testing::Test {
protected:
    LevelWriterTest() {
        WriteText(content / "Scenes/BuildSettings.json", R"({"scenes": ["Empty"]})");
        WriteText(content / "Scenes/Empty.json", R"({"objects": []})");
        for (const char* name : {"Cup", "Pear", "Book", "Vase", "Rose", "Teapot"})
            WritePicture(content / "ImgItem/ImgItemMap" / (std::string(name) + ".png"));
        WriteText(content / "Containers/Chest.json", kChest);
        WriteText(content / "LevelLayouts/Map1level1.json", kLayout);
        WriteText(content / "LevelLayouts/Map1level2.json",
                  R"({"name": "Level", "children": [)" + Hidden("Cup", "Cup", 1, true) + "]}");
        // Comes last, so the whole content folder stands before the engine is pointed at it. The
        // tests reach the engine's log through this object.
        app = std::make_unique<engine_tests::TestApp>(content.string());
    }

    // The level file as the game's reader takes it.
    game::AllItemSaveData Read(const std::string& relative) {
        game::AllItemSaveData data;
        engine::Json::Result r = engine::Json::ReadFile((content / relative).string());
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and cannot be used
        // in a function that returns one. FromJson reports success as an empty string, so a
        // failure prints its reason.
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(data.FromJson(r.value, relative), "");
        return data;
    }

    // The order of these members matters. content is built from tmp, so tmp must be declared
    // first; and since members are destroyed in reverse, the app is gone before tmp is.
    engine_tests::TempFolder tmp;
    fs::path content = fs::path(tmp.path()) / "content";
    std::unique_ptr<engine_tests::TestApp> app;
};

// Works on the table of any record type. The keys stay in table order, so comparing the result
// with a list checks their sequence as well as their values.
template <class Record>
std::vector<std::string> Keys(const std::vector<game::LevelRecord<Record>>& table) {
    std::vector<std::string> keys;
    for (auto& r : table) keys.push_back(r.key);
    return keys;
}

TEST_F(LevelWriterTest, WritesRecordsInTheFileOrderAndTheReaderTakesThemBack) {
    game::LevelWriter writer;
    ASSERT_TRUE(writer.Write("LevelLayouts/Map1level1", 1, 1));
    EXPECT_TRUE(
        app->log().Contains(engine::LogLevel::Info,
                            "✅ JSON saved at: " + (content / "JsonDataLevel/Map/Map1level1.json").string()));
    game::AllItemSaveData d = Read("JsonDataLevel/Map/Map1level1.json");

    // Record keys run 1, 2, ... over containers, hidden objects, coins, keys.
    EXPECT_EQ(Keys(d.itemsInteractable), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Keys(d.items), (std::vector<std::string>{"4", "5", "6"}));
    EXPECT_EQ(Keys(d.key), (std::vector<std::string>{"7"}));

    // Ids: each container's entries, then the container; then hidden objects, coins, keys.
    struct Expect {
        // Used for containers and for loose items alike; loose items leave entries empty.
        std::string name;
        int id, layOut, typeItem;
        std::vector<std::pair<std::string, int>> entries;
    };
    // Traced through the layout: Cup 0, Pear 1, then Shelf 2; Book 3, then Shelf_1 4; the Vase
    // object 5, Rose 6, then the Vase container 7. The chest has no sprite renderer, so its layOut
    // is 0. Its own name is Chest, but the layout's entry names it Shelf, which is taken, hence
    // Shelf_1.
    const std::vector<Expect> containers = {
        {"Shelf", 2, 5, 0, {{"Cup", 0}, {"Pear", 1}}},
        {"Shelf_1", 4, 0, 0, {{"Book", 3}}},
        {"Vase", 7, 7, 0, {{"Vase", 5}, {"Rose", 6}}},  // a self-container's own object first
    };
    ASSERT_EQ(d.itemsInteractable.size(), containers.size());
    for (size_t i = 0; i < containers.size(); ++i) {
        const game::ItemDataInteractable& r = *d.itemsInteractable[i].record;
        EXPECT_EQ(r.itemName, containers[i].name);
        EXPECT_EQ(r.id, containers[i].id) << r.itemName;
        EXPECT_EQ(r.layOut, containers[i].layOut) << r.itemName;
        EXPECT_EQ(r.typeItem, 0);
        // Stops the test before the loop below would read past the end of the expected entries.
        ASSERT_EQ(r.itemInits.size(), containers[i].entries.size()) << r.itemName;
        for (size_t k = 0; k < r.itemInits.size(); ++k) {
            EXPECT_EQ(r.itemInits[k].itemName, containers[i].entries[k].first);
            EXPECT_EQ(r.itemInits[k].id, containers[i].entries[k].second);
            EXPECT_EQ(r.itemInits[k].typeItem, 2);
        }
    }
    const game::ItemDataInteractable& shelf = *d.itemsInteractable[0].record;
    EXPECT_EQ(shelf.itemInits[0].layOut, 12);
    // Shelf stands at (1, 2) and Cup at (0.5, 0) inside it, so the entry holds the sum, (1.5, 2),
    // and not the local offset.
    EXPECT_EQ(shelf.itemInits[0].position.ToVector3(), (engine::Vec3{1.5f, 2, 0}));  // world position
    const game::ItemDataInteractable& vase = *d.itemsInteractable[2].record;
    // Group's (0, 3) plus Vase's own (1, 0). A container's position is in world units too, so a
    // moved parent must be counted in.
    EXPECT_EQ(vase.position.ToVector3(), (engine::Vec3{1, 3, 0}));
    EXPECT_EQ(vase.scale.ToVector3(), (engine::Vec3{2, 2, 1}));

    // The self-container's object stands only in its entries; the inactive "Gone" and the skipped coins
    // are not written.
    const std::vector<Expect> items = {
        {"Teapot", 8, 3, 2, {}}, {"Coin", 9, 2, 3, {}}, {"CoinStack", 10, 0, 4, {}}};
    ASSERT_EQ(d.items.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const game::ItemData& r = *d.items[i].record;
        // A loose hidden object is recorded under its picture's name. The object is called "Teapot
        // [x]", which GetCleanName would turn into Teapotx, while the record must say Teapot.
        EXPECT_EQ(r.itemName, items[i].name);
        EXPECT_EQ(r.id, items[i].id) << r.itemName;
        EXPECT_EQ(r.layOut, items[i].layOut) << r.itemName;
        // Hidden objects have type 2, a Coin 3 and a CoinStack 4. The CoinStack is inactive in the
        // layout and is still written, unlike the inactive hidden object Gone. It sets no sorting
        // order, so its layOut is 0.
        EXPECT_EQ(r.typeItem, items[i].typeItem) << r.itemName;
    }
    EXPECT_EQ(d.items[0].record->position.ToVector3(), (engine::Vec3{2, -1, 0}));
    // One warning for the coin on the Default layer and one for the coin without a renderer.
    // Neither uses up a number: the written coins have ids 9 and 10 and the key follows with 11.
    EXPECT_TRUE(app->log().Contains(engine::LogLevel::Warning, "neither \"Coin\" nor \"CoinStack\""));
    EXPECT_TRUE(app->log().Contains(engine::LogLevel::Warning, "coin without a sprite renderer"));

    // A key named like containers written before it takes the next free name.
    const game::ItemData& key = *d.key[0].record;
    // Shelf and Shelf_1 went to the two containers, so containers and keys share one set of taken
    // names.
    EXPECT_EQ(key.itemName, "Shelf_2");
    EXPECT_EQ(key.id, 11);
    EXPECT_EQ(key.layOut, 9);
    EXPECT_EQ(key.typeItem, 5);
}

TEST_F(LevelWriterTest, TheContainerTemplateMatchesTheFileByNameAndChildOrder) {
    game::LevelWriter writer;
    ASSERT_TRUE(writer.Write("LevelLayouts/Map1level1", 1, 1));
    game::AllItemSaveData d = Read("JsonDataLevel/Map/Map1level1.json");

    // Built as the loader builds it: the containers in hierarchy order, each paired with the first
    // record of its name, entry k with the k-th hidden object.
    engine::Ref<engine::Template> tpl =
        engine::Resources::Load<engine::Template>("ItemInteractable/Map1level1");
    ASSERT_TRUE(tpl);
    std::unique_ptr<engine::GameObject> root = engine::TemplateBuilder::Build(*tpl);
    ASSERT_TRUE(root);
    std::vector<game::InteractableItem*> boxes = game::LayoutTree::Find<game::InteractableItem>(*root, false);
    // Boxes and records are paired by index below, so a difference in number has to stop the test
    // here.
    ASSERT_EQ(boxes.size(), d.itemsInteractable.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const game::ItemDataInteractable& r = *d.itemsInteractable[i].record;
        const engine::GameObject& box = boxes[i]->gameObject();
        EXPECT_EQ(box.name, r.itemName);  // the duplicate is renamed in the template too
        // Compares world positions, so the offset that Vase gets from its moved Group must survive
        // in the template as well.
        EXPECT_EQ(engine::Vec3(box.transform().position()), r.position.ToVector3()) << r.itemName;
        // The entries inside containers are inactive, and the search with true still has to find
        // them. It also takes in the box itself: for Vase the first hit is its own Item and the
        // second is Rose, the same order as in the record.
        std::vector<game::Item*> hidden = game::LayoutTree::Find<game::Item>(box, true);
        ASSERT_EQ(hidden.size(), r.itemInits.size()) << r.itemName;
        for (size_t k = 0; k < hidden.size(); ++k)
            EXPECT_EQ(game::LevelWriter::GetCleanName(hidden[k]->gameObject()), r.itemInits[k].itemName);
    }
    // Copies keep the layout's entries as written: the chest stays a nested entry, and its reference to
    // its holder resolves.
    EXPECT_EQ(tpl->json()["children"][1]["template"], "Containers/Chest");
    // The chest names its holder "Items" as plain text; this shows that the built component found
    // the child of that name.
    EXPECT_TRUE(boxes[1]->items);
    EXPECT_TRUE(boxes[2]->isSelf);
}

TEST_F(LevelWriterTest, WritingTwiceGivesTheSameBytes) {
    game::LevelWriter writer;
    ASSERT_TRUE(writer.Write("LevelLayouts/Map1level1", 1, 1));
    std::string level = ReadText(content / "JsonDataLevel/Map/Map1level1.json");
    std::string containers = ReadText(content / "ItemInteractable/Map1level1.json");
    // Writes again from the layout the writer already holds, without loading it a second time. Had
    // either counter carried on, the keys or ids would differ and so would the bytes.
    ASSERT_TRUE(writer.AddToJson());  // the same writer again: both counters start afresh
    EXPECT_EQ(ReadText(content / "JsonDataLevel/Map/Map1level1.json"), level);
    EXPECT_EQ(ReadText(content / "ItemInteractable/Map1level1.json"), containers);
    // Both counters end one past the last number given out: record keys run 1 to 7 and leave 8,
    // ids run 0 to 11 and leave 12.
    EXPECT_EQ(writer.currentId, 8);
    EXPECT_EQ(writer.id, 12);
}

TEST_F(LevelWriterTest, ALevelWithoutContainersOrKeysHasEmptyTables) {
    ASSERT_TRUE(game::LevelWriter().Write("LevelLayouts/Map1level2", 1, 2));
    engine::Json::Result r = engine::Json::ReadFile((content / "JsonDataLevel/Map/Map1level2.json").string());
    ASSERT_TRUE(r.ok);
    // A table with no records is written as an empty object; it is neither left out nor null.
    EXPECT_EQ(r.value["itemsInteractable"], OrderedJson::object());
    EXPECT_EQ(r.value["key"], OrderedJson::object());
    EXPECT_EQ(r.value["items"].size(), 1u);
    // The single hidden object shows the two starting points side by side: its record key is 1 and
    // its id is 0.
    EXPECT_EQ(r.value["items"]["1"]["id"], 0);
    engine::Json::Result t = engine::Json::ReadFile((content / "ItemInteractable/Map1level2.json").string());
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.value["children"], OrderedJson::array());
}

TEST_F(LevelWriterTest, NamesAndAMissingLayout) {
    struct Case {
        std::string name, clean;
    } cases[] = {
        {"Cup (1)", "Cup"}, {"Old Book 2", "OldBook"}, {"[x]_9", "x"}, {"Tea-pot!", "Teapot"}, {"12", ""}};
    // Only letters are left in these results, so spaces, digits, brackets and dashes go wherever
    // they stand. A name without letters, such as 12, comes out empty.
    for (const Case& c : cases) {
        auto go = engine::GameObject::CreateDetached(c.name);
        EXPECT_EQ(game::LevelWriter::GetCleanName(*go), c.clean) << c.name;
    }
    game::LevelWriter writer;
    EXPECT_FALSE(writer.Write("LevelLayouts/Nothing", 1, 3));
    EXPECT_TRUE(app->log().Contains(engine::LogLevel::Error, "LevelLayouts/Nothing"));
    // A layout that cannot be loaded must not leave a level file behind.
    EXPECT_FALSE(fs::exists(content / "JsonDataLevel/Map/Map1level3.json"));
}

// 30 active hidden objects (some under a moved group) and 2 inactive ones; a second episode with 3.
TEST_F(LevelWriterTest, RenderNewMapPicksUpTo25ActiveObjectsOfEachEpisode) {
    std::string many =
        R"({"name": "Level1", "children": [{"name": "Group", "transform": {"localPosition": [5, 5, 0]},
                          "children": [)";
    // Obj0 to Obj9 go into Group; at 10 the group is closed, and Obj10 to Obj31 become direct
    // children of the root. Each object's local x equals its number, which the checks below use,
    // and the last two, 30 and 31, are inactive.
    for (int i = 0; i < 32; ++i) {
        if (i == 10)
            many += R"(]}, )";
        else if (i)
            many += ", ";
        many += Hidden("Obj" + std::to_string(i), "Cup", i, i < 30, "[" + std::to_string(i) + ", 1, 0]");
    }
    many += "]}";
    WriteText(content / "LevelLayouts/Map2level1.json", many);

    auto render = [](uint64_t seed) {
        game::ToolRenderMap tool;
        tool.epx.resize(2);
        EXPECT_TRUE(tool.epx[0].Load("LevelLayouts/Map2level1"));
        EXPECT_TRUE(tool.epx[1].Load("LevelLayouts/Map1level1"));
        // Seeding comes after both loads and right before the picking, so equal seeds start the
        // picks from the same random state. A new tool for each call keeps one result out of the
        // next.
        engine::Random::InitState(seed);
        tool.RenderNewMap();
        return tool.level;
    };
    OrderedJson level = render(7);
    EXPECT_EQ(level["name"], "Level");
    const OrderedJson& children = level["children"];
    // Map1level1 has two active hidden objects: the self-container Vase and Teapot.
    ASSERT_EQ(children.size(), 25u + 2u);
    std::set<std::string> names;
    for (size_t i = 0; i < 25; ++i) {
        std::string name = children[i]["name"];
        names.insert(name);
        // "Obj17" gives 17, which is also the x the layout gave it. For an object from Group the
        // expected position is still its local one: Obj3 stays at (3, 1) although it stood at (8,
        // 6) in the world.
        int n = std::stoi(name.substr(3));
        EXPECT_LT(n, 30) << "an inactive object was picked";
        // The local placement, now relative to the new root.
        EXPECT_EQ(children[i]["transform"]["localPosition"], OrderedJson::array({n, 1, 0}));
    }
    // A set drops repeats, so 25 names mean that no object was picked twice.
    EXPECT_EQ(names.size(), 25u);
    EXPECT_EQ(render(7), level);
    EXPECT_NE(render(8), level);
}

}  // namespace

// The shipped level files and container templates are what the writer makes of the shipped layouts, the
// event maps' included.
TEST(ShippedLevels, WritingEveryLayoutAgainGivesTheCommittedFiles) {
    engine_tests::TestApp app(HO_CONTENT_DIR);
    engine_tests::TempFolder out;
    const fs::path shipped = HO_CONTENT_DIR;
    int episodes = 0, events = 0;
    for (const auto& entry : fs::directory_iterator(shipped / "LevelLayouts")) {
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        int map = 0, level = 0, event = 0;
        game::LevelWriter writer;
        // Sends the output to a temporary folder, so the committed files are only read and cannot
        // be overwritten by the files they are compared with.
        writer.outputDir = out.path();
        // sscanf returns how many numbers it read, so 2 means an episode name: Map3level10 gives
        // map 3 and level 10. Any other name has to be an event layout, or the test stops.
        if (std::sscanf(name.c_str(), "Map%dlevel%d", &map, &level) == 2) {
            ASSERT_TRUE(writer.Write("LevelLayouts/" + name, map, level));
            ++episodes;
        } else {
            ASSERT_EQ(std::sscanf(name.c_str(), "Event%d", &event), 1);
            ASSERT_TRUE(writer.WriteEvent("LevelLayouts/" + name, event));
            // An event writes only a level file. Its template path is empty, and the loop below
            // skips it for that reason.
            EXPECT_TRUE(writer.TemplateFilePath().empty());
            ++events;
        }
        for (const std::string& file : {writer.LevelFilePath(), writer.TemplateFilePath()}) {
            if (file.empty()) continue;
            EXPECT_EQ(ReadText(fs::path(out.path()) / file), ReadText(shipped / file))
                << file << " differs from what its layout writes";
        }
    }
    // Without this a folder holding no episode layouts would pass, since the loop would have had
    // nothing to compare.
    EXPECT_GT(episodes, 0);
    EXPECT_EQ(events, 8);
    // The loop above goes from layouts to level files; this one goes back, so a level file whose
    // layout was removed or renamed is found too. The two are matched by file name alone.
    for (const char* folder : {"JsonDataLevel/Map", "JsonDataLevel/Event"})
        for (const auto& entry : fs::directory_iterator(shipped / folder))
            EXPECT_TRUE(fs::exists(shipped / "LevelLayouts" / entry.path().filename()))
                << entry.path().filename() << " has no layout";
}

// Each committed event package's manifest is what the writer makes of the package's files, byte for
// byte, so it lists every file with its size and digest as committed.
TEST(ShippedLevels, EveryEventPackageCarriesTheManifestOfItsFiles) {
    // The packages folder lies beside the content folder. HO_CONTENT_DIR must not end in a slash,
    // because parent_path would then give the content folder itself.
    const fs::path packages = fs::path(HO_CONTENT_DIR).parent_path() / "packages" / "events";
    for (int n = 1; n <= 8; ++n) {
        const fs::path folder = packages / ("Event" + std::to_string(n));
        SCOPED_TRACE(folder.string());
        std::string why;
        // Returns no text when the folder is refused and puts the reason into why, which the
        // assertion below prints.
        const std::optional<std::string> text = game::PackageManifest::Text(folder.string(), n, why);
        ASSERT_TRUE(text) << why;
        EXPECT_EQ(*text, ReadText(folder / game::PackageManifest::kFileName));
    }
}

// What the game's download refuses, the writer refuses too; a fine folder lists its files in name order.
TEST(PackageManifestRules, RefusesWhatTheDownloadRefuses) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, size_t>> files;  // name, size in bytes
        std::string why;                                    // empty: accepted
    };
    // The reasons are searched for as parts of the message, so some are cut short. Two dots in a
    // row are refused even inside a name, and one byte above kMaxFileBytes is enough to be over
    // the cap.
    const Case cases[] = {
        {"fine", {{"b.png", 3}, {"Event2.json", 5}, {"a-b_c.png", 0}}, ""},
        {"leading dot", {{".hidden", 1}}, "unsafe file name '.hidden'"},
        {"dot dot", {{"a..png", 1}}, "unsafe file name 'a..png'"},
        {"space", {{"a b.png", 1}}, "unsafe file name"},
        {"long name", {{std::string(65, 'a'), 1}}, "unsafe file name"},
        {"empty", {}, "0 files"},
        {"over the file cap", {{"big.png", game::PackageManifest::kMaxFileBytes + 1}}, "over the cap"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_tests::TempFolder dir;
        for (const auto& [name, size] : c.files) {
            std::ofstream f(dir / name, std::ios::binary);
            // Seeking to the last byte and writing it gives a file of the exact size without
            // writing out the rest: for size 5 it seeks to 4 and puts one byte. Size 0 must skip
            // this, since size - 1 would wrap around to a huge offset.
            if (size > 0) {
                f.seekp(std::streamoff(size - 1));
                f.put('x');
            }
        }
        std::string why;
        const std::optional<std::string> text = game::PackageManifest::Text(dir.path(), 2, why);
        if (c.why.empty()) {
            ASSERT_TRUE(text) << why;
            const OrderedJson m = OrderedJson::parse(*text);
            EXPECT_EQ(m["event"], 2);
            ASSERT_EQ(m["files"].size(), 3u);
            EXPECT_EQ(m["files"][0]["name"], "Event2.json");  // byte order: capitals first
            EXPECT_EQ(m["files"][0]["size"], 5);
            EXPECT_EQ(m["files"][1]["name"], "a-b_c.png");
            EXPECT_EQ(m["files"][1]["sha256"],
                      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");  // of nothing
            // Write puts the manifest into the same folder it describes, so the second Text call
            // runs with that file present and must still give the first text.
            EXPECT_TRUE(game::PackageManifest::Write(dir.path(), 2));
            std::string again;
            EXPECT_EQ(game::PackageManifest::Text(dir.path(), 2, again),
                      text);  // the manifest lists not itself
        } else {
            EXPECT_FALSE(text);
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            // A refused folder must be left without a manifest, not with a partial one.
            EXPECT_FALSE(game::PackageManifest::Write(dir.path(), 2));
            EXPECT_FALSE(fs::exists(dir / game::PackageManifest::kFileName));
        }
    }
}
