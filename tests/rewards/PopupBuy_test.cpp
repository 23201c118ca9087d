/*
 * Opens the booster offer for a given kind and buys from it, once for coins and once for a video.
 * Coins are taken at the tap, while the booster arrives later through the claim popup, so the
 * tests let the app run on before they look at the counts. Opening the offer takes two steps,
 * showing the popup and then Init with the kind. Comparing the full list from Counts also shows
 * that nothing else changed.
 */
#include "rewards/PopupBuy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RewardTest.h"
#include "services/RemoteConfig.h"

namespace {

using game::PopupBuy;
using game::PopupName;
using game::TypesGit;
using reward_tests::kFlight;
using reward_tests::kFlyIn;

constexpr double kVideo = 6.5;  // the stand-in's countdown, the reward and its close

class BuyTest : public reward_tests::RewardTest {
protected:
    BuyTest() {
        engine::Localization::Get().Initialize();  // the start-up scene's loader does it in the game
        app.RunFrames(2);
    }
    // The flag is static and outlives a test, so it is put back here, where it also happens after
    // a failed ASSERT.
    void TearDown() override { game::RemoteConfig::isHideBoosterAds = true; }
    // Init fills in the offer after ShowPopup has set the instance, and the frame lets the popup
    // settle before its parts are read or clicked.
    PopupBuy& OpenBuy(TypesGit kind) {
        Controller().ShowPopup(PopupName::PopupBuy, false, 0);
        EXPECT_TRUE(PopupBuy::instance);
        PopupBuy::instance->Init(kind);
        app.RunFrames(1);
        return *PopupBuy::instance;
    }
    void BuyForCoins() { Click(PopupName::PopupBuy, "Panel/BtnBuy"); }
    void BuyForVideo() { Click(PopupName::PopupBuy, "Panel/AdsRewards/BtnVideo"); }
    // A missing text part comes back as "(none)", so the comparison fails with a readable message
    // instead of a null access.
    std::string Text(const std::string& path) {
        auto* t = Part<engine::Text>(PopupName::PopupBuy, path);
        return t ? t->text : "(none)";
    }
    // Opened, or asked for while its template is missing.
    int OutOfCoinOpenings() {
        // Counts the popup if it opened, or else the error logged for its missing template, so one
        // request gives 1 with or without the template.
        return Open(PopupName::PopupOutOfCoin) +
               ErrorLines("not found 'PopupOutOfCoin': no template at 'PopupUi/PopupOutOfCoin'");
    }
};

struct OfferRow {
    TypesGit kind;
    bool hideBoosterAds;  // the remote value
    const char* title;
    const char* price;
    const char* icon;
    bool videoShown;
};

// The light bulb offers its video whatever the remote value; the magnet and the compass do so only
// while the value is on.
TEST_F(BuyTest, TheOfferFollowsTheKindAndTheRemoteValue) {
    const OfferRow rows[] = {
        {TypesGit::LightBulb, false, "Light Bulb", "100", "PopupBuy/Contend2/LightBulb/0", true},
        {TypesGit::LightBulb, true, "Light Bulb", "100", "PopupBuy/Contend2/LightBulb/0", true},
        {TypesGit::Magnet, false, "Magnet", "120", "PopupBuy/Contend2/Magnet/0", false},
        {TypesGit::Magnet, true, "Magnet", "120", "PopupBuy/Contend2/Magnet/0", true},
        {TypesGit::MagnifyingGlass, false, "Compass", "150", "PopupBuy/Contend2/MagnifyingGlass/0", false},
        {TypesGit::MagnifyingGlass, true, "Compass", "150", "PopupBuy/Contend2/MagnifyingGlass/0", true},
    };
    for (const OfferRow& row : rows) {
        SCOPED_TRACE(std::string(row.title) + (row.hideBoosterAds ? " remote on" : " remote off"));
        game::RemoteConfig::isHideBoosterAds = row.hideBoosterAds;
        PopupBuy& popup = OpenBuy(row.kind);
        EXPECT_EQ(Text("Panel/Ribbon/Title"), row.title);
        EXPECT_NE(Text("Panel/Intro").find(row.title), std::string::npos) << Text("Panel/Intro");
        EXPECT_EQ(Text("Panel/BtnBuy/Price"), row.price);
        EXPECT_EQ(Text("Panel/Cell/Amount"), "x1");
        auto* icon = Part<engine::Image>(PopupName::PopupBuy, "Panel/Cell/Icon");
        ASSERT_TRUE(icon && icon->sprite);
        EXPECT_EQ(icon->sprite->path(), row.icon);
        EXPECT_EQ(Shown(PopupName::PopupBuy, "Panel/AdsRewards"), row.videoShown);
        // The popup is closed and given a second to go, so the next row opens its own and the
        // final count comes to 0.
        popup.Hide();
        app.RunFor(1);
    }
    EXPECT_EQ(Open(PopupName::PopupBuy), 0);
}

TEST_F(BuyTest, TooFewCoinsOpensOutOfCoinsAndSpendsNothing) {
    // One coin below the magnet's price of 120.
    Record().coin = 119;
    std::vector<int> before = Counts();
    OpenBuy(TypesGit::Magnet);
    BuyForCoins();
    app.RunFor(kFlyIn + 3);
    EXPECT_EQ(OutOfCoinOpenings(), 1);
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
    EXPECT_EQ(Open(PopupName::PopupBuy), 1);
}

// With 150 coins for a price of 150 the first tap leaves 0, so the second cannot pay and asks for
// the out-of-coins popup. The booster count must stay at one more than before.
TEST_F(BuyTest, ExactlyThePriceBuysOneBoosterThroughTheClaimPopupAndTheOfferStays) {
    Record().coin = 150;
    std::vector<int> before = Counts();
    OpenBuy(TypesGit::MagnifyingGlass);
    BuyForCoins();
    EXPECT_EQ(Record().coin, 0) << "paid at the tap";
    EXPECT_EQ(Open(PopupName::PopupClaim), 1);
    EXPECT_EQ(Record().compassNum, before[2]) << "the booster comes with its burst";
    app.RunFor(kFlyIn + kFlight);
    EXPECT_EQ(Record().compassNum, before[2] + 1);
    BuyForCoins();
    app.RunFor(kFlyIn + 3);
    EXPECT_EQ(OutOfCoinOpenings(), 1);
    EXPECT_EQ(Record().compassNum, before[2] + 1);
    EXPECT_EQ(Open(PopupName::PopupBuy), 1);
}

TEST_F(BuyTest, AVideoGrantsOneBoosterWithoutTouchingTheCoins) {
    std::vector<int> before = Counts();
    OpenBuy(TypesGit::LightBulb);
    BuyForVideo();
    app.RunFor(kVideo + kFlyIn + kFlight);
    EXPECT_EQ(VideoShows(), 1);
    // The index follows the booster: 0 is the light bulb, 1 the magnet and 2 the compass.
    EXPECT_EQ(Counts(), Plus(before, 0, 1));
}

// The offer is hidden while the video still runs, so the grant must not depend on the popup being
// there when the reward comes.
TEST_F(BuyTest, AVideoThatEndsAfterTheOfferClosedStillGrantsOnce) {
    std::vector<int> before = Counts();
    PopupBuy& popup = OpenBuy(TypesGit::Magnet);
    BuyForVideo();
    popup.Hide();
    app.RunFor(kVideo + kFlyIn + 3);
    EXPECT_EQ(Open(PopupName::PopupBuy), 0);
    EXPECT_EQ(Counts(), Plus(before, 1, 1));
}

// The connection is checked before a video is requested, so the count of shows stays at 0.
TEST_F(BuyTest, OfflineTheVideoOfferOpensNoInternetAndAsksForNoVideo) {
    engine::Device::Get().SetNetworkReachable(false);
    std::vector<int> before = Counts();
    OpenBuy(TypesGit::LightBulb);
    BuyForVideo();
    app.RunFor(kVideo);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(VideoShows(), 0);
    EXPECT_EQ(Counts(), before);
}

TEST_F(BuyTest, NoVideoReadyIsLoggedAndGrantsNothing) {
    // Sets the outcome of the video request before the button is pressed; the request then fails
    // with no reward.
    Ads().network().Script(engine::AdOutcome::NoneReady);
    std::vector<int> before = Counts();
    OpenBuy(TypesGit::LightBulb);
    BuyForVideo();
    app.RunFor(kVideo);
    EXPECT_EQ(Lines(engine::LogLevel::Info, "Fail to show full ad"), 1);
    EXPECT_EQ(Counts(), before);
}

}  // namespace
