/*
 * Checks the map cards of the menu, from the rule that locks them to what they show and do when
 * tapped. The lock rule runs on a bare card against a hand-made record, with no menu around it.
 * The remaining tests arrive in a real menu with given episode counters, read the cards' look, and
 * follow a tap into the play scene through the current map and level in the record. Closed cards
 * answer a tap with a notice on a timer.
 */
#include "menu/MapCellDemo.h"

#include <gtest/gtest.h>

#include <optional>

#include "MenuTest.h"
#include "core/ResManager.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/ui/ScrollArea.h"

namespace {

using game::MapCellDemo;
using game::StateCell;
using menu_tests::MenuTest;

struct LockCase {
    const char* name;
    int mapIndex;
    int levelRequired;
    std::optional<int> prevLevel;  // the previous map's episode counter; none: no record
    // The card's lock flag before the check; it decides the result just where the previous map has
    // no record.
    bool sceneLock;
    StateCell state;
    bool lock;
    const char* notice;
};

// GoogleTest calls this to print a parameter, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

class LockRule : public ::testing::TestWithParam<LockCase> {
protected:
    engine_tests::TestApp app;
};

TEST_P(LockRule, FollowsThePreviousMapsProgress) {
    const LockCase& c = GetParam();
    auto* card = engine::GameObject::Create("Card")->AddComponent<MapCellDemo>();
    card->lockNotifiText = engine::GameObject::Create("Notice")->AddComponent<engine::Text>();
    card->mapIndex = c.mapIndex;
    card->levelRequired = c.levelRequired;
    card->nameMapPrev = "Old Town";
    card->islock = c.sceneLock;
    game::GameData record;
    // Drops whatever records a new GameData starts with, so the card finds the previous map's
    // entry or none.
    record.mapDatas.clear();
    if (c.prevLevel) {
        game::MapData prev;
        // The rule looks up the map one below the card's own, so a card for map 2 reads the
        // counter of map 1.
        prev.mapIndex = c.mapIndex - 1;
        prev.currentLv = *c.prevLevel;
        record.mapDatas.push_back(prev);
    }
    card->CheckStatus(record);
    EXPECT_EQ(card->stateCell, c.state);
    EXPECT_EQ(card->islock, c.lock);
    EXPECT_EQ(card->lockNotifiText->text, c.notice);
}

// The counter has to pass the required episode: with 5 required, 5 stays closed and 6 opens. Map 1
// opens even when the scene has it locked, and map 10 stays closed even with a counter of 99.
// Without a previous record the scene's own lock stands, and the notice is filled in to match it.
INSTANTIATE_TEST_SUITE_P(
    MapCellDemo, LockRule,
    ::testing::Values(
        LockCase{"BelowRequired", 2, 5, 4, false, StateCell::Lock, true, "Complete Episode 5 from Old Town"},
        LockCase{"AtRequired", 2, 5, 5, false, StateCell::Lock, true, "Complete Episode 5 from Old Town"},
        LockCase{"PastRequired", 2, 5, 6, true, StateCell::Unlock, false, ""},
        LockCase{"FirstMapAlwaysOpen", 1, 5, std::nullopt, true, StateCell::Unlock, false, ""},
        LockCase{"ComingSoonWhateverTheRecord", 10, 2, 99, false, StateCell::ComingSoon, true, "Coming Soon"},
        LockCase{"NoPreviousRecordKeepsOpenScene", 3, 2, std::nullopt, false, StateCell::Unlock, false, ""},
        LockCase{"NoPreviousRecordKeepsClosedScene", 3, 2, std::nullopt, true, StateCell::Lock, true,
                 "Complete Episode 2 from Old Town"}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class MapCardsTest : public MenuTest {};

TEST_F(MapCardsTest, OneCardPerMapAssetInMapOrderThenTheComingSoonCardEachShowingItsLook) {
    Arrive({3, 1, 1});  // map 2 opens (past its required episode 2), map 3 stays closed
    auto& cards = Menu()->lisMapCellDemo;
    // The extra card is the coming soon one, which has no map asset behind it.
    ASSERT_EQ(int(cards.size()), game::ResManager::CountMapCards() + 1);
    // Stops before the last card. Written as i + 1 because size() - 1 would wrap around on an
    // empty list.
    for (size_t i = 0; i + 1 < cards.size(); ++i) {
        ASSERT_TRUE(cards[i]);
        EXPECT_EQ(cards[i]->mapIndex, int(i) + 1);
        EXPECT_EQ(cards[i]->mapNameText->text, game::ResManager::GetMapCellData(int(i) + 1)->mapName);
    }
    EXPECT_EQ(cards.back()->stateCell, StateCell::ComingSoon);

    struct Look {
        int map;
        bool open;
        const char* episode;  // shown text; nullptr: hidden
    };
    // The episode shown is the map's own counter, while the lock depends on the map before it. Map
    // 1 stands at 3, so map 2 is open at its own episode 1; map 2 stands at 1, below the required
    // 2, so map 3 is closed.
    for (Look l : {Look{1, true, "Episode 3"}, Look{2, true, "Episode 1"}, Look{3, false, nullptr},
                   Look{10, false, nullptr}}) {
        SCOPED_TRACE(l.map);
        auto card = Card(l.map);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->iconMap->gameObject().activeSelf(), l.open);
        EXPECT_EQ(card->iconLock->activeSelf(), !l.open);
        EXPECT_EQ(card->image->activeSelf(), !l.open);
        EXPECT_EQ(card->episodeText->gameObject().activeSelf(), l.episode != nullptr);
        if (l.episode) {
            EXPECT_EQ(card->episodeText->text, l.episode);
        }
        if (l.open) {
            EXPECT_EQ(card->iconMap->CurrentAnimationName(), "animation");
        }
    }
    EXPECT_EQ(Card(3)->lockNotifiText->text, "Complete Episode 2 from Harbour");
}

TEST_F(MapCardsTest, AnOpenCardStartsItsMapAtItsEpisodeWithTheEventSwitchOff) {
    Arrive({4, 3, 1});
    // Set on beforehand, so that finding it off afterwards proves the card cleared it.
    game::DataManager::instance->isEventMap = true;
    ASSERT_TRUE(app.Click("MapCell2"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ActiveScene(), "ScenePlay");
    EXPECT_EQ(Record().currentMap, 2);
    // Map 2's counter is the second number given to Arrive, 3; map 1's counter of 4 is what opens
    // the card.
    EXPECT_EQ(Record().currentLevel, 3);
    EXPECT_FALSE(game::DataManager::instance->isEventMap);
}

TEST_F(MapCardsTest, ADoubleTapOrACardAndThePlayButtonMakeOneSceneChange) {
    Arrive({4, 4, 1});  // maps 1 to 3 open: the play button would start map 3
    // Two taps and the play button in one frame: the loading screen covers the menu from the next.
    Card(2)->btn->Click();
    // Clicks the buttons directly with no frame run between, so all three requests arrive before
    // the first scene change can cover the menu.
    Card(2)->btn->Click();
    Menu()->btnPLayMenu->Click();
    // The first tap wins. Had the play button got through, this would be 3; it is checked again
    // after the change for the same reason.
    EXPECT_EQ(Record().currentMap, 2);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ActiveScene(), "ScenePlay");
    // One entry into the play scene means that the later clicks queued no second load.
    EXPECT_EQ(Count("LoadSceneManager: in scene 'ScenePlay'"), 1);
    EXPECT_EQ(Record().currentMap, 2);
    EXPECT_EQ(Record().currentLevel, 4);
}

TEST_F(MapCardsTest, ACardWithoutARecordShowsEpisodeOneAndMakesTheRecordBeforeItsMapStarts) {
    Arrive({3, 1, 1});
    auto& maps = Record().mapDatas;
    // Has to happen before the new card starts, as the card reads the record in its first frame.
    std::erase_if(maps, [](const game::MapData& d) { return d.mapIndex == 2; });
    // A card that starts with no record for its map.
    auto tpl = engine::Resources::Load<engine::Template>("Menu/MapCell");
    ASSERT_TRUE(tpl);
    engine::GameObject* made = engine::Instantiate(*tpl, Card(1)->transform().parent());
    ASSERT_NE(made, nullptr);
    engine::Ref<MapCellDemo> card(made->GetComponent<MapCellDemo>());
    // Set between instantiating and the first frame, so the card starts as map 2's.
    card->mapIndex = 2;
    app.RunFrames(1);
    EXPECT_EQ(card->stateCell, StateCell::Unlock);
    EXPECT_EQ(card->episodeText->text, "Episode 1");

    card->LoadingMapData();
    int records = 0;
    // Adds one for each map 2 record that stands at episode 1, so a missing record gives 0 and a
    // duplicate gives 2.
    for (const auto& d : Record().mapDatas)
        if (d.mapIndex == 2) records += d.currentLv == 1;
    EXPECT_EQ(records, 1);
    // Checked before the change settles: the record and the current map are already in place when
    // the play scene loads.
    EXPECT_EQ(Record().currentMap, 2);
    EXPECT_EQ(Record().currentLevel, 1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ActiveScene(), "ScenePlay");
}

TEST_F(MapCardsTest, AClosedCardsNoticeStaysTwoSecondsAfterTheLatestTapAndGoesWithTheCard) {
    Arrive();
    // The closed cards are at the list's foot.
    app.FindComponent<engine::ScrollArea>("CardList")->SetVerticalNormalizedPosition(0);
    app.RunFrames(1);
    auto card = Card(3);
    ASSERT_TRUE(app.Click("MapCell3"));
    EXPECT_TRUE(card->lockNotif->activeSelf());
    app.RunFor(1.5);
    ASSERT_TRUE(app.Click("MapCell3"));
    // 3.4 s after the first tap but 1.9 s after the second, so the notice is still up only if the
    // second tap restarted the two seconds. Another 0.2 s takes it past them.
    app.RunFor(1.9);
    EXPECT_TRUE(card->lockNotif->activeSelf());
    app.RunFor(0.2);
    EXPECT_FALSE(card->lockNotif->activeSelf());
    // Tapping a closed card shows its notice and starts no map.
    EXPECT_EQ(ActiveScene(), "SceneMenu");

    ASSERT_TRUE(app.Click("MapCellComingSoon"));
    EXPECT_TRUE(Card(10)->lockNotif->activeSelf());
    // No time passes between the tap and this, so it is the card going inactive that hides the
    // notice, not the timer.
    Card(10)->gameObject().SetActive(false);
    EXPECT_FALSE(Card(10)->lockNotif->activeSelf());
}

}  // namespace
