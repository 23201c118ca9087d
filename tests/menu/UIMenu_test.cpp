/*
 * Runs the home menu in its real scene and checks its buttons, tabs, coin counter, back key and
 * daily mark. The tests first call Arrive, which saves a record, loads the game and waits for the
 * menu scene, so the menu and its pager exist before they are touched. Most checks press a button
 * by its path, let the frames run and then compare the menu, the pager or the record.
 */
#include "menu/UIMenu.h"

#include <gtest/gtest.h>

#include "MenuTest.h"
#include "engine/input/InputSystem.h"

namespace {

using menu_tests::MenuTest;

class HomeMenuTest : public MenuTest {};

TEST_F(HomeMenuTest, ThePlayButtonTakesTheHighestOpenMapButNeverTheComingSoonCard) {
    Arrive();
    struct Case {
        std::vector<bool> locks;  // cards 1, 2, 3, coming soon
        int map;
    };
    // The locks are overwritten for each case. With every card locked the answer is still map 1,
    // with card 2 locked between open ones it is map 3, and an open fourth card doesn't count.
    for (const Case& c : {Case{{true, true, true, true}, 1}, Case{{false, true, true, true}, 1},
                          Case{{false, false, true, true}, 2}, Case{{false, true, false, true}, 3},
                          Case{{false, false, false, false}, 3}}) {
        for (size_t i = 0; i < c.locks.size(); ++i) Menu()->lisMapCellDemo[i]->islock = c.locks[i];
        ASSERT_TRUE(Menu()->GetMapMaxUnlocked());
        EXPECT_EQ(Menu()->GetMapMaxUnlocked()->mapIndex, c.map);
    }
    auto cards = Menu()->lisMapCellDemo;
    // An empty list must give a null card, and a press must then start no scene change. The cards
    // are put back afterwards because the menu lives on until the fixture ends.
    Menu()->lisMapCellDemo.clear();
    EXPECT_FALSE(Menu()->GetMapMaxUnlocked());
    Menu()->PlayMenu();  // nothing to start
    EXPECT_FALSE(game::LoadSceneManager::Instance()->IsChangingScene());
    Menu()->lisMapCellDemo = cards;
}

TEST_F(HomeMenuTest, ThePlayButtonStartsTheHighestOpenMap) {
    Arrive({3, 3, 1});  // maps 1 to 3 open
    ASSERT_TRUE(app.Click("Canvas/BtnPlay"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(ActiveScene(), "ScenePlay");
    EXPECT_EQ(Record().currentMap, 3);
}

TEST_F(HomeMenuTest, EveryTenthSettingsPressAddsTwoThousandLightBulbs) {
    Arrive();
    int bulbs = Record().hintNum;
    for (int press = 1; press <= 20; ++press) {
        ASSERT_TRUE(app.Click("Canvas/TopBar/BtnSetting"));
        // Whole-number division makes the steps: press 9 adds nothing, presses 10 to 19 leave 2000
        // in total and press 20 makes it 4000.
        EXPECT_EQ(Record().hintNum, bulbs + 2000 * (press / 10)) << press;
        app.RunFor(0.6);  // the settings it opened shown, then closed again
        ASSERT_TRUE(app.Click("PopupSettingMenu/Panel/BtnClose")) << press;
        app.RunFor(1);
    }
    // After twenty presses the counter is back at zero, so it restarts with each reward.
    EXPECT_EQ(Menu()->countCheat, 0);
}

TEST_F(HomeMenuTest, TheShopButtonSlidesToTheShopAndSelectsItsTabOnce) {
    Arrive();
    ASSERT_TRUE(app.Click("Canvas/TopBar/Coins/BtnShop"));
    app.RunFor(0.4);
    EXPECT_EQ(Pager()->currentNumber, 0);
    // Every tab has two pictures of which exactly one is shown, so both lists are checked for all
    // tabs.
    for (size_t i = 0; i < Menu()->normalTaskbar.size(); ++i) {
        EXPECT_EQ(Menu()->normalTaskbar[i]->activeSelf(), i != 0) << i;
        EXPECT_EQ(Menu()->selectedTaskbar[i]->activeSelf(), i == 0) << i;
    }
    // A second press on the shop already in view must neither start a slide nor move the pager at
    // all.
    float x = Pager()->rectTransform->anchoredPosition().x;
    ASSERT_TRUE(app.Click("Canvas/TopBar/Coins/BtnShop"));
    EXPECT_FALSE(Pager()->sliding());
    EXPECT_EQ(Pager()->rectTransform->anchoredPosition().x, x);
}

TEST_F(HomeMenuTest, EachTabSlidesToItsScreenAndSelectsItself) {
    Arrive();
    // This order covers slides of four, three, two and one screens, after a first one from the
    // home tab, and each must end within the same 0.4 seconds.
    for (int tab : {4, 0, 3, 1, 2}) {
        const char* names[] = {"Shop", "Album", "Home", "Events", "Daily"};
        ASSERT_TRUE(app.Click(std::string("Canvas/Tab") + names[tab]));
        app.RunFor(0.4);
        EXPECT_EQ(Pager()->currentNumber, tab);
        EXPECT_TRUE(Menu()->selectedTaskbar[size_t(tab)]->activeSelf());
        EXPECT_FALSE(Menu()->normalTaskbar[size_t(tab)]->activeSelf());
    }
}

TEST_F(HomeMenuTest, TheCounterFollowsTheRecordNextFrameAndASaveKeepsIt) {
    Arrive();
    Record().coin = 777;
    app.RunFrames(1);
    EXPECT_EQ(Menu()->coinText->text, "777");
    game::DataManager::instance->SaveGame();
    EXPECT_EQ(Record().coin, 777);
    app.RunFor(0.5);
    EXPECT_EQ(Menu()->coinText->transform().localScale().x, 1);
}

TEST_F(HomeMenuTest, EachBackPressAsksForTheExitPopupAndTheDailyDotFollowsTheWaitingBonus) {
    Arrive();
    for (int i = 0; i < 3; ++i) {
        // Two frames after each injected press keep the three apart, so each one writes its own
        // log line.
        engine::InputSystem::Get().InjectBack();
        app.RunFrames(2);
    }
    EXPECT_EQ(Count("Người dùng ấn nút back (Android)"), 3);
    EXPECT_TRUE(Menu()->redNotif->activeSelf()) << "a new record's first bonus waits";
    // The date is written month first: this is 2 May 2024, half an hour before the fixture's fixed
    // clock.
    Record().lastReceiveDailyBonusTime = "05/02/2024 09:00:00";  // claimed earlier today
    app.RunFrames(1);
    EXPECT_FALSE(Menu()->redNotif->activeSelf());
}

}  // namespace
