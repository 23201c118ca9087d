/*
 * Tests the daily wheel: its allowance, its weighted draw, the turn and the grant. A spin takes
 * one from the record's free count, or from its extra count once the free one is used, then draws
 * a segment, turns the wheel to it and grants the reward through the claim popup. The allowance
 * renews to one free and two extra spins when the device date is later than the last spin's stamp.
 * Tests fix the draw through randomValue or a seed, and must run the whole turn and grant before
 * the next spin is accepted.
 */
#include "daily/PopupSpin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "daily/SpinUltility.h"
#include "daily/wheel/WheelTest.h"
#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/runtime/Random.h"
#include "level_screen/UIGame.h"

namespace {

using engine::DateTime;
using game::PopupSpin;
using game::SpinReward;
using game::SpinUltility;
using game::TypesGit;
using wheel_tests::PopupName;

// Reads and presses the open wheel; Wheel() and the helpers built on it need the popup shown
// first.
class SpinTest : public wheel_tests::DailyPopupTest {
protected:
    std::string Label() { return TextOf(PopupName::PopupSpin, "Panel/BtnSpin/Label"); }
    void Spin() { Click(PopupName::PopupSpin, "Panel/BtnSpin"); }
    PopupSpin& Wheel() { return *PopupSpin::instance; }
    // The next draw lands in the middle of segment index of the set in use.
    void DrawNext(int index) {
        const auto& set = Wheel().GetSpinRewards();
        float total = 0, before = 0;
        // Sums the weights of the whole set and of the segments before index.
        for (size_t i = 0; i < set.size(); ++i) {
            total += set[i].rate;
            if (int(i) < index) before += set[i].rate;
        }
        // Adds half the segment's own weight and scales to 0..1. With weights 1, 1, 2 and index 2
        // this is (2 + 1) / 4 = 0.75. The middle keeps clear of the borders, where rounding could
        // pick a neighbour. The segment needs a weight above zero, or the draw falls to another
        // one.
        float at = (before + set[size_t(index)].rate / 2) / total;
        // Captures the number by value because the function is called later, when the wheel spins.
        // It stays in place for later spins until replaced.
        Wheel().randomValue = [at] { return at; };
    }
    // Free spins first, extra spins second, so a renewed day reads {1, 2}.
    std::pair<int, int> Allowance() { return {Record().spinFreeCount, Record().spinAdCount}; }
};

TEST_F(SpinTest, OneFreeAndTwoExtraSpinsADayThenTheCountdownToMidnight) {
    Show(PopupName::PopupSpin);
    EXPECT_EQ(Label(), "Free Spin");
    // What the label shows once each of the three spins has started: both extra spins left, one
    // left, then none, when the countdown takes over.
    const std::vector<std::string> after = {"Ads Spin 2/2", "Ads Spin 1/2", "05:54:50"};
    for (const std::string& label : after) {
        Spin();
        EXPECT_EQ(Label(), label) << "the label shows what is left as the turn starts";
        // Without the full turn and grant the next press would fall into a running turn and be
        // ignored.
        app.RunFor(kTurn + kGrantSeconds);
    }
    EXPECT_FALSE(Pressable(PopupName::PopupSpin, "Panel/BtnSpin"));
    EXPECT_EQ(Allowance(), std::make_pair(0, 0));
    // The device clock stands still while frames run, so the last stamp is still the fixture's
    // 18:05:09.
    EXPECT_EQ(Record().lastReceiveSpinTime, "03/07/2024 18:05:09") << "invariant text";
    SetNow({2024, 3, 7, 23, 59, 0});
    // Moving the clock doesn't change the label by itself; this waits past its next one-second
    // tick. The count ends at 23:59:59, hence 59 seconds.
    app.RunFor(1.1);
    EXPECT_EQ(Label(), "00:00:59");

    // Open again on the next date: renewed.
    Wheel().Close();
    app.RunFor(kClose);
    SetNow({2024, 3, 8, 0, 0, 5});
    Show(PopupName::PopupSpin);
    EXPECT_EQ(Label(), "Free Spin");
    EXPECT_EQ(Allowance(), std::make_pair(1, 2));
}

TEST_F(SpinTest, TheAllowanceRenewsOnAnotherCalendarDateOnly) {
    struct Case {
        const char* stamp;
        DateTime now;
        bool renews;
        const char* why;
    };
    // The full dates are compared, so equal day numbers in different months or years still renew.
    // Unlike the chest ladder, a clock set back before the stamp renews nothing. A stamp in
    // another text form renews even when it names the same day.
    const Case cases[] = {
        {"", {2024, 3, 7, 10}, true, "never spun"},
        {"03/07/2024 09:00:00", {2024, 3, 7, 23, 59, 59}, false, "later the same day"},
        {"03/07/2024 23:59:59", {2024, 3, 8, 0, 0, 0}, true, "the next date"},
        {"01/31/2024 12:00:00", {2024, 2, 1, 8}, true, "over a month end"},
        {"12/31/2023 12:00:00", {2024, 1, 1, 8}, true, "over a year end"},
        {"02/29/2024 12:00:00", {2024, 3, 29, 8}, true, "29 February, then 29 March"},
        {"03/07/2023 10:00:00", {2024, 3, 7, 11}, true, "the same day a year on"},
        {"03/08/2024 10:00:00", {2024, 3, 7, 12}, false, "the clock set back before the last spin"},
        {"7", {2024, 3, 7, 12}, true, "a stamp that does not parse"},
        {"3/7/2024 6:05:09 PM", {2024, 3, 7, 19}, true, "a culture's form counts as another day"},
    };
    for (const Case& c : cases) {
        Record().lastReceiveSpinTime = c.stamp;
        // Starting from nothing left makes a renewal, {1, 2}, differ from an untouched record, {0,
        // 0}.
        Record().spinFreeCount = 0;
        Record().spinAdCount = 0;
        SetNow(c.now);
        // Works on the record alone, so no popup is needed here.
        SpinUltility::UpdateSpinCount();
        EXPECT_EQ(Allowance(), c.renews ? std::make_pair(1, 2) : std::make_pair(0, 0)) << c.why;
    }
}

TEST_F(SpinTest, TheDrawFollowsTheWeights) {
    // The other five segments carry no weight, so the total is 4 and the running totals are 1, 2,
    // 4.
    std::vector<SpinReward> set(8);
    set[0].rate = 1;
    set[1].rate = 1;
    set[2].rate = 2;
    EXPECT_EQ(PopupSpin::PickReward(set, 0), 0);
    // 0.5 of 4 is 2. Segment 1 brings the running total to 2, which equals the draw but doesn't
    // pass it, so segment 2 wins.
    EXPECT_EQ(PopupSpin::PickReward(set, 0.5f), 2) << "the running total must pass the draw";
    // The running total ends at 4 and can't pass a draw of 4, so the pick falls back to segment 0.
    EXPECT_EQ(PopupSpin::PickReward(set, 1), 0) << "a draw at the very top";

    Show(PopupName::PopupSpin);
    // The small hand-made set is checked beside the weights the popup loaded from its content.
    const std::vector<std::vector<SpinReward>> sets = {set, Wheel().spinRewards};
    for (const auto& weights : sets) {
        // A fixed seed gives the same hits on each run. With 40000 draws the standard deviation of
        // a share is at most 0.0025, so the tolerance of 0.01 is four times that.
        engine::RandomSource source(20240307);
        const int draws = 40000;
        std::vector<int> hits(weights.size());
        for (int n = 0; n < draws; ++n) ++hits[size_t(PopupSpin::PickReward(weights, source.Value()))];
        float total = 0;
        for (const SpinReward& r : weights) total += r.rate;
        for (size_t i = 0; i < weights.size(); ++i)
            EXPECT_NEAR(double(hits[i]) / draws, weights[i].rate / total, 0.01) << "segment " << i;
    }

    // The popup's draw reads the engine's shared source, which a seed repeats.
    auto drawTen = [&] {
        // Seeding inside the lambda starts both calls from the same state; seeding once outside
        // would let the second call continue the sequence.
        engine::Random::InitState(5);
        std::vector<int> got;
        for (int n = 0; n < 10; ++n) got.push_back(Wheel().GetRandomReward());
        return got;
    };
    EXPECT_EQ(drawTen(), drawTen());
}

TEST_F(SpinTest, TheTurnStopsWithTheDrawnSegmentUnderThePointerAndGrantsIt) {
    // Seven whole turns backwards are -2520 degrees. Each of the eight segments spans 45, so
    // segment 0 has its middle at 22.5 and segment 7 at 7 * 45 + 22.5 = 337.5.
    EXPECT_FLOAT_EQ(PopupSpin::EndAngle(0), -2520 + 22.5f);
    EXPECT_FLOAT_EQ(PopupSpin::EndAngle(7), -2520 + 337.5f);
    Show(PopupName::PopupSpin);
    // The last and the first segment, the two ends of the range. The first round uses the free
    // spin, the second an extra one.
    for (int index : {7, 0}) {
        SCOPED_TRACE(index);
        DrawNext(index);
        const SpinReward drawn = Wheel().spinRewards[size_t(index)];
        // A copy of the whole record, so that the gains below are measured for this spin alone.
        const game::GameData before = Record();
        Spin();
        EXPECT_TRUE(Wheel().spinning());
        EXPECT_FALSE(Pressable(PopupName::PopupSpin, "Panel/BtnClose"));
        app.RunFor(2);
        // Read after the accepted press has taken its spin, so any further change would come from
        // the press during the turn.
        const auto allowance = Allowance();
        Spin();  // while it turns
        EXPECT_EQ(Allowance(), allowance) << "ignored";
        // Completes the turn: 2 seconds have run already, and the rest brings the total to kTurn.
        app.RunFor(kTurn - 2);
        EXPECT_FALSE(Wheel().spinning());
        EXPECT_FLOAT_EQ(Wheel().spinRoulette->localEulerAngles().z, PopupSpin::EndAngle(index));
        EXPECT_TRUE(Pressable(PopupName::PopupSpin, "Panel/BtnClose"));
        // The claim popup opens as the wheel stops; the record is compared after the grant time
        // has run as well.
        EXPECT_EQ(Open(PopupName::PopupClaim), 1);
        app.RunFor(kGrantSeconds);
        const std::vector<std::pair<TypesGit, int>> counts = {
            {TypesGit::LightBulb, Record().hintNum - before.hintNum},
            {TypesGit::Magnet, Record().magNum - before.magNum},
            {TypesGit::MagnifyingGlass, Record().compassNum - before.compassNum},
            {TypesGit::Coin, Record().coin - before.coin}};
        // The drawn kind must rise by exactly its value and the other three must not move.
        for (auto [kind, gained] : counts) EXPECT_EQ(gained, kind == drawn.type ? drawn.value : 0);
    }
}

TEST_F(SpinTest, OfflineTheFreeSpinTurnsAndAnExtraSpinOpensNoInternetAndSpendsNothing) {
    GoOffline();
    Show(PopupName::PopupSpin);
    Spin();
    EXPECT_TRUE(Wheel().spinning());
    // Uses up the free spin, so the next press needs an ad and therefore a connection.
    app.RunFor(kTurn + kGrantSeconds);
    Spin();
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    EXPECT_FALSE(Wheel().spinning());
    EXPECT_EQ(Allowance(), std::make_pair(0, 2));
    EXPECT_EQ(Label(), "Ads Spin 2/2");
}

TEST_F(SpinTest, CloseHidesOnceAfterTheInterstitialClosesOrFails) {
    struct Case {
        bool adHeld;
        engine::AdOutcome outcome;
        const char* why;
    };
    const Case cases[] = {
        {false, engine::AdOutcome::Shown, "no ad held: the continuation on the next frame"},
        {true, engine::AdOutcome::DisplayFailure, "the ad fails to open"},
        {true, engine::AdOutcome::Shown, "the ad shows, then closes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.adHeld && !interstitial->adHeld()) {
            // A show request with no ad held makes the fake network load one, which the assertion
            // below confirms after three frames. It happens before the popup opens, so it isn't
            // counted among the close button's requests.
            interstitial->ShowInterstitial(nullptr, nullptr, nullptr);
            app.RunFrames(3);
            ASSERT_TRUE(interstitial->adHeld());
        }
        Show(PopupName::PopupSpin);
        // Taken with the popup open. Ending exactly one lower proves a single hide, even if more
        // than one callback arrives.
        const int shown = Controller().countPopupShow;
        interstitial->network().Script(c.outcome);
        const int asks = interstitial->showCalls();
        Click(PopupName::PopupSpin, "Panel/BtnClose");
        Click(PopupName::PopupSpin, "Panel/BtnClose");  // a double tap asks once
        EXPECT_EQ(interstitial->showCalls(), asks + 1);
        app.RunFor(10);
        EXPECT_EQ(Open(PopupName::PopupSpin), 0);
        EXPECT_EQ(Controller().countPopupShow, shown - 1);
    }
}

TEST_F(SpinTest, ARewardSetThatDoesNotFitTheWheelIsRefusedAndTheSpinButtonStaysOff) {
    std::ifstream file(std::string(HO_CONTENT_DIR) + "/PopupUi/PopupSpin.json");
    std::string textIn((std::istreambuf_iterator<char>(file)), {});
    engine::OrderedJson json = engine::Json::Parse(textIn, "PopupSpin.json").value;
    // The wheel's fields sit in the template's second component.
    auto& fields = json["components"][1];
    fields["spinRewards"].erase(fields["spinRewards"].begin());  // seven for eight slots
    fields["spinRewardsVip"][3]["type"] = "key";                 // a kind without a picture
    engine::Template tpl(json, "PopupUi/PopupSpin.json");
    // The edited template exists in memory alone, so it is instantiated straight under the popup
    // controller instead of being shown by name.
    engine::Instantiate(tpl, &Controller().transform());
    app.RunFrames(1);
    EXPECT_EQ(Containing(engine::LogLevel::Error, "spinRewards' refused: 7 segments for a wheel of 8"), 1);
    EXPECT_EQ(Containing(engine::LogLevel::Error, "spinRewardsVip' refused: segment 3 has a kind"), 1);
    ASSERT_TRUE(PopupSpin::instance);
    EXPECT_FALSE(Wheel().btnSpin->interactable);
    const auto allowance = Allowance();
    // Calls the handler directly, past the disabled button, to prove that the handler refuses as
    // well.
    Wheel().SpinButtonPressed();
    EXPECT_FALSE(Wheel().spinning());
    EXPECT_EQ(Allowance(), allowance);
}

TEST_F(SpinTest, TheSidePanelDotFollowsTheAllowanceAndTheGrantRefreshesIt) {
    engine::GameObject* screenObject = engine::GameObject::Create("Screen");
    engine::GameObject* dot = engine::GameObject::Create("RedNotif");
    auto* screen = screenObject->AddComponent<game::UIGame>();
    screen->redNotif = engine::Ref<engine::GameObject>(dot);
    // Gives the new screen component its first frames, in which it sets the dot.
    app.RunFrames(2);
    EXPECT_TRUE(dot->activeSelf()) << "a new record has its free spin";
    Record().spinFreeCount = 0;
    Record().spinAdCount = 0;
    // The counts are zero but the stamp is a day old, so the check must renew the allowance before
    // it decides about the dot.
    Record().lastReceiveSpinTime = "03/06/2024 18:00:00";
    screen->CheckRedNotifAtStart();
    EXPECT_TRUE(dot->activeSelf()) << "yesterday's spins renew";

    Record().spinFreeCount = 0;
    Record().spinAdCount = 1;
    // Today's stamp prevents a renewal, so the single extra spin is the last one and its grant
    // leaves nothing for the dot to announce.
    Record().lastReceiveSpinTime = "03/07/2024 08:00:00";
    Show(PopupName::PopupSpin);
    Spin();
    app.RunFor(kTurn);
    EXPECT_FALSE(dot->activeSelf()) << "the last spin's grant hides it";
}

}  // namespace
