/*
 * Tests the popup that pays 5 coins for skipping and 65 for watching a video. The skip's coins are
 * added when they land on the level screen's counter, so that screen has to exist first, while the
 * video's come through the claim popup, which then closes this one. Both buttons share one lock: a
 * press on either blocks the other, and a failed video releases both.
 */
#include "rewards/PopupCoinStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level_screen/UIGame.h"
#include "rewards/RewardTest.h"

namespace {

using engine::GameObject;
using game::PopupCoinStack;
using game::PopupName;
using reward_tests::kFlight;
using reward_tests::kFlyIn;

constexpr double kVideo = 6.5;  // the stand-in's countdown, the reward and its close

class CoinStackTest : public reward_tests::RewardTest {
protected:
    // The counter and its image are in place before the popup opens, so a skip has a target to fly
    // its coins to.
    CoinStackTest() {
        // A bare level screen: only its coin counter, where the skip's coins fly.
        GameObject* screen = GameObject::Create("LevelScreen");
        GameObject* counter = GameObject::Create("Coin");
        counter->transform().SetParent(&screen->transform());
        counter->transform().SetPosition(engine::Vec3{-3, 6, 0});
        auto* ui = screen->AddComponent<game::UIGame>();
        ui->coinImage = engine::Ref<engine::Image>(counter->AddComponent<engine::Image>());
        app.RunFrames(1);
        Controller().ShowPopup(PopupName::PopupCoinStack, false, 0);
        app.RunFrames(1);
    }
    // Looks the button up at each call and dereferences it, so use it only while the popup exists.
    engine::Button& Watch() { return *Part<engine::Button>(PopupName::PopupCoinStack, "Panel/BtnWatch"); }
    engine::Button& Skip() { return *Part<engine::Button>(PopupName::PopupCoinStack, "Panel/BtnSkip"); }
    int Coins() { return Record().coin; }
};

// The clicks after the first do nothing: three presses in a row still give 5 coins and no video.
TEST_F(CoinStackTest, SkipPaysFiveOnceWhenTheCoinsReachTheCounterAfterThePopupStartedClosing) {
    int coins = Coins();
    Skip().Click();
    Skip().Click();
    Watch().Click();
    EXPECT_FALSE(Watch().interactable);
    EXPECT_FALSE(Skip().interactable);
    EXPECT_TRUE(Part<PopupCoinStack>(PopupName::PopupCoinStack, ".")->hiding());
    EXPECT_EQ(Coins(), coins) << "not before the coins land";
    app.RunFor(1.0);
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(Open(PopupName::PopupCoinStack), 0);
    EXPECT_EQ(VideoShows(), 0);
}

TEST_F(CoinStackTest, AWatchedVideoPays65ThroughTheClaimPopupAndClosesTheStack) {
    int coins = Coins();
    Watch().Click();
    Watch().Click();  // a double tap asks for one video
    EXPECT_FALSE(Skip().interactable);
    // The request logs one "Show" error line, so a count of 1 proves that the second tap did not
    // ask again.
    EXPECT_EQ(ErrorLines("Show"), 1);
    app.RunFor(kVideo);
    EXPECT_EQ(VideoShows(), 1);
    EXPECT_EQ(Open(PopupName::PopupClaim), 1);
    EXPECT_FALSE(Shown(PopupName::PopupCoinStack, "Panel/BtnWatch"));
    app.RunFor(kFlyIn + kFlight);
    EXPECT_EQ(Coins(), coins + 65);
    app.RunFor(2.0);
    EXPECT_EQ(Open(PopupName::PopupCoinStack), 0) << "closed by the claim popup's completion";
    EXPECT_EQ(Coins(), coins + 65);
}

TEST_F(CoinStackTest, AFailedOrMissingVideoLeavesBothButtonsWorking) {
    // Both failures run on the same open popup, so the second pass also proves that the first gave
    // the buttons back.
    for (engine::AdOutcome outcome : {engine::AdOutcome::DisplayFailure, engine::AdOutcome::NoneReady}) {
        SCOPED_TRACE(int(outcome));
        int coins = Coins();
        Ads().network().Script(outcome);
        Watch().Click();
        app.RunFor(1.0);
        EXPECT_TRUE(Watch().interactable);
        EXPECT_TRUE(Skip().interactable);
        EXPECT_EQ(Coins(), coins);
    }
    // One line from each of the two outcomes.
    EXPECT_EQ(Lines(engine::LogLevel::Info, "Fail to show RewardedVideo"), 2);
    int coins = Coins();
    Skip().Click();
    app.RunFor(1.0);
    EXPECT_EQ(Coins(), coins + 5) << "the way out works after the failures";
}

// Without a network the press ends at the no-internet popup, and the buttons must not stay locked
// as they do during a video.
TEST_F(CoinStackTest, OfflineWatchOpensNoInternetAndSkipStaysPressable) {
    engine::Device::Get().SetNetworkReachable(false);
    Watch().Click();
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(ErrorLines("No Internet"), 1);
    EXPECT_TRUE(Skip().interactable);
    EXPECT_EQ(VideoShows(), 0);
}

TEST_F(CoinStackTest, AVideoThatEndsAfterTheStackWentStillPaysOnce) {
    int coins = Coins();
    Watch().Click();
    // Destroys the popup outright, without its closing steps, while the video is pending. The 65
    // coins must still arrive, so the payment cannot rely on this object.
    engine::Destroy(&Part<PopupCoinStack>(PopupName::PopupCoinStack, ".")->gameObject());
    app.RunFor(kVideo + kFlyIn + 3);
    EXPECT_EQ(Coins(), coins + 65);
}

}  // namespace
