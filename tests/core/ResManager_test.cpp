/*
 * Runs the static lookups of ResManager, and the records they hand back, against the game's real
 * content, so a wrong path or an inconsistent record in that content fails here as well as a wrong
 * lookup. The fixture starts a fresh app for each test, and most checks pair a returned asset with
 * the running count of error lines, because a quiet miss and a reported one are different results.
 * The later tests build small records by hand for the name searches, then check that one service
 * object survives a duplicate and that the first scene supplies a filled one.
 */
#include "core/ResManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "support/TestApp.h"

namespace {

using engine::LogLevel;
using game::LevelDatabase;
using game::ResManager;

// The game's own content.
class ResManagerTest : public ::testing::Test {
protected:
    // A running total for the current test, so a later check states the sum so far and not the
    // lines added since the last check.
    int Errors() { return app.log().Count(LogLevel::Error); }
    engine_tests::TestApp app{HO_CONTENT_DIR};
};

// The number picks the folder as well as the file for events: 7 resolves under Normal and 8 under
// BlackAndWhile. Numbers that have no asset, such as 0, -1 and 99, give an empty reference.
TEST_F(ResManagerTest, LookupsLoadFromTheirPaths) {
    struct Case {
        const char* what;
        engine::Ref<engine::DataAsset> asset;
        const char* path;  // empty: none
    };
    const Case cases[] = {
        {"map card 3", ResManager::GetMapCellDataByIndex(3), "Database/MapCellData/Map 3"},
        {"map card 1 quietly", ResManager::GetMapCellData(1), "Database/MapCellData/Map 1"},
        {"no map card 0", ResManager::GetMapCellDataByIndex(0), ""},
        {"find lists of map 2", ResManager::GetLevelDatabaseByIndex(2), "Database/LevelDataBase/Map2"},
        {"find list of event 1", ResManager::GetLevelDatabaseEventByIndex(1),
         "Database/EventLevelDatabase/Event1"},
        {"event 7", ResManager::GetMapCellEventTimeLimitDataSOByIndex(7),
         "Database/EventCellData/Normal/TimeLimitEvent7"},
        {"event 8", ResManager::GetMapCellEventTimeLimitDataSOByIndex(8),
         "Database/EventCellData/BlackAndWhile/TimeLimitEvent8"},
        {"event -1", ResManager::GetMapCellEventTimeLimitDataSOByIndex(-1), ""},
        {"missing map 99", ResManager::GetLevelDatabaseByIndex(99), ""},
    };
    for (const Case& c : cases) {
        // An empty path has the terminator as its first character, so this test selects the rows
        // that expect no asset. The asset is tested before path() is read, which keeps a failed
        // load from being dereferenced.
        if (*c.path)
            EXPECT_TRUE(c.asset && c.asset->path() == c.path) << c.what;
        else
            EXPECT_FALSE(c.asset) << c.what;
    }
    EXPECT_EQ(ResManager::GetMapCellDataByIndex(3)->mapIndex, 3);
    EXPECT_EQ(ResManager::GetMapCellEventTimeLimitDataSOByIndex(8)->typeEventTimeLimit,
              game::TypeEventTimeLimit::BlackAndWhite);
    EXPECT_EQ(Errors(), 0);  // a missing asset is none without a line
}

TEST_F(ResManagerTest, PictureNamesCannotLeaveTheirFolder) {
    EXPECT_FALSE(ResManager::GetSpriteByName("../Scenes/SceneMenu"));
    EXPECT_FALSE(ResManager::GetSpriteEvent("a/b", 1));
    // Both names hold a slash, and each refusal writes one error line. The plain name tried next
    // is well formed but matches no picture, so it gives nothing and leaves the total at 2.
    EXPECT_EQ(Errors(), 2);
    EXPECT_FALSE(ResManager::GetSpriteByName("NoSuchPicture"));
    EXPECT_EQ(Errors(), 2);
}

TEST_F(ResManagerTest, EveryMapHasEightConsistentEpisodes) {
    for (int map = 1; map <= 3; ++map) {
        engine::Ref<LevelDatabase> db = ResManager::GetLevelDatabaseByIndex(map);
        // Fatal checks, because the lines below dereference db and rely on its eight entries.
        ASSERT_TRUE(db) << "map " << map;
        ASSERT_EQ(db->mapData.size(), 8u) << "map " << map;
        for (int episode = 1; episode <= 8; ++episode) {
            int sum = 0;
            // The rows are added up by hand and compared with the stored total. Two values kept
            // separately in the content have to agree, and changing a row without its total fails
            // here.
            for (auto& row : db->GetItemData(episode)) sum += row.itemCount;
            EXPECT_GT(sum, 0) << "map " << map << " episode " << episode;
            EXPECT_EQ(db->GetAllItemCount(episode), sum) << "map " << map << " episode " << episode;
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ResManagerTest, FindListLookupsOutsideTheListGiveNothingAndAnErrorLine) {
    engine::Ref<LevelDatabase> db = ResManager::GetLevelDatabaseByIndex(1);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->GetAllItemCount(0), 0);  // below episode 1 is 0 by rule, without a line
    EXPECT_EQ(Errors(), 0);
    // Episodes count from 1 and entries from 0, so episode 1 is mapData[0] and episode 8 is
    // mapData[7].
    EXPECT_EQ(db->GetAllItemCount(1), db->mapData[0].allItemCount);

    struct Case {
        const char* what;
        size_t result;
    };
    // Entry 8 is just past the end, since the eight entries have indices 0 to 7. Results are cast
    // to size_t, so a -1 would turn into a huge number and fail the comparison with 0.
    const Case cases[] = {
        {"count of episode 9", size_t(db->GetAllItemCount(9))},
        {"rows of episode 9", db->GetItemData(9).size()},
        {"rows of episode 0", db->GetItemData(0).size()},
        {"rows of episode -3", db->GetItemData(-3).size()},
        {"row count of entry 8", size_t(db->GetListItemCount(8))},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, 0u) << c.what;
    EXPECT_TRUE(app.log().Contains(LogLevel::Error,
                                   "LevelDatabase 'Database/LevelDataBase/Map1': GetItemData of episode 9"));
    EXPECT_EQ(db->GetListItemCount(0), int(db->mapData[0].listItem.size()));  // counted from 0
    auto errors = app.log().Messages(LogLevel::Error);
    // The search compares whole messages, so a longer line that merely contains a 0 does not
    // satisfy it.
    EXPECT_NE(std::find(errors.begin(), errors.end(), "0"), errors.end());  // the index, as a line
}

TEST_F(ResManagerTest, RowsByName) {
    game::MapUIScrollerData episode;
    EXPECT_FALSE(episode.HasName("Apple"));
    EXPECT_EQ(episode.IndexByName("Apple"), -1);
    // Two rows share a name on purpose: the search gives the first, index 1 and not 2. Case
    // counts, so "apple" is not found.
    episode.listItem = {{"Key", 1}, {"Apple", 2}, {"Apple", 3}};
    EXPECT_TRUE(episode.HasName("Apple"));
    EXPECT_EQ(episode.IndexByName("Apple"), 1);
    EXPECT_FALSE(episode.HasName("apple"));
}

TEST_F(ResManagerTest, CoinTemplatesByObjectName) {
    // The templates are declared before items and so are destroyed after it, which keeps its
    // references valid for as long as it exists.
    engine::Template coin(engine::OrderedJson::parse(R"({"name": "Coin"})"), "Coin.json");
    engine::Template stack(engine::OrderedJson::parse(R"({"name": "CoinStack"})"), "CoinStack.json");
    engine::Template stack2(engine::OrderedJson::parse(R"({"name": "CoinStack"})"), "CoinStack2.json");
    game::ResItem items;
    items.coins = {engine::Ref<engine::Template>(&coin), nullptr, engine::Ref<engine::Template>(&stack),
                   engine::Ref<engine::Template>(&stack2)};
    // The search has to step over the empty slot, compare the whole name so that Coin does not
    // match, and stop at the first of two equal names.
    EXPECT_EQ(items.FinCoinByName("CoinStack").get(), &stack);
    EXPECT_EQ(items.FinCoinByName("Coin").get(), &coin);
    EXPECT_FALSE(items.FinCoinByName("Gem"));
}

TEST_F(ResManagerTest, OneServiceKeptAcrossSceneLoads) {
    // Asking before any copy exists gives none; this lookup does not create the service.
    EXPECT_FALSE(ResManager::Get());
    engine::GameObject* first = engine::GameObject::Create("Res");
    first->AddComponent<ResManager>();
    engine::GameObject* second = engine::GameObject::Create("Res2");
    second->AddComponent<ResManager>();
    // The second copy's object is gone once a frame has run, while the first stays registered.
    app.RunFrames(1);
    EXPECT_FALSE(app.Find("Res2"));
    ASSERT_TRUE(ResManager::Get());
    EXPECT_EQ(&ResManager::Get()->gameObject(), first);
    EXPECT_TRUE(first->scene()->isPersistent());
}

}  // namespace

namespace {

TEST_F(ResManagerTest, TheStartupServiceHoldsTheLevelObjectTemplates) {
    ASSERT_TRUE(app.LoadFirstScene());
    app.RunFrames(1);
    engine::Ref<ResManager> res = ResManager::Get();
    ASSERT_TRUE(res);
    ASSERT_TRUE(res->resItem);
    EXPECT_TRUE(res->resItem->item);
    EXPECT_TRUE(res->resItem->key);
    for (const char* coin : {"Coin", "CoinStack"}) EXPECT_TRUE(res->resItem->FinCoinByName(coin)) << coin;
    EXPECT_FALSE(res->resItem->FinCoinByName("Gem"));
    // Making a real object from the key template shows that it is usable as well as present. The
    // count below would also catch an error line written while doing so.
    EXPECT_TRUE(engine::Instantiate(res->resItem->key));
    EXPECT_EQ(Errors(), 1);  // only the first start's "new game "
}

}  // namespace
