/*
 * Presses the shop panel's own buttons and checks the coins, boosters and popups that follow. A
 * purchase lowers the coins at the press, while the goods come later through the claim popup, so
 * the tests check once right after the press and again after kGrantSeconds. The free gift depends
 * on the date of the test's clock, and the video row on the network state the test sets. Popups
 * opened inside a loop are hidden again before the next round, because the checks count open ones.
 */
#include "rewards/Shop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/ui/Text.h"
#include "rewards/ShopPopup.h"
#include "rewards/ShopTest.h"

namespace {

using engine::DateTime;
using game::PopupName;

class ShopPanelTest : public shop_tests::ShopTest {
protected:
    // The level's shop popup, scaled in with its rows.
    game::Shop& OpenShop() {
        // The 1.2 s outlasts the staggered slide-in of the rows, so a button is at its final place
        // when a test presses it.
        Controller().ShowPopup(PopupName::PopupShop, false, 0);
        app.RunFor(1.2);
        return *Part<game::Shop>(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel");
    }
    std::string Countdown() {
        auto* t =
            Part<engine::Text>(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel/RowGift/TimeCount/Time");
        // The question mark tells a missing text object from one whose text is empty.
        return t ? t->text : "?";
    }
    bool GiftShown() { return Shown(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel/RowGift/BtnGift"); }
    bool CountdownShown() {
        return Shown(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel/RowGift/TimeCount");
    }
    bool Press(const std::string& button) {
        return app.Click("PopupShop/Panel/Scroll/Content/ShopPanel/" + button);
    }
};

TEST_F(ShopPanelTest, BuyingPaysThePriceAndGrantsOneBoosterWhenTheBurstArrives) {
    struct Case {
        const char* button;
        int coins, coinsAfter;
        // A pointer to member lets one loop body check either booster through Record().*c.count.
        int game::GameData::*count;
    };
    // The first case holds exactly the price, so 100 coins must be enough and leave 0. The second
    // leaves change: 300 - 250 = 50.
    const Case cases[] = {
        {"RowHint/BtnHint", 100, 0, &game::GameData::hintNum},
        {"RowMagnet/BtnMagnet", 300, 50, &game::GameData::magNum},
    };
    for (const Case& c : cases) {
        OpenShop();
        Record().coin = c.coins;
        int before = Record().*c.count;
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Record().coin, c.coinsAfter) << c.button;
        EXPECT_EQ(Open(PopupName::PopupClaim), 1) << c.button;
        EXPECT_EQ(Record().*c.count, before) << "not before the burst arrives";
        app.RunFor(kGrantSeconds);
        EXPECT_EQ(Record().*c.count, before + 1) << c.button;
        EXPECT_EQ(Open(PopupName::PopupClaim), 0);
        // The shop is closed so that the next round opens it afresh; the second after it covers
        // the hide.
        Part<game::ShopPopup>(PopupName::PopupShop, ".")->Hide();
        app.RunFor(1);
    }
}

TEST_F(ShopPanelTest, TooFewCoinsOpenTheOutOfCoinsPopupAndSpendNothing) {
    OpenShop();
    for (const char* button : {"RowHint/BtnHint", "RowMagnet/BtnMagnet"}) {
        // Index 3 is the first letter after "Row": 'H' for the hint, 'M' for the magnet. Each
        // amount is one coin short of its price, 99 against 100 and 249 against 250.
        Record().coin = button[3] == 'H' ? 99 : 249;
        int coins = Record().coin, hints = Record().hintNum, magnets = Record().magNum;
        ASSERT_TRUE(Press(button));
        EXPECT_EQ(Open(PopupName::PopupOutOfCoin), 1) << button;
        EXPECT_EQ(Open(PopupName::PopupClaim), 0) << button;
        // Waits as long as a real grant would take, so a reward paid late would show up in the
        // counts below.
        app.RunFor(kGrantSeconds);
        EXPECT_EQ(Record().coin, coins);
        EXPECT_EQ(Record().hintNum, hints);
        EXPECT_EQ(Record().magNum, magnets);
        Part<game::Popup>(PopupName::PopupOutOfCoin, ".")->Hide();
        app.RunFor(1);
    }
    // One such line is expected over both presses. The text has to match the logged wording
    // exactly.
    EXPECT_EQ(Lines(engine::LogLevel::Info, "Not enough coins to buy Magnum."), 1);
}

TEST_F(ShopPanelTest, TheFreeGiftIsTakenOnceADayAndCountsDownToMidnight) {
    // Ten seconds before midnight, which lets the test see the countdown reach its end.
    SetNow({2024, 3, 7, 23, 59, 50});
    OpenShop();
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(CountdownShown());
    int coins = Record().coin, hints = Record().hintNum, magnets = Record().magNum,
        compasses = Record().compassNum;
    ASSERT_TRUE(Press("RowGift/BtnGift"));
    // The record keeps the moment of the press as month/day/year text.
    EXPECT_EQ(Record().lastReceiveDailyGiftTime, "03/07/2024 23:59:50");
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(CountdownShown());
    app.RunFrames(2);
    EXPECT_EQ(Countdown(), "00:00:10");
    app.RunFor(kGrantSeconds);  // the gift arrives: 50 coins or one booster
    // The kind of gift is not fixed, so the gains of the four counters are added up: 50 means
    // coins, 1 means a single booster.
    int got = (Record().coin - coins) + (Record().hintNum - hints) + (Record().magNum - magnets) +
              (Record().compassNum - compasses);
    EXPECT_TRUE(got == 50 || got == 1) << got;
    EXPECT_EQ(Countdown(), "00:00:02");
    // Twelve seconds after the press, two past the end of the countdown.
    app.RunFor(4);
    EXPECT_EQ(Countdown(), "00:00:00") << "stops at zero, never negative";

    // Past midnight the panel shows the gift again at its next enabling.
    SetNow({2024, 3, 8, 0, 0, 1});
    engine::GameObject& panel =
        Part<game::Shop>(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel")->gameObject();
    // Switching the panel off and on makes it look at the date again; the clock alone does not
    // bring the gift back here.
    panel.SetActive(false);
    panel.SetActive(true);
    app.RunFor(0.5);
    EXPECT_TRUE(GiftShown());
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(Press("RowGift/BtnGift"));
}

TEST_F(ShopPanelTest, TheVideoPaysItsCoinsOnlineAndOfflineOpensTheNoInternetPopup) {
    OpenShop();
    GoOffline();
    ASSERT_TRUE(Press("RowCoins/BtnVideo"));
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(VideoShows(), 0);
    Part<game::Popup>(PopupName::PopupNoInternet, ".")->Hide();
    app.RunFor(1);

    engine::Device::Get().SetNetworkReachable(true);
    int coins = Record().coin;
    ASSERT_TRUE(Press("RowCoins/BtnVideo"));
    // The claim popup must be open when the video has closed, and the coins follow only with its
    // burst, hence the second wait.
    app.RunFor(kVideoSeconds);
    EXPECT_EQ(VideoShows(), 1);
    EXPECT_EQ(Open(PopupName::PopupClaim), 1);
    app.RunFor(kGrantSeconds);
    EXPECT_EQ(Record().coin, coins + 40);
}

TEST_F(ShopPanelTest, RowsSlideInOneAfterAnotherAndPricesShow) {
    Controller().ShowPopup(PopupName::PopupShop, false, 0);
    app.RunFor(0.3);
    game::Shop& shop = *Part<game::Shop>(PopupName::PopupShop, "Panel/Scroll/Content/ShopPanel");
    ASSERT_EQ(shop.content.size(), 4u);
    // At 0.3 s the first row has left its start at x = -1000 while the fourth still stands there.
    // At 1.3 s every row must rest at 0.
    EXPECT_GT(shop.content[0]->anchoredPosition().x, -1000);
    EXPECT_EQ(shop.content[3]->anchoredPosition().x, -1000) << "the last row starts 0.6 s later";
    app.RunFor(1);
    for (const auto& row : shop.content) EXPECT_FLOAT_EQ(row->anchoredPosition().x, 0);
    // The shown prices agree with those charged in the buying test, and x40 with what the video
    // pays.
    EXPECT_EQ(shop.hintPriceText->text, "100");
    EXPECT_EQ(shop.magnetPriceText->text, "250");
    EXPECT_EQ(shop.coinAmount->text, "x40");
}

}  // namespace
