/*
 * Checks the win popup: the ring that empties as the wins for the next map come in, the next-map
 * button that unlocks when the ring is empty, and the next-episode button. OpenWin puts map and
 * episode into the record, then shows the popup, which saves the game as it starts and animates
 * the ring. Next map rewrites currentMap and currentLevel and starts the scene change; next
 * episode first asks for an interstitial and changes scene when that ends. Once the next episode
 * is chosen, further presses must start nothing more.
 */
#include "level_screen/PopupWin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/LoadSceneManager.h"
#include "engine/runtime/Runtime.h"
#include "level_screen/LevelEndTest.h"

namespace {

using engine::GameObject;
using game::PopupName;

using game::PopupWin;
using level_end_tests::LevelEndTest;

constexpr double kRingDone = 1.0;  // seconds: the ring's tween has ended
constexpr int kLastMap = 3;        // the last map with a card in the shipped content

class WinTest : public LevelEndTest {
protected:
    // The win check has advanced the map to episode nextLevel.
    PopupWin& OpenWin(int map, int nextLevel) {
        // nextLevel is one past the episode just won: 3 means that episode 2 is done. The record
        // is filled before ShowPopup because the popup saves it as it starts.
        Record().currentMap = map;
        Record().currentLevel = nextLevel;
        Controller().ShowPopup(PopupName::PopupWin, false, 0);
        app.RunFrames(1);
        return *Part<PopupWin>(PopupName::PopupWin, ".");
    }
    engine::Image& Ring() { return *Part<engine::Image>(PopupName::PopupWin, "Panel/Ring/Fill"); }
    engine::Image& MapPicture() {
        return *Part<engine::Image>(PopupName::PopupWin, "Panel/Ring/NextMapIcon");
    }
    engine::Button& NextMapButton() { return *Part<engine::Button>(PopupName::PopupWin, "Panel/BtnNextMap"); }
    game::LoadSceneManager& Loader() { return *game::LoadSceneManager::Instance(); }
    game::MapData* MapRecord(int map) {
        auto& maps = Record().mapDatas;
        auto found = std::find_if(maps.begin(), maps.end(),
                                  [map](const game::MapData& m) { return m.mapIndex == map; });
        // The pointer leads into the vector and can go stale when a record is added, so look it up
        // again after a move to a new map.
        return found == maps.end() ? nullptr : &*found;
    }
};

TEST(PopupWinRing, FillsFromThePreviousWinToThisOneClampedAndFullWithoutANextMap) {
    struct Case {
        int L, R;
        float before, after;
    };
    // With L - 1 wins out of R needed, after is 1 - (L - 1) / R and before is 1 - (L - 2) / R,
    // held between 0 and 1. L = 3, R = 2 goes from 0.5 to 0; L = 2, R = 4 goes from 1 to 0.75. R =
    // 0 means no next map and stays at 1.
    for (Case c : {Case{2, 2, 1, 0.5f}, Case{3, 2, 0.5f, 0}, Case{4, 2, 0, 0}, Case{9, 2, 0, 0},
                   Case{2, 1, 1, 0}, Case{2, 4, 1, 0.75f}, Case{2, 0, 1, 1}}) {
        EXPECT_FLOAT_EQ(PopupWin::FillBefore(c.L, c.R), c.before) << c.L << "/" << c.R;
        EXPECT_FLOAT_EQ(PopupWin::FillAfter(c.L, c.R), c.after) << c.L << "/" << c.R;
    }
}

TEST_F(WinTest, TheNextMapUnlocksOnlyWhenTheRingEmpties) {
    struct Case {
        int nextLevel;
        float ring;
        bool unlocked;
    };
    for (Case c : {Case{2, 0.5f, false}, Case{3, 0, true}, Case{5, 0, true}}) {
        PopupWin& popup = OpenWin(1, c.nextLevel);
        app.RunFor(kRingDone);
        EXPECT_NEAR(Ring().fillAmount, c.ring, 1e-4f) << c.nextLevel;
        EXPECT_EQ(NextMapButton().interactable, c.unlocked) << c.nextLevel;
        EXPECT_TRUE(popup.hasNextMap());
        ASSERT_TRUE(MapPicture().sprite);
        EXPECT_EQ(MapPicture().sprite->path(), "Sprites/UI/MapCircle2")
            << "the next map's picture in the ring";
        EXPECT_TRUE(MapPicture().enabled());
        engine::Destroy(Popup(PopupName::PopupWin).get());
        app.RunFrames(1);
    }
}

TEST_F(WinTest, OnTheLastMapThereIsNoNextMapToTake) {
    PopupWin& popup = OpenWin(kLastMap, 4);
    app.RunFor(kRingDone);
    EXPECT_FALSE(popup.hasNextMap());
    EXPECT_FALSE(Shown(PopupName::PopupWin, "Panel/BtnNextMap"));
    EXPECT_FLOAT_EQ(Ring().fillAmount, 1);
    EXPECT_FALSE(MapPicture().enabled()) << "no map to show";
    // Called directly because the button is hidden; it must change no map, make no record for map
    // 4 and load nothing.
    popup.NextMap();
    EXPECT_EQ(Record().currentMap, kLastMap);
    EXPECT_FALSE(MapRecord(kLastMap + 1));
    EXPECT_FALSE(Loader().IsChangingScene());
    EXPECT_TRUE(Shown(PopupName::PopupWin, "Panel/NextEps")) << "the next episode is still there";
}

TEST_F(WinTest, TheNextMapTakesTheEpisodeThatMapReachedAndNeedsAConnectionPastMapOne) {
    engine::Device::Get().SetNetworkReachable(false);
    OpenWin(2, 3);  // map 3 needs 2 episodes of map 2
    app.RunFor(kRingDone);
    ASSERT_TRUE(NextMapButton().interactable);
    NextMapButton().Click();
    app.RunFrames(1);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(Record().currentMap, 2);

    engine::Device::Get().SetNetworkReachable(true);
    tracking->InternetConnected = true;
    // Gives map 3 progress of its own, so the move must take episode 4 from there and not keep the
    // 3 set for map 2.
    MapRecord(3)->currentLv = 4;
    NextMapButton().Click();
    NextMapButton().Click();
    EXPECT_EQ(Record().currentMap, 3);
    EXPECT_EQ(Record().currentLevel, 4);
    EXPECT_TRUE(Loader().IsChangingScene());
    EXPECT_EQ(Controller().countPopupShow, 0);
}

TEST_F(WinTest, FromMapOneTheNextMapNeedsNoConnectionAndMakesAMissingRecord) {
    engine::Device::Get().SetNetworkReachable(false);
    auto& maps = Record().mapDatas;
    // Without a record for map 2 the press has to create one; the level is then compared with
    // whatever that record holds.
    std::erase_if(maps, [](const game::MapData& m) { return m.mapIndex == 2; });
    OpenWin(1, 3);
    app.RunFor(kRingDone);
    NextMapButton().Click();
    EXPECT_EQ(Record().currentMap, 2);
    ASSERT_TRUE(MapRecord(2));
    EXPECT_EQ(Record().currentLevel, MapRecord(2)->currentLv);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 0);
}

TEST_F(WinTest, NextEpisodeAndNextMapStartOneSceneChangeBetweenThem) {
    OpenWin(1, 3);
    app.RunFor(2.5);  // ring done, buttons in
    Click(PopupName::PopupWin, "Panel/NextEps");
    Click(PopupName::PopupWin, "Panel/NextEps");
    NextMapButton().Click();
    EXPECT_EQ(interstitial->showCalls(), 1);
    EXPECT_EQ(Record().currentMap, 1) << "the next map takes no press once the next episode is chosen";
    app.RunFrames(2);  // no interstitial is ready: the failure goes on
    EXPECT_TRUE(Loader().IsChangingScene());
    EXPECT_EQ(Open(PopupName::PopupWin), 0);
    EXPECT_EQ(Controller().countPopupShow, 0);
    EXPECT_FALSE(app.log().Contains(engine::LogLevel::Warning, "ignored"));
}

TEST_F(WinTest, TheInterstitialsLateEndDoesNothingToAPopupThatIsGone) {
    OpenWin(1, 2);
    app.RunFor(2.5);
    Click(PopupName::PopupWin, "Panel/NextEps");
    Part<PopupWin>(PopupName::PopupWin, ".")->Hide();  // gone before the interstitial ends
    // One frame more than the failing interstitial is given in the test above, so its end has come
    // by the check.
    app.RunFrames(3);
    EXPECT_FALSE(Loader().IsChangingScene());
}

TEST_F(WinTest, TheWinIsSavedWhenThePopupStarts) {
    OpenWin(1, 2);
    Record().coin = 777;  // after the save: a reload must not see it
    game::DataManager::instance->LoadGame();
    EXPECT_EQ(Record().currentLevel, 2);
    EXPECT_NE(Record().coin, 777);
}

}  // namespace
