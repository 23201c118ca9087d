/*
 * Lets AutoPlayer work through the level end by itself and judges it by the lines it logs and by
 * the player's record. Each test adds the player, sets map and episode, opens the first popup and
 * runs the app until a scene change begins. The record then shows which way it went: the map goes
 * up for a next map and stays for a next episode.
 */
#include <gtest/gtest.h>

#include "core/LoadSceneManager.h"
#include "core/Popup.h"
#include "level/AutoPlayer.h"
#include "level_screen/LevelEndTest.h"

namespace {

using engine::GameObject;
using game::PopupName;
using level_end_tests::LevelEndTest;

class AutoPlayerLevelEndTest : public LevelEndTest {
protected:
    // Runs until the scene change starts, at most the given seconds.
    bool RunUntilLeaving(double seconds) {
        // Time moves in steps of 0.1 s with a check after each, so the run stops soon after the
        // change begins and the log is read at that point. Running out of time returns false.
        for (double t = 0; t < seconds; t += 0.1) {
            app.RunFor(0.1);
            if (game::LoadSceneManager::Instance()->IsChangingScene()) return true;
        }
        return false;
    }
};

TEST_F(AutoPlayerLevelEndTest, SpendsItsKeysOnBoxesThenTakesEveryCloseAndTheNextEpisode) {
    GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    SetKeys(2);
    Record().currentMap = 1;
    Record().currentLevel = 2;
    Controller().ShowPopup(PopupName::PopupGiftWin, false, 0);
    ASSERT_TRUE(RunUntilLeaving(30));
    EXPECT_EQ(Record().key, 0);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: open a gift box"), 2);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: multiplier close"), 1);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: next episode"), 1);
    EXPECT_EQ(Record().currentMap, 1);
}

TEST_F(AutoPlayerLevelEndTest, PastTheMapsLastEpisodeItTakesTheNextMap) {
    GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    engine::Device::Get().SetNetworkReachable(false);  // map 1 needs no connection
    Record().currentMap = 1;
    Record().currentLevel = 99;
    Controller().ShowPopup(PopupName::PopupWin, false, 0);
    ASSERT_TRUE(RunUntilLeaving(10));
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: next map"), 1);
    EXPECT_EQ(Record().currentMap, 2);
}

TEST_F(AutoPlayerLevelEndTest, ANextMapRefusedForWantOfAConnectionIsTriedOnceThenTheNextEpisode) {
    GameObject::Create("AutoPlayer")->AddComponent<game::AutoPlayer>();
    engine::Device::Get().SetNetworkReachable(false);  // past map 1 the next map needs one
    Record().currentMap = 2;
    Record().currentLevel = 99;
    Controller().ShowPopup(PopupName::PopupWin, false, 0);
    // The wait ends as soon as the refusal shows, or after 10 s, in which case the assertion below
    // reports it.
    for (double t = 0; t < 10 && !Popup(PopupName::PopupNoInternet); t += 0.1) app.RunFor(0.1);
    engine::Ref<GameObject> refusal = Popup(PopupName::PopupNoInternet);
    ASSERT_TRUE(refusal) << "the next map was not tried";
    refusal->GetComponent<game::Popup>()->Hide();  // as the player closes it
    ASSERT_TRUE(RunUntilLeaving(20));
    // The count of 1 covers the time after the refusal too, so a second try would fail here.
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: next map"), 1);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "autoplay: next episode"), 1);
    EXPECT_EQ(Record().currentMap, 2);
}

}  // namespace
