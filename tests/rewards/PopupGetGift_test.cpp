/*
 * Drives the claim popup through simulated time and checks when a paid-for reward reaches the live
 * record and the stored one. Each test takes Counts() first, opens the popup through the
 * controller, hands it a list of gifts, then moves the app clock in steps placed between the
 * bursts. With a fly-in of 1.7 s and a flight of 0.9 s, the first reward is in by 2.6 s and the
 * following bursts come a second apart. The later tests break that path with a save, a destroyed
 * popup, a destroyed caller or a missing popup, and expect the same totals.
 */
#include "rewards/PopupGetGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "rewards/PendingGrant.h"
#include "rewards/RewardTest.h"

namespace {

using engine::GameObject;
using game::Gift;
using game::PopupGetGift;
using game::PopupName;
using game::TypesGit;
using reward_tests::kFlight;
using reward_tests::kFlyIn;

// These index the vectors from Counts() and StoredCounts(), so the order must match theirs:
// Plus(before, kCoins, 30) adds 30 at index 3, where Counts() puts the coins.
enum { kBulbs, kMagnets, kCompasses, kCoins, kKeys };

// A component that starts the boxed grant on itself, as callers do.
class GrantCaller : public engine::Component {};

class ClaimTest : public reward_tests::RewardTest {
protected:
    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns a reference.
    PopupGetGift& OpenClaim() {
        Controller().ShowPopup(PopupName::PopupClaim, false, 0);
        EXPECT_TRUE(PopupGetGift::instance);
        return *PopupGetGift::instance;
    }
    bool IconShown(const std::string& kind) { return Shown(PopupName::PopupClaim, "ItemGroup/Row/" + kind); }
    // A missing row gives an empty string, so a wrong path fails the comparison instead of
    // dereferencing null.
    std::string Label(const std::string& kind) {
        auto* t = Part<engine::Text>(PopupName::PopupClaim, "ItemGroup/Row/" + kind + "/Count");
        return t ? t->text : "";
    }
};

TEST_F(ClaimTest, EachRewardEntersTheRecordOnlyWhenItsBurstArrivesThenThePopupGoes) {
    std::vector<int> before = Counts();
    std::vector<int> keyEvents;
    engine::Connection keys = game::DataManager::OnKeyChanged.Connect([&](int k) { keyEvents.push_back(k); });
    OpenClaim().GetItemNoGift({Gift(TypesGit::Coin, 30), Gift(TypesGit::key, 2), Gift(TypesGit::Magnet, 1)});
    EXPECT_TRUE(IconShown("Coin"));
    EXPECT_TRUE(IconShown("Key"));
    EXPECT_TRUE(IconShown("Magnet"));
    EXPECT_FALSE(IconShown("LightBulb"));
    EXPECT_EQ(Label("Coin"), "x 30");

    // Stops at 1.6 s, a tenth short of the first burst.
    app.RunFor(kFlyIn - 0.1);
    EXPECT_EQ(Counts(), before) << "nothing before the first burst";
    // Now at 2.6 s: the coins have landed and the keys' burst is due at about 2.7 s. A longer step
    // here would blur which burst paid what.
    app.RunFor(0.1 + kFlight);
    EXPECT_EQ(Counts(), Plus(before, kCoins, 30))
        << "the coins' burst has arrived, the others not yet started";
    app.RunFor(1.0);
    EXPECT_EQ(Counts(), Plus(Plus(before, kCoins, 30), kKeys, 2));
    // The event carries the new total, not the amount added, and fires once for the two keys.
    EXPECT_EQ(keyEvents, std::vector<int>{before[kKeys] + 2});
    app.RunFor(1.0);
    std::vector<int> all = Plus(Plus(Plus(before, kCoins, 30), kKeys, 2), kMagnets, 1);
    EXPECT_EQ(Counts(), all);
    app.RunFor(1.0);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0) << "gone by itself";
    EXPECT_EQ(Counts(), all) << "each once";
}

TEST_F(ClaimTest, AnEmptyListRunsTheActionASecondAfterTheFlyInAndHides) {
    int runs = 0;
    OpenClaim().GetItemNoGift({}, [&] { ++runs; });
    for (const char* kind : {"Coin", "LightBulb", "Magnet", "MagnifyingGlass", "Key"})
        EXPECT_FALSE(IconShown(kind));
    // At 2.6 s the action is still waiting; the next step ends at 2.8 s, which brackets the
    // expected 2.7 s (1.7 s of fly-in plus one second).
    app.RunFor(kFlyIn + 0.9);
    EXPECT_EQ(runs, 0);
    app.RunFor(0.2);
    EXPECT_EQ(runs, 1);
    app.RunFor(0.8);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClaimTest, TwoGiftsOfOneKindShareAnIconAndAreEachGrantedOnce) {
    std::vector<int> before = Counts();
    OpenClaim().GetItemNoGift({Gift(TypesGit::LightBulb, 2), Gift(TypesGit::LightBulb, 3)});
    // The shared label shows the later gift's amount, 3, not the sum of 5. The grants stay
    // separate: 2 with the first burst, 3 with the next.
    EXPECT_EQ(Label("LightBulb"), "x 3");
    app.RunFor(kFlyIn + kFlight);
    EXPECT_EQ(Counts(), Plus(before, kBulbs, 2));
    app.RunFor(4);
    EXPECT_EQ(Counts(), Plus(before, kBulbs, 5));
}

TEST_F(ClaimTest, AKindWithoutARowIsReportedAndGrantsNothing) {
    std::vector<int> before = Counts();
    OpenClaim().GetItemNoGift({Gift(TypesGit::SpecialGift2, 4), Gift(TypesGit::Coin, 7)});
    EXPECT_EQ(ErrorLines("Error: Gift type not recognized"), 1);
    app.RunFor(kFlyIn + kFlight);
    EXPECT_EQ(Counts(), Plus(before, kCoins, 7)) << "the special kind takes no step, the coins burst at once";
    app.RunFor(3);
    EXPECT_EQ(Counts(), Plus(before, kCoins, 7));
}

TEST_F(ClaimTest, ASaveBeforeTheArrivalStoresTheRewardAndTheArrivalAddsNothingMore) {
    std::vector<int> before = Counts();
    OpenClaim().GetItemNoGift({Gift(TypesGit::Coin, 40), Gift(TypesGit::MagnifyingGlass, 1)});
    app.RunFor(0.5);
    EXPECT_EQ(Counts(), before) << "paid for, still on its way";
    // While the reward flies, its amount is held as pending, apart from the live count. The save
    // below has to include it, or the stored record would lack the 40 coins.
    EXPECT_EQ(game::PendingGrant::PendingAmount(TypesGit::Coin), 40);
    ASSERT_TRUE(game::DataManager::instance->SaveGame());
    std::vector<int> all = Plus(Plus(before, kCoins, 40), kCompasses, 1);
    EXPECT_EQ(StoredCounts(), all) << "a kill after this save loses nothing";
    app.RunFor(kFlyIn + 3);
    EXPECT_EQ(Counts(), all);
    // A second save after the arrival would expose an amount counted both as pending and as
    // granted.
    game::DataManager::instance->SaveGame();
    EXPECT_EQ(StoredCounts(), all);
}

TEST_F(ClaimTest, APopupDestroyedBeforeTheArrivalCreditsWhatIsLeftOnce) {
    std::vector<int> before = Counts();
    OpenClaim().GetItemNoGift({Gift(TypesGit::Coin, 10), Gift(TypesGit::LightBulb, 2)});
    app.RunFor(kFlyIn + kFlight);
    EXPECT_EQ(Counts(), Plus(before, kCoins, 10));
    // At 2.6 s the coins are in and the two bulbs are not, so the popup goes with exactly one
    // reward outstanding.
    engine::Destroy(&PopupGetGift::instance->gameObject());
    app.RunFrames(2);
    std::vector<int> all = Plus(Plus(before, kCoins, 10), kBulbs, 2);
    EXPECT_EQ(Counts(), all);
    app.RunFor(3);
    game::DataManager::instance->SaveGame();
    EXPECT_EQ(Counts(), all);
    EXPECT_EQ(StoredCounts(), all);
}

TEST_F(ClaimTest, TheBoxedGrantFinishesOnThePopupWhenItsCallerGoesAndRunsNoAction) {
    std::vector<int> before = Counts();
    PopupGetGift& popup = OpenClaim();
    GameObject* host = GameObject::Create("Caller");
    auto* caller = host->AddComponent<GrantCaller>();
    // The routine runs on the caller's component, not on the popup, so destroying the host two
    // frames later stops the routine itself. The popup has to carry the grant on from there.
    caller->StartRoutine(popup.GetGift({Gift(TypesGit::Coin, 25)}));
    EXPECT_TRUE(Shown(PopupName::PopupClaim, "GiftBox"));
    app.RunFrames(2);
    engine::Destroy(host);
    // That makes 0.6 + 0.75 + 1.7 + 0.9 = 3.95 s. The popup is still open then, so the reference
    // can be read below; after the next step only Open() is asked.
    app.RunFor(0.6 + 0.75 + kFlyIn + kFlight);  // the box's two animations, then the fly-in
    EXPECT_EQ(Counts(), Plus(before, kCoins, 25));
    EXPECT_FALSE(popup.Action);
    app.RunFor(1.5);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
}

TEST_F(ClaimTest, WithoutAClaimPopupTheRewardGoesInAtOnceAndTheActionRuns) {
    std::vector<int> before = Counts();
    // With the controller inactive no claim popup can open. No frame runs between Claim and the
    // checks, so both the grant and the action must happen inside the call.
    Controller().gameObject().SetActive(false);
    int runs = 0;
    PopupGetGift::Claim({Gift(TypesGit::key, 1)}, [&] { ++runs; });
    EXPECT_EQ(Counts(), Plus(before, kKeys, 1));
    EXPECT_EQ(runs, 1);
}

}  // namespace
