/*
 * Opens each small popup through the controller, presses its buttons by path and checks what is
 * left open, what was paid and how the controller's popup count moved. Show() has to come before a
 * press, as it gives the popup time to scale in. Several tests outlive the popup on purpose: a
 * second tap during the hide, a progress report or a video reward after it has gone. The network
 * state and the scripted ad outcome decide which branch a press takes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/sdk/AdNetwork.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "level/SpawnManager.h"
#include "level_screen/ItemBarController.h"
#include "rewards/PopupDownloadContent.h"
#include "rewards/PopupExitGame.h"
#include "rewards/PopupNotif.h"
#include "rewards/PopupOutOfCoin.h"
#include "rewards/PopupRate.h"
#include "rewards/ShopTest.h"

namespace {

using game::PopupName;

class SmallPopupsTest : public shop_tests::ShopTest {
protected:
    // Opens the popup and lets it scale in.
    void Show(PopupName name) {
        Controller().ShowPopup(name, false, 0);
        app.RunFor(0.6);
    }
    bool Press(PopupName name, const std::string& button) {
        // The popup's name text doubles as the root of the click path, so a popup object must
        // carry the same name as its enum value.
        return app.Click(game::PopupNameText(name) + "/Panel/" + button);
    }
};

TEST_F(SmallPopupsTest, EachClosingButtonClosesItsPopupOnceAndDropsTheCountOnce) {
    struct Case {
        PopupName popup;
        const char* button;
    };
    const Case cases[] = {
        {PopupName::PopupNoInternet, "BtnOk"},         {PopupName::PopupOutOfCoin, "BtnClose"},
        {PopupName::PopupExitGame, "BtnStay"},         {PopupName::PopupRate, "BtnExit"},
        {PopupName::PopupNotification, "BtnContinue"},
    };
    for (const Case& c : cases) {
        Show(c.popup);
        // Asserting 1 here gives the later 0 its meaning: a hide that ran twice would take the
        // count to -1.
        ASSERT_EQ(Controller().countPopupShow, 1) << game::PopupNameText(c.popup);
        ASSERT_TRUE(Press(c.popup, c.button)) << game::PopupNameText(c.popup);
        // The second tap comes right after the first press, while the popup is still closing.
        app.Tap(Part<engine::Button>(c.popup, std::string("Panel/") + c.button)->gameObject());  // again
        app.RunFor(1.2);
        EXPECT_EQ(Open(c.popup), 0) << game::PopupNameText(c.popup);
        EXPECT_EQ(Controller().countPopupShow, 0) << game::PopupNameText(c.popup);
    }
    EXPECT_FALSE(app.runtime().quitting()) << "staying does not quit";
}

TEST_F(SmallPopupsTest, TheExitButtonQuitsTheApp) {
    Show(PopupName::PopupExitGame);
    ASSERT_TRUE(Press(PopupName::PopupExitGame, "BtnExit"));
    // The quitting flag is read a frame after the press, not inside it.
    app.RunFrames(1);
    EXPECT_TRUE(app.runtime().quitting());
}

TEST_F(SmallPopupsTest, TheReminderCountsTheObjectsLeftAndAlwaysCloses) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    // The message is worked out from these two components: 12 in total less 9 found leaves 3. They
    // are in place before the popup opens.
    level->AddComponent<game::ItemBarController>()->totalItem = 12;
    level->AddComponent<game::SpawnManager>()->currentLvItemFoundList.totalItemFound = 9;
    Show(PopupName::PopupNotification);
    EXPECT_EQ(Part<engine::Text>(PopupName::PopupNotification, "Panel/Message")->text,
              "Only 3 objects left to find!");

    // Online with no interstitial held: one show asked, and the hide on its answer.
    int shows = interstitial->showCalls();
    ASSERT_TRUE(Press(PopupName::PopupNotification, "BtnContinue"));
    EXPECT_EQ(interstitial->showCalls(), shows + 1);
    app.RunFor(1.2);
    EXPECT_EQ(Open(PopupName::PopupNotification), 0);
    EXPECT_EQ(Controller().countPopupShow, 0) << "lowered once";

    // Offline: no interstitial and no no-internet popup; it closes at once.
    GoOffline();
    Show(PopupName::PopupNotification);
    shows = interstitial->showCalls();
    ASSERT_TRUE(Press(PopupName::PopupNotification, "BtnContinue"));
    app.RunFor(1.2);
    // The offline press must leave the counter where it was, yet the popup still has to close.
    EXPECT_EQ(interstitial->showCalls(), shows);
    EXPECT_EQ(Open(PopupName::PopupNotification), 0);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 0);
    EXPECT_EQ(Controller().countPopupShow, 0);
}

TEST_F(SmallPopupsTest, DownloadProgressShowsWholePercentsAndALateReportIsIgnored) {
    Show(PopupName::PopupDownloadContent);
    // This handle turns false once the popup is destroyed, which the test relies on after the
    // hide.
    auto popup = game::PopupDownloadContent::instance;
    ASSERT_TRUE(popup);
    // The callback is kept past the popup's life, as a running download would keep it.
    std::function<void(float)> report = popup->GetProgressCallback();
    struct Case {
        float progress;
        const char* text;
    };
    // The text is rounded to the nearest percent: 45.6 gives 46% and 99.4 gives 99%, so 100% is
    // not shown early. The slider takes the unrounded fraction.
    for (Case c : {Case{0, "0%"}, Case{0.456f, "46%"}, Case{0.994f, "99%"}, Case{1, "100%"}}) {
        report(c.progress);
        EXPECT_EQ(popup->downloadPercentText->text, c.text);
        EXPECT_FLOAT_EQ(popup->downloadProgressionSlider->value(), c.progress);
    }
    popup->Hide();
    app.RunFor(1.2);
    EXPECT_FALSE(popup);
    report(0.5f);  // after the popup has gone: nothing to touch
    EXPECT_EQ(Open(PopupName::PopupDownloadContent), 0);
}

TEST_F(SmallPopupsTest, OutOfCoinsVideoPaysFortyOnceEvenWhenThePopupHasGone) {
    // The first round leaves the popup open through the video; the second closes it while the
    // video runs. Both must pay the same 40.
    for (bool closedDuringVideo : {false, true}) {
        Show(PopupName::PopupOutOfCoin);
        int coins = Record().coin;
        ASSERT_TRUE(Press(PopupName::PopupOutOfCoin, "BtnBuy"));
        if (closedDuringVideo) {
            // Hidden and gone a second into the video, so the reward arrives with no popup left to
            // handle it.
            game::PopupOutOfCoin::instance->Hide();
            app.RunFor(1);
            EXPECT_FALSE(game::PopupOutOfCoin::instance);
        }
        app.RunFor(kVideoSeconds);
        EXPECT_EQ(Open(PopupName::PopupClaim), 1) << closedDuringVideo;
        app.RunFor(kGrantSeconds);
        EXPECT_EQ(Record().coin, coins + 40) << closedDuringVideo;
        EXPECT_EQ(Open(PopupName::PopupOutOfCoin), 0) << "closes while the reward plays";
        // Both the out-of-coins and the claim popup have closed by now, and each has lowered the
        // count.
        EXPECT_EQ(Controller().countPopupShow, 0);
    }
}

TEST_F(SmallPopupsTest, OutOfCoinsWithoutAVideoOrOfflineGrantsNothingAndStaysOpen) {
    Show(PopupName::PopupOutOfCoin);
    int coins = Record().coin;
    // The device is online at first, so this press gets as far as the ad network and fails there.
    // The second press fails earlier, on reachability, and opens the no-internet popup instead.
    Ads().network().Script(engine::AdOutcome::NoneReady);
    ASSERT_TRUE(Press(PopupName::PopupOutOfCoin, "BtnBuy"));
    app.RunFor(1);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "fail to show full ad"), 1);
    GoOffline();
    ASSERT_TRUE(Press(PopupName::PopupOutOfCoin, "BtnBuy"));
    app.RunFor(1);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(Open(PopupName::PopupOutOfCoin), 1);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
    EXPECT_EQ(Record().coin, coins);
}

TEST_F(SmallPopupsTest, RateOpensTheStorePageFromTheSettingsAndStaysOpen) {
    // Held by reference, so pages opened later appear in the same list.
    auto& opened = engine::Device::Get().openedURLs();
    Show(PopupName::PopupRate);
    ASSERT_TRUE(Press(PopupName::PopupRate, "BtnRate"));
    // Asserted before back() is called, which needs a list that is not empty.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(), "market://details?id=com.example.hiddenobjects");
    EXPECT_EQ(Open(PopupName::PopupRate), 1);

    // The data folder's setting wins; an address of a scheme the device refuses is not opened.
    std::ofstream(std::filesystem::path(app.dataDir()) / "store.json")
        << R"({"storePagePrefix": "file:///etc/", "packageId": "passwd"})";
    app.RunFor(0.5);
    ASSERT_TRUE(Press(PopupName::PopupRate, "BtnRate"));
    // The press landed, yet the list still holds just the first address.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Open(PopupName::PopupRate), 1);
}

}  // namespace
