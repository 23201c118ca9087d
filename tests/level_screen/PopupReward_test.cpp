/*
 * Checks the reward popup, where an arrow sweeps over a row of multiplier slots and the claim
 * button offers the nearest slot's multiplier times 30 coins. The tests open it, let 4 s pass
 * where they need the buttons, then press claim or close. Claim stops the arrow and plays a video;
 * a paid video adds the shown amount and leads to the win popup, a failed one leaves the arrow
 * stopped and close usable. Close leads to the win popup without coins, and offline the claim
 * press opens the no-internet popup instead of a video.
 */
#include "level_screen/PopupReward.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "level_screen/LevelEndTest.h"

namespace {

using engine::GameObject;
using game::PopupName;

using game::PopupReward;
using level_end_tests::LevelEndTest;

class RewardTest : public LevelEndTest {
protected:
    // The one frame lets the popup start before its parts are read. The reference is good only
    // while the popup is open.
    PopupReward& OpenReward() {
        Controller().ShowPopup(PopupName::PopupReward, false, 0);
        app.RunFrames(1);
        return *Part<PopupReward>(PopupName::PopupReward, ".");
    }
    engine::Button& Button(const char* path) { return *Part<engine::Button>(PopupName::PopupReward, path); }
    std::string ButtonText() {
        return Part<engine::Text>(PopupName::PopupReward, "Panel/BtnRewardX/Label")->text;
    }
};

TEST(PopupRewardMultiplier, RisesToTheMiddleSlotAndFallsBack) {
    struct Case {
        int slots;
        std::vector<int> multipliers;
    };
    for (const Case& c : {Case{1, {2}}, Case{2, {2, 3}}, Case{5, {2, 3, 4, 3, 2}},
                          Case{6, {2, 3, 4, 5, 4, 3}}, Case{7, {2, 3, 4, 5, 4, 3, 2}}}) {
        std::vector<int> got;
        // The expected rows follow 2 + mid - |k - mid| with mid = slots / 2 rounded down: for 6
        // slots mid is 3, so k = 0 gives 2, k = 3 gives 5 and k = 5 gives 3.
        for (int k = 0; k < c.slots; ++k) got.push_back(PopupReward::Multiplier(k, c.slots));
        EXPECT_EQ(got, c.multipliers) << c.slots << " slots";
    }
}

TEST_F(RewardTest, TheButtonReadsTheSlotUnderTheArrowAndATieGoesToTheEarlierSlot) {
    PopupReward& popup = OpenReward();
    EXPECT_EQ(Part<engine::Text>(PopupName::PopupReward, "Panel/Slide/Slots/Slot3/Label")->text, "x4");
    popup.Stop();  // hold the arrow where the test puts it
    engine::Transform& arrow = popup.arrow->transform();
    auto slotX = [&](int k) { return popup.valueTransforms[k]->position().x; };
    struct Case {
        float x;
        int multiplier;
    };
    for (Case c : {Case{slotX(0), 2}, Case{slotX(2), 4}, Case{slotX(3) + 0.01f, 3}}) {
        engine::Vec3 at = arrow.position();
        arrow.SetPosition({c.x, at.y, at.z});
        EXPECT_EQ(popup.GetValueNearest(), c.multiplier) << c.x;
    }
    // Exactly between two slots, on both sides of the middle one.
    float y = arrow.position().y;
    // Slots 1 and 2 carry 3 and 4, slots 2 and 3 carry 4 and 3; expecting 3 and then 4 shows that
    // the earlier slot wins, not the higher or the lower multiplier.
    for (auto [left, right, multiplier] : {std::tuple{1, 2, 3}, std::tuple{2, 3, 4}}) {
        engine::Vec3 l = popup.valueTransforms[left]->position(),
                     r = popup.valueTransforms[right]->position();
        // 0.0625 is a power of two and exact in a float, which keeps rounding from breaking the
        // tie around an arrow at 0.
        popup.valueTransforms[left]->SetPosition({-0.0625f, l.y, l.z});
        popup.valueTransforms[right]->SetPosition({0.0625f, r.y, r.z});
        arrow.SetPosition({0, y, 0});
        EXPECT_EQ(popup.GetValueNearest(), multiplier) << left << " and " << right;
        // Put back so that the next pair is measured on the untouched row.
        popup.valueTransforms[left]->SetPosition(l);
        popup.valueTransforms[right]->SetPosition(r);
    }
}

TEST_F(RewardTest, TheArrowSweepsFromItsStartAfterTheOpeningAndTheAmountFollowsIt) {
    PopupReward& popup = OpenReward();
    float startX = popup.arrow->transform().position().x;
    app.RunFor(0.7);
    EXPECT_FLOAT_EQ(popup.arrow->transform().position().x, startX) << "still before the sweep";
    EXPECT_EQ(ButtonText(), "Claim +" + std::to_string(popup.GetValueNearest() * 30));
    app.RunFor(0.5);
    EXPECT_NE(popup.arrow->transform().position().x, startX);
    app.RunFrames(1);
    EXPECT_EQ(ButtonText(), "Claim +" + std::to_string(popup.GetValueNearest() * 30));
}

TEST_F(RewardTest, CloseWaitsForTheVideoAndComesBackWhenItFailsThenLeadsOnOnce) {
    OpenReward();
    app.RunFor(4.0);  // buttons in
    Ads().network().Script(engine::AdOutcome::DisplayFailure);  // fails on a later frame
    std::string frozen = ButtonText();
    Button("Panel/BtnRewardX").Click();
    EXPECT_FALSE(Button("Panel/BtnClose").interactable);
    EXPECT_FALSE(Button("Panel/BtnRewardX").interactable);
    app.RunFor(0.5);
    EXPECT_TRUE(Button("Panel/BtnClose").interactable);
    EXPECT_FALSE(Button("Panel/BtnRewardX").interactable) << "the arrow stays stopped";
    EXPECT_EQ(ButtonText(), frozen);
    int coins = Record().coin;
    engine::Button& close = Button("Panel/BtnClose");
    close.Click();
    // The second press comes before a frame has run and must not open a second win popup.
    close.Click();
    app.RunFrames(2);
    EXPECT_EQ(Open(PopupName::PopupWin), 1);
    EXPECT_EQ(Open(PopupName::PopupReward), 0);
    EXPECT_EQ(Record().coin, coins);
}

TEST_F(RewardTest, APaidVideoAddsTheShownAmountAndOpensTheWinPopup) {
    PopupReward& popup = OpenReward();
    app.RunFor(4.0);
    // Read right before the press with no frame between, so it is the amount at which the arrow
    // stops.
    int shown = popup.GetValueNearest() * 30;
    int coins = Record().coin;
    Button("Panel/BtnRewardX").Click();
    app.RunFor(6.5);  // the stand-in's countdown, the reward and its close
    EXPECT_EQ(Record().coin, coins + shown);
    EXPECT_EQ(Open(PopupName::PopupWin), 1);
}

TEST_F(RewardTest, OfflineTheRewardButtonOpensNoInternetAndTheArrowGoesOn) {
    PopupReward& popup = OpenReward();
    app.RunFor(4.0);
    engine::Device::Get().SetNetworkReachable(false);
    Button("Panel/BtnRewardX").Click();
    app.RunFrames(1);
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_EQ(VideoShows(), 0);
    float x = popup.arrow->transform().position().x;
    app.RunFor(0.2);
    EXPECT_NE(popup.arrow->transform().position().x, x);
}

}  // namespace
