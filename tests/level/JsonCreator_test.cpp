/*
 * Checks how level JSON becomes a scene: which objects a load builds, which it leaves out because
 * the player's record already holds their ids, and what it logs or reports when the input is
 * broken. A table of cases runs through one parameterised test; the tests after it look at single
 * objects, the outline event map, missing files and the reader's caps. A scene test writes its
 * files first, then calls Start, which makes the spawner, and only then loads, because the loader
 * fills the spawner's lists. The last test needs no scene and calls the record lookup directly.
 */
#include "level/JsonCreator.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"
#include "tests/level/LevelTestBase.h"

namespace level_tests {
namespace {

using game::JsonCreator;
using game::LevelLoadResult;

// One load and all that is expected of it. An expectation left at its default is still checked, so
// a case that sets no keys demands an empty key list. Only logged is one-sided: lines it doesn't
// list may appear.
struct LoaderCase {
    std::string label{};
    std::string file{};     // written before the load; empty: none
    OrderedJson level{};    // its records
    std::string rawText{};  // written in place of level when set
    int eventMap = 0;       // loads this event map; 0 loads map 1 at levelIndex
    int levelIndex = 1;
    // Becomes the spawner's record before the load; ids in it count as already picked up.
    game::ItemFoundList found{};
    std::vector<std::string> built{};  // the root's children in order
    // Sizes of the spawner's lists of hidden objects still to show and of keys. Coins and
    // containers don't count here: the full level gives 2 and 1.
    size_t remained = 0, keys = 0;
    std::vector<std::string> interactable{};
    std::vector<std::string> logged{};  // parts of warning or error lines
    bool failed = false;                // the result carries an error
};

// The ids go into three lists by kind: hidden objects (those inside containers too), coins and
// keys.
game::ItemFoundList Found(std::vector<int> items, std::vector<int> coins, std::vector<int> keys) {
    game::ItemFoundList f(1, 1);
    f.itemFoundIdList = std::move(items);
    f.coinFoundIdList = std::move(coins);
    f.keyId = std::move(keys);
    return f;
}

// No extension: Write adds ".json", and the expected log lines append it themselves.
const std::string kMap1 = "JsonDataLevel/Map/Map1level1";
// The whole container template counts as one child of the root. Its Box, Chest and Vase are
// checked through the spawner's list instead.
const std::string kContainers = "Map1level1(Clone)";

std::vector<LoaderCase> Cases() {
    // Keys run on across the tables, so the containers are records 1 to 3 and Cup, Gold and Teapot
    // are 4 to 6. Box gets one inner record where the template holds two, and Gold has no coin
    // template; the expected lines name them as records 1 and 5.
    OrderedJson bad =
        LevelFile({Container("Box", 12, {10}), Container("Chest", 14, {13}), Container("Vase", 15, {15})},
                  {Rec("Cup", 0, 2), Rec("Gold", 5, 3), Rec("Teapot", 1, 2)}, {});
    // Two more broken records, added by hand: an id that is text, and a null in place of a record.
    // Cup and Teapot must still build, hence remained = 2.
    bad["items"]["8"] = {{"itemName", "Cup"}, {"id", "x"}};
    bad["items"]["9"] = nullptr;
    return {
        {.label = "Fresh",
         .file = kMap1,
         .level = FullLevel(),
         .found = Found({}, {}, {}),
         .built = {"Cup", "Teapot", "Coin", "CoinStack", kContainers, "Key"},
         .remained = 2,
         .keys = 1,
         .interactable = {"Box", "Chest", "Vase"},
         // The container without a record is skipped alone: Chest and Vase after it still register.
         .logged = {"name in prefab not same name in json . name in json : Nameless"}},
        {.label = "FoundIdsSkipped",
         .file = kMap1,
         .level = FullLevel(),
         .found = Found({1, 10, 13}, {2}, {4}),
         .built = {"Cup", "CoinStack", kContainers},
         .remained = 1,
         .interactable = {"Box", "Chest", "Vase"}},  // Chest's child goes at the end of the frame
        {.label = "EventFileIgnoresContainersAndKeys",
         .file = "JsonDataLevel/Event/Event1",
         .level = FullLevel(),
         .eventMap = 1,
         .found = Found({0}, {2}, {4}),  // the spawner's record is empty on event maps; ignored here anyway
         .built = {"Teapot", "CoinStack"},
         .remained = 1},
        {.label = "KindTwoInKeyIsHiddenObject",
         .file = kMap1,
         .level = LevelFile({}, {}, {Rec("Cup", 7, 2)}),
         .built = {"Cup"},
         .remained = 1},
        {.label = "UnknownKindsBuildNothing",
         .file = kMap1,
         .level = LevelFile({}, {Rec("Cup", 0, 7), Rec("Cup", 1, 0)}, {Rec("Key", 2, 1)}),
         .logged = {"kind 7 builds nothing", "kind 1 builds nothing"}},
        {.label = "BadRecordsSkippedOneByOne",
         .file = kMap1,
         .level = bad,
         .built = {"Cup", "Teapot", kContainers},
         .remained = 2,
         .interactable = {"Chest", "Vase"},
         .logged =
             {kMap1 + ".json: record \"5\": no coin template named 'Gold'",
              kMap1 + ".json: record \"8\": \"id\" is not a 32-bit integer", "ItemData null",
              kMap1 + ".json: record \"1\": container 'Box' holds 2 hidden objects but \"itemInits\" has 1"}},
        {.label = "NotAnObject", .file = kMap1, .rawText = "[1, 2]", .failed = true},
        {.label = "NotJson", .file = kMap1, .rawText = "{\"items\": ", .failed = true},
        {.label = "TableNotAnObject", .file = kMap1, .rawText = "{\"items\": [1]}", .failed = true},
        {.label = "MissingFile",
         .levelIndex = 3,
         .logged = {"❌ Không tìm thấy file JSON: JsonDataLevel/Map/Map1level3"}},
    };
}

class LoaderTable : public LevelTestBase, public ::testing::WithParamInterface<LoaderCase> {};

// Runs one case from writing its file to the first frames of what was built.
TEST_P(LoaderTable, BuildsWhatTheRecordLeaves) {
    const LoaderCase& c = GetParam();
    if (!c.file.empty()) content.Write(c.file, c.rawText.empty() ? c.level.dump() : c.rawText);
    Start();
    // Has to come after Start, which creates the spawner, and before the load, which decides by
    // this record what to skip.
    spawner->currentLvItemFoundList = c.found;
    LevelLoadResult r = c.eventMap ? JsonCreator::instance->LoadLevelEventJsonToScene(c.eventMap)
                                   : JsonCreator::instance->LoadLevelJsonToScene(1, c.levelIndex);
    // Even a failed load hands back a root, so its name and children can be checked in every case.
    ASSERT_TRUE(r.root);
    EXPECT_EQ(r.root->name,
              c.eventMap ? "Event" + std::to_string(c.eventMap) : "Level" + std::to_string(c.levelIndex));
    // Compared both ways: a file that can't be read as tables sets an error, while a broken single
    // record or a missing file is only logged and leaves the result ok.
    EXPECT_EQ(!r.ok(), c.failed) << r.error;
    std::vector<engine::Ref<engine::GameObject>> children;
    for (auto& ch : r.root->children()) children.emplace_back(ch.get());
    EXPECT_EQ(Names(children), c.built);
    EXPECT_EQ(spawner->remainedItemList.size(), c.remained);
    EXPECT_EQ(spawner->keyList.size(), c.keys);
    EXPECT_EQ(Names(spawner->interactableList), c.interactable);
    for (const std::string& part : c.logged) EXPECT_TRUE(Logged(part)) << part;
    app.RunFrames(2);  // nothing built goes wrong in its first frames
}

// The label ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Loader, LoaderTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.label; });

TEST_F(LevelTestBase, HiddenObjectsTakeIdPicturePlaceAndScale) {
    OrderedJson file = LevelFile({}, {Rec("Cup", 3, 2, 1.5f, -2)}, {Rec("Key", 9, 5, 4, 4)});
    // With no containers in the file, Cup is record 1 and Key record 2. Rec writes a scale of 1,
    // so another one is put in to show that it is applied.
    file["items"]["1"]["scale"] = {{"x", 2}, {"y", 2}, {"z", 1}};
    content.Write(kMap1, file.dump());
    Start();
    engine::Ref<engine::GameObject> root = JsonCreator::instance->LoadLevelJsonToScene(1, 1).root;
    auto* cup = root->transform().Find("Cup");
    ASSERT_TRUE(cup);
    auto* item = cup->gameObject().GetComponent<game::Item>();
    EXPECT_EQ(item->id, 3);
    // A built object stays inactive while it waits in the spawner's remained list.
    EXPECT_FALSE(cup->gameObject().activeSelf());
    EXPECT_EQ(cup->position(), (engine::Vec3{1.5f, -2, 0}));
    EXPECT_EQ(cup->localScale(), (engine::Vec3{2, 2, 1}));
    auto* sprite = cup->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite);
    // Rec gives every record a 5 as its third value, and it arrives here as the sorting order.
    EXPECT_EQ(sprite->sortingOrder, 5);
    // The collider follows the picture at 100 pixels to a unit and is in local units, so the scale
    // of 2 does not show in it.
    EXPECT_EQ(item->itemCollider->size, (engine::Vec2{0.8f, 0.6f}));  // the 80 x 60 picture
    EXPECT_EQ(spawner->keyList.at(0)->id, 9);
    EXPECT_EQ(spawner->keyList.at(0)->transform().position(), (engine::Vec3{4, 4, 0}));
}

TEST_F(LevelTestBase, BlackAndWhiteEventMapBuildsTransparentWithOutline) {
    content.Write("JsonDataLevel/Event/Event8", LevelFile({}, {Rec("Cup", 0, 2)}, {}).dump());
    Start();
    // The load gets the index as an argument as well; the data manager's state is made to agree
    // with it before anything is built.
    game::DataManager::instance->isEventMap = true;
    game::DataManager::instance->eventMapIndex = 8;
    engine::Ref<engine::GameObject> root = JsonCreator::instance->LoadLevelEventJsonToScene(8).root;
    app.RunFrames(1);
    engine::GameObject& cup = root->transform().Find("Cup")->gameObject();
    // Alpha 0 leaves the sprite in place but unseen. The collider is then a polygon, with no box
    // left beside it.
    EXPECT_EQ(cup.GetComponent<engine::SpriteRenderer>()->color.a, 0);
    EXPECT_FALSE(cup.GetComponent<engine::BoxCollider2D>());
    auto* polygon = cup.GetComponent<engine::PolygonCollider2D>();
    ASSERT_TRUE(polygon);
    // Fewer than three points would enclose no area.
    EXPECT_GE(polygon->points.size(), 3u);
}

// A counter past the map's last episode replays one (map 1: 9 -> 4), file and containers alike.
TEST_F(LevelTestBase, MissingCounterFileReplaysMappedEpisode) {
    content.Write("JsonDataLevel/Map/Map1level4", FullLevel().dump());
    // The containers are looked up under the replayed episode too, so their template needs a copy
    // with that name.
    content.Copy("ItemInteractable/Map1level1", "ItemInteractable/Map1level4");
    Start();
    LevelLoadResult r = JsonCreator::instance->LoadLevelJsonToScene(1, 9);
    EXPECT_TRUE(r.ok());
    // The root keeps the counter's number; only the content is that of episode 4.
    EXPECT_EQ(r.root->name, "Level9");
    EXPECT_EQ(spawner->remainedItemList.size(), 2u);
    EXPECT_EQ(Names(spawner->interactableList), (std::vector<std::string>{"Box", "Chest", "Vase"}));
    EXPECT_FALSE(Logged("Not found ItemInteractable"));  // the containers came from episode 4
    EXPECT_FALSE(Logged("Không tìm thấy"));
}

// Episode 2 gets a level file but no container template. That is logged and costs the containers
// alone: both hidden objects and the key still register.
TEST_F(LevelTestBase, MissingContainerTemplateStillLoadsTheRest) {
    content.Write("JsonDataLevel/Map/Map1level2", FullLevel().dump());
    Start();
    LevelLoadResult r = JsonCreator::instance->LoadLevelJsonToScene(1, 2);
    EXPECT_TRUE(Logged("Not found ItemInteractable ItemInteractable/Map1level2"));
    EXPECT_EQ(spawner->remainedItemList.size(), 2u);
    EXPECT_EQ(spawner->keyList.size(), 1u);
    EXPECT_TRUE(spawner->interactableList.empty());
}

// The level reader shares the engine's caps: past them the episode fails with the file's name, no crash.
TEST_F(LevelTestBase, LevelFilesPastTheDepthOrSizeCapFailCleanly) {
    const size_t deep = 200000;
    // The opening text takes 10 columns and its brace is level 1, so the 128th bracket, at column
    // 10 + 128 = 138, opens level 129, the first one past the cap.
    content.Write(kMap1, "{\"items\": " + std::string(deep, '[') + std::string(deep, ']') + "}");
    // The padding is 33554432 bytes; 22 before it and 2 after it make the 33554456 in the expected
    // error.
    content.Write("JsonDataLevel/Map/Map1level2",
                  "{\"items\": {}, \"pad\": \"" + std::string(size_t(32) << 20, 'x') + "\"}");
    Start();
    struct Case {
        int level;
        std::string error;
    };
    for (const Case& c : {Case{1, kMap1 + ".json: line 1, column 138: nested deeper than 128 levels"},
                          Case{2, "JsonDataLevel/Map/Map1level2.json: 33554456 bytes, over the limit"}}) {
        LevelLoadResult r = JsonCreator::instance->LoadLevelJsonToScene(1, c.level);
        ASSERT_TRUE(r.root);
        EXPECT_FALSE(r.ok());
        // Only the start is compared, so the message may go on after it.
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error);
        // A refused file builds nothing at all, unlike a broken record, which is skipped alone.
        EXPECT_EQ(r.root->transform().childCount(), 0);
    }
    app.RunFrames(2);
}

TEST(JsonCreatorLookup, FirstRecordOfTheName) {
    game::AllItemSaveData d;
    d.AddItemInteractable("1", game::ItemDataInteractable("Box", 1, 0, {}, {}, 0, {}));
    // An entry without data between the two Boxes. Jar matches neither Box, so its search must
    // cope with this entry as well.
    d.itemsInteractable.push_back({"2", std::nullopt, "bad"});
    d.AddItemInteractable("3", game::ItemDataInteractable("Box", 3, 0, {}, {}, 0, {}));
    ASSERT_TRUE(JsonCreator::GetInteractableItem(d.itemsInteractable, "Box"));
    EXPECT_EQ(JsonCreator::GetInteractableItem(d.itemsInteractable, "Box")->id, 1);
    EXPECT_FALSE(JsonCreator::GetInteractableItem(d.itemsInteractable, "Jar"));
}

}  // namespace
}  // namespace level_tests
