/*
 * Drives the chest ladder popup through its real buttons and checks what it shows against the
 * player's record. Showing the popup compares the record's dayChest stamp with the device date:
 * another date sets currentIndexChest back to 0, the same date keeps it. A press on the free
 * button plays a video, and the grant after it pays the chest at the record's index and moves that
 * index up by one, to 15 at most. The tests share the fixture's record, clock and ad network, so a
 * test sets stamp, index and clock before Show, then runs simulated time for videos and grants.
 */
#include "daily/PopupChest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daily/ChestUtility.h"
#include "daily/MidnightCountdown.h"
#include "daily/wheel/WheelTest.h"
#include "services/RemoteConfig.h"

namespace {

using engine::DateTime;
using game::PopupChest;
using wheel_tests::PopupName;

// Its helpers press and read parts of the open popup, so a test calls Show before using them.
class ChestTest : public wheel_tests::DailyPopupTest {
protected:
    PopupChest& Ladder() { return *PopupChest::instance; }
    void OpenNext() { Click(PopupName::PopupChest, "Panel/BtnFree"); }
    bool FreeShown() { return Shown(PopupName::PopupChest, "Panel/BtnFree"); }
    // Which chests show their opened mark, in ladder order.
    std::vector<bool> Marks() {
        // The chest objects are numbered from 1 while the vector counts from 0, so marks[3]
        // belongs to Chest4. The child named Lock is what shows on an opened chest.
        std::vector<bool> marks;
        for (int i = 1; i <= 15; ++i)
            marks.push_back(Shown(PopupName::PopupChest, "Panel/Grid/Chest" + std::to_string(i) + "/Lock"));
        return marks;
    }
    // Expected value for Marks(): the ladder opens in order, so the opened chests form a run from
    // the start. n must lie in 0 to 15, the size of the vector.
    static std::vector<bool> FirstOpened(int n) {
        std::vector<bool> marks(15, false);
        for (int i = 0; i < n; ++i) marks[size_t(i)] = true;
        return marks;
    }
    void CloseLadder() {
        Click(PopupName::PopupChest, "Panel/BtnClose");
        // Lets the hide finish, so that the next Show opens the popup afresh and reads the date
        // again.
        app.RunFor(kClose);
    }
    void WatchAndGrant() {
        OpenNext();
        // Covers the video and then the grant; the record and the marks are ready to compare when
        // this returns.
        app.RunFor(kVideoSeconds + kGrantSeconds);
    }
};

TEST_F(ChestTest, ANewRecordStartsAChestDayWithEveryChestClosed) {
    // A non-zero index makes the reset visible: without a new chest day it would still read 4
    // below.
    Record().currentIndexChest = 4;  // the creation-time default stamp counts as another day
    Show(PopupName::PopupChest);
    EXPECT_EQ(Record().dayChest, "03/07/2024");
    EXPECT_EQ(Record().currentIndexChest, 0);
    EXPECT_EQ(Marks(), FirstOpened(0));
    EXPECT_TRUE(FreeShown());
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/Grid/Chest1/Number"), "1");
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/Grid/Chest15/Number"), "15");
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/Grid/Chest1/Amount"), "X20");
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/Grid/Chest7/Amount"), "") << "an amount of 0 shows none";
    // The countdown aims at 23:59:59, not 24:00:00: from 18:05:09 that leaves 05:54:50.
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/TxtTime"), "Available in: 05:54:50");
    EXPECT_EQ(Ladder().Limit(), 15);
}

TEST_F(ChestTest, ThreeChestsThenTheSameDayAgainAndTheFourthPaysItsOwnList) {
    Show(PopupName::PopupChest);
    int coins = Record().coin;
    for (int n = 0; n < 3; ++n) WatchAndGrant();
    EXPECT_EQ(VideoShows(), 3);
    EXPECT_EQ(Record().coin, coins + 20 + 30) << "chests 1 and 3 pay coins, chest 2 a light bulb";
    CloseLadder();

    // Still 7 March, so the reopened ladder must keep its three opened chests.
    SetNow({2024, 3, 7, 23, 0, 0});
    Show(PopupName::PopupChest);
    EXPECT_EQ(Marks(), FirstOpened(3));
    EXPECT_TRUE(FreeShown());
    // The list is counted from 0, so index 3 is the fourth chest. Its gift is read from the
    // content, which keeps the expected magnet count right if the number there changes.
    const game::GiftList fourth = Ladder().elementGiftChests[3]->giftChest;
    ASSERT_EQ(fourth.size(), 1u);
    ASSERT_EQ(fourth[0].type, game::TypesGit::Magnet);
    int magnets = Record().magNum;
    OpenNext();
    app.RunFor(kGrantSeconds);
    EXPECT_EQ(Record().magNum, magnets + fourth[0].numberOff);
    EXPECT_EQ(Record().currentIndexChest, 4);
    EXPECT_EQ(Marks(), FirstOpened(4));
}

TEST_F(ChestTest, AnOpenedChestPostponesTheForcedInterstitialByTwentySeconds) {
    Show(PopupName::PopupChest);
    OpenNext();
    app.RunFor(kVideoSeconds);
    // The video restarts the countdown from the remote value and it only falls from there (once a
    // second per running tick): above that value only with the twenty seconds added.
    const float remote = game::RemoteConfig::forceAdsCountdown;
    EXPECT_GT(Ads().forceAdsCountdown, remote);
    EXPECT_LE(Ads().forceAdsCountdown, remote + 20);
}

TEST_F(ChestTest, TheFifteenthChestHidesTheButtonForTheRestOfTheDay) {
    // Today's stamp must go with the index, or Show would start a new day and drop the 14 back to
    // 0.
    Record().dayChest = "03/07/2024";
    Record().currentIndexChest = 14;
    Show(PopupName::PopupChest);
    EXPECT_TRUE(FreeShown());
    WatchAndGrant();
    EXPECT_FALSE(FreeShown());
    EXPECT_EQ(Marks(), FirstOpened(15));
    // The hidden button can't be pressed, so the handler is called directly to prove that it
    // refuses by itself at index 15.
    Ladder().FreeOnClick();
    app.RunFor(1);
    EXPECT_EQ(VideoShows(), 1) << "nothing left to open";
    EXPECT_EQ(Record().currentIndexChest, 15);
}

TEST_F(ChestTest, AnotherDateRestartsTheLadder) {
    struct Case {
        const char* stamp;
        DateTime now;
        bool restarts;
        const char* why;
    };
    // Stamps are month/day/year text and the whole date counts. Comparing day numbers alone would
    // take 7 April for 7 March. An earlier date restarts the ladder just as a later one does.
    const Case cases[] = {
        {"03/07/2024", {2024, 3, 7, 23, 59, 59}, false, "the same day"},
        {"03/07/2024", {2024, 3, 8, 0, 0, 1}, true, "the next day"},
        {"03/07/2024", {2024, 4, 7, 12}, true, "the same day number next month"},
        {"02/29/2024", {2024, 3, 29, 12}, true, "29 February, then 29 March"},
        {"12/31/2023", {2024, 1, 1, 9}, true, "over a year end"},
        {"03/08/2024", {2024, 3, 7, 12}, true, "the clock set back to another date"},
        {"7", {2024, 3, 7, 12}, true, "an older day-number stamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Record().dayChest = c.stamp;
        // A full ladder tells the outcomes apart: a restart gives index 0 and a visible button, a
        // kept day gives 15 and none.
        Record().currentIndexChest = 15;
        SetNow(c.now);
        Show(PopupName::PopupChest);
        EXPECT_EQ(Record().currentIndexChest, c.restarts ? 0 : 15);
        EXPECT_EQ(FreeShown(), c.restarts);
        EXPECT_EQ(Marks(), FirstOpened(c.restarts ? 0 : 15));
        // The popup is closed in each round because the date check under test happens on showing.
        CloseLadder();
    }
}

TEST_F(ChestTest, OfflineOrAFailedVideoSpendsNothing) {
    Show(PopupName::PopupChest);
    GoOffline();
    OpenNext();
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(VideoShows(), 0);
    engine::Device::Get().SetNetworkReachable(true);

    for (engine::AdOutcome outcome : {engine::AdOutcome::DisplayFailure, engine::AdOutcome::NoneReady}) {
        // Sets how the fake network answers the next video request: first an ad that fails to
        // open, then no ad at all.
        Ads().network().Script(outcome);
        OpenNext();
        app.RunFor(1);
    }
    // One line for each scripted failure; the offline press stopped before asking for a video and
    // adds none.
    EXPECT_EQ(Lines(engine::LogLevel::Info, "Fail to show full ad"), 2);
    EXPECT_EQ(Record().currentIndexChest, 0);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
    WatchAndGrant();
    EXPECT_EQ(Record().currentIndexChest, 1) << "the button works after the failures";
}

TEST_F(ChestTest, ADoubleTapOpensOneChestAndTheGrantReadsTheRecordsIndex) {
    Show(PopupName::PopupChest);
    int coins = Record().coin;
    OpenNext();
    // No frame runs between the two presses, so the second arrives while the first is still
    // pending and must start no second video.
    OpenNext();
    app.RunFor(kVideoSeconds + kGrantSeconds);
    EXPECT_EQ(VideoShows(), 1);
    EXPECT_EQ(Record().currentIndexChest, 1);
    EXPECT_EQ(Record().coin, coins + 20);

    // The ladder moved on elsewhere while the video played: the grant pays the record's next chest.
    OpenNext();
    // The press came at index 1, but the grant looks at the record when it pays: index 2 is the
    // third chest, worth 30 coins, and the index then becomes 3.
    Record().currentIndexChest = 2;
    int compasses = Record().compassNum;
    coins = Record().coin;
    app.RunFor(kVideoSeconds + kGrantSeconds);
    EXPECT_EQ(Record().currentIndexChest, 3);
    EXPECT_EQ(Record().coin, coins + 30) << "the third chest's coins";
    EXPECT_EQ(Record().compassNum, compasses);
    EXPECT_EQ(Marks(), FirstOpened(3));
}

TEST_F(ChestTest, TheCountdownStopsAtMidnightAndTheLadderStartsAgain) {
    Record().dayChest = "03/07/2024";
    Record().currentIndexChest = 15;
    // One second before the countdown's end at 23:59:59, so the text reads 00:00:01.
    SetNow({2024, 3, 7, 23, 59, 58});
    Show(PopupName::PopupChest);
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/TxtTime"), "Available in: 00:00:01");
    EXPECT_FALSE(FreeShown());
    SetNow({2024, 3, 8, 0, 0, 0});
    // A little over a second, so that one tick of the countdown surely falls inside the wait.
    app.RunFor(1.05);
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/TxtTime"), "Available in: 00:00:00");
    EXPECT_FALSE(FreeShown()) << "midnight comes a second after 00:00:00 shows";
    app.RunFor(1);
    EXPECT_TRUE(FreeShown()) << "midnight opened a new ladder";
    EXPECT_EQ(Record().currentIndexChest, 0);
    EXPECT_EQ(Record().dayChest, "03/08/2024");
    EXPECT_EQ(TextOf(PopupName::PopupChest, "Panel/TxtTime"), "Available in: 23:59:59");
    // Starting the new day must not leave a second countdown on the text, where two would both
    // write to it.
    EXPECT_EQ(Ladder().txtTime->gameObject().GetComponents<game::MidnightCountdown>().size(), 1u);
}

}  // namespace
