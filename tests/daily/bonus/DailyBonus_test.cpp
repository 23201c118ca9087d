/*
 * Tests the 21-day bonus calendar: how the kinds of gift are drawn, what each day pays, when a
 * claim is allowed and what the countdown to midnight shows. The player's record ties it together,
 * holding the drawn kinds, the number of days claimed and the time of the last claim; tests set
 * these fields and the device clock, build a panel over them, click, and read the record back. A
 * claim moves the day on at once, while payment follows after a delay or a video, so checks on
 * amounts wait first. The last test runs the same calendar inside the whole menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <locale>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "daily/DailyBonusUtility.h"
#include "daily/MidnightCountdown.h"
#include "daily/PopupDailyBonus.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Random.h"
#include "engine/ui/Text.h"
#include "menu/MenuTest.h"
#include "rewards/ShopTest.h"

namespace {

using engine::DateTime;
using game::DailyBonusUtility;
using game::PopupDailyBonus;
using game::PopupName;
using game::TypesGit;

// The compass name follows the record, where gifts of the magnifying-glass kind are counted in
// compassNum.
constexpr TypesGit kBulb = TypesGit::LightBulb, kMagnet = TypesGit::Magnet,
                   kCompass = TypesGit::MagnifyingGlass, kCoin = TypesGit::Coin;

// Neither neighbour nor the kind two back repeats a kind.
bool KeepsTheNeighbourRule(const std::vector<TypesGit>& kinds) {
    // Coin, bulb, coin fails at index 2, while coin, bulb, magnet, coin passes, because three back
    // is allowed. Lists of none or one pass.
    for (size_t i = 1; i < kinds.size(); ++i)
        if (kinds[i] == kinds[i - 1] || (i >= 2 && kinds[i] == kinds[i - 2])) return false;
    return true;
}

// A day-kind list that keeps the neighbour rule, with the given kinds at the given indices.
std::vector<TypesGit> KindsWith(std::map<int, TypesGit> at) {
    std::vector<TypesGit> kinds;
    const TypesGit cycle[] = {kBulb, kMagnet, kCompass, kCoin};
    // The four-kind cycle keeps the rule by itself, and given kinds are put in as they are.
    // count() is asked first because at[i] would insert an entry for a missing index.
    for (int i = 0; i < 22; ++i) kinds.push_back(at.count(i) ? at[i] : cycle[i % 4]);
    return kinds;
}

// The calendar panel on its own, over the start-up services, the popup controller and the ads.
class BonusPanelTest : public shop_tests::ShopTest {
protected:
    // A fresh panel, shown; the record's day kinds (drawn when empty) and day as they are.
    PopupDailyBonus& MakePanel() {
        // The old panel needs a frame to go away before the next is made, or two panels would work
        // on the same record. Tests that loop over cases rely on this.
        if (panel) engine::Destroy(&panel->gameObject());
        app.RunFrames(1);
        engine::GameObject* made =
            engine::Instantiate(engine::Resources::Load<engine::Template>("Daily/DailyBonusPanel"));
        EXPECT_TRUE(made);
        panel = engine::Ref<PopupDailyBonus>(made ? made->GetComponent<PopupDailyBonus>() : nullptr);
        // Two frames let the panel set itself up from the record, so the record and the clock have
        // to be set before MakePanel is called.
        app.RunFrames(2);
        return *panel;
    }
    void Plain() { panel->claimBtn->Click(); }
    void Doubled() { panel->claimBtnX2->Click(); }
    bool Buttons() {
        // The two claim buttons are expected to show and hide together, so one answer stands for
        // both, and a difference between them fails the calling test.
        bool plain = panel->claimBtn->gameObject().activeSelf(),
             doubled = panel->claimBtnX2->gameObject().activeSelf();
        EXPECT_EQ(plain, doubled);
        return plain;
    }
    bool CountdownShown() { return panel->nextRewardTime->activeSelf(); }
    std::string Countdown() {
        // Asks for hidden children too, as tests read the text after the countdown has been put
        // away.
        return panel->nextRewardTime->GetComponentInChildren<engine::Text>(true)->text;
    }
    // Light bulbs, magnets, compasses, coins.
    std::vector<int> Counts() {
        // The order of this list is the one Plus uses for its indices; change both together.
        auto& r = Record();
        return {r.hintNum, r.magNum, r.compassNum, r.coin};
    }
    static std::vector<int> Plus(std::vector<int> counts, std::map<TypesGit, int> gifts) {
        // Kinds that are not listed keep their count, so comparing the whole list also shows that
        // nothing else was paid. With 100 coins and no boosters, a gift of 50 coins gives 0, 0, 0,
        // 150.
        for (auto [kind, n] : gifts)
            counts[kind == kBulb ? 0 : kind == kMagnet ? 1 : kind == kCompass ? 2 : 3] += n;
        return counts;
    }

    engine::Ref<PopupDailyBonus> panel;
};

TEST(DailyBonusDraw, TwentyTwoKindsOfAllFourWithoutARepeatOneOrTwoBack) {
    std::map<TypesGit, int> seen;
    for (int seed = 1; seed <= 400; ++seed) {
        // A fixed seed per round makes each draw repeatable, and the seed in the message is enough
        // to reproduce a failure.
        engine::Random::InitState(seed);
        std::vector<TypesGit> kinds = DailyBonusUtility::DrawKinds();
        ASSERT_EQ(kinds.size(), 22u) << "seed " << seed;
        ASSERT_TRUE(KeepsTheNeighbourRule(kinds)) << "seed " << seed;
        for (TypesGit k : kinds) seen[k]++;
    }
    ASSERT_EQ(seen.size(), 4u);
    // 400 draws of 22 make 8800 kinds, an even share is 2200, and each kind must appear more than
    // half as often, 1100 times.
    for (auto [kind, n] : seen) EXPECT_GT(n, 400 * 22 / 4 / 2) << int(kind);
}

TEST_F(BonusPanelTest, TheFirstShowDrawsTheKindsIntoTheRecordAndALaterPanelKeepsThem) {
    // The panel draws only when the record holds no kinds, so an empty list is the condition for
    // the rest of this test.
    ASSERT_TRUE(Record().typesGitsDailyBonus.empty());
    MakePanel();
    std::vector<TypesGit> drawn = Record().typesGitsDailyBonus;
    EXPECT_EQ(drawn.size(), 22u);
    EXPECT_TRUE(KeepsTheNeighbourRule(drawn));
    EXPECT_EQ(panel->dailyBonusUIPack.size(), 21u);
    MakePanel();
    // The second panel has to take over the recorded kinds. A new draw on each showing would
    // change gifts the player has already seen.
    EXPECT_EQ(panel->kinds(), drawn);
    EXPECT_EQ(Record().typesGitsDailyBonus, drawn);
}

TEST_F(BonusPanelTest, DayLabelsFollowTheLanguage) {
    MakePanel();
    EXPECT_EQ(panel->dailyBonusUIPack[0]->dayText->text, "Day 1");
    EXPECT_EQ(panel->dailyBonusUIPack[20]->dayText->text, "Day 21");
    engine::Localization::Get().SelectLocale("fr");
    app.RunFrames(1);
    // The panel is not rebuilt after the change of language; one frame is enough for its labels.
    // Cells count from 0 and labels from 1, so cell 9 reads day 10.
    EXPECT_EQ(panel->dailyBonusUIPack[9]->dayText->text, "Jour 10");
}

TEST_F(BonusPanelTest, EachClaimPaysItsCellByKindVipAndClaim) {
    struct Case {
        int day;
        std::map<int, TypesGit> kinds;
        bool doubled;
        std::map<TypesGit, int> paid;
        const char* why;
    };
    // The day counts from 0, so day 6 is the seventh cell and day 13 the fourteenth, both vip.
    // Doubling turns 1 booster into 2, or 3 on a vip day into 6, and leaves coins at 50 or 150.
    // Day 9 pays two kinds, those at indices 9 and 10.
    const Case cases[] = {
        {0, {{0, kCoin}}, false, {{kCoin, 50}}, "a coin day"},
        {0, {{0, kCoin}}, true, {{kCoin, 50}}, "a coin day is not doubled"},
        {1, {{1, kBulb}}, true, {{kBulb, 2}}, "a doubled booster day"},
        {6, {{6, kCoin}}, false, {{kCoin, 150}}, "a vip coin day"},
        {6, {{6, kCoin}}, true, {{kCoin, 150}}, "a vip coin day, doubled claim"},
        {13, {{13, kMagnet}}, false, {{kMagnet, 3}}, "a vip magnet day"},
        {13, {{13, kMagnet}}, true, {{kMagnet, 6}}, "a vip magnet day, doubled claim"},
        {9, {{9, kCoin}, {10, kMagnet}}, false, {{kCoin, 50}, {kMagnet, 50}}, "the tenth day after coins"},
        {9, {{9, kCompass}, {10, kBulb}}, true, {{kCompass, 2}, {kBulb, 2}}, "the tenth day, doubled"},
    };
    for (const Case& c : cases) {
        Record().typesGitsDailyBonus = KindsWith(c.kinds);
        Record().currentDailyBonusDay = c.day;
        // Without this the claim of the previous case would still count as today's, and the
        // buttons would stay hidden.
        Record().lastReceiveDailyBonusTime = "";
        MakePanel();
        ASSERT_TRUE(Buttons()) << c.why;
        std::vector<int> before = Counts();
        // Shows add up over the cases, so each case compares the difference.
        int videos = VideoShows();
        c.doubled ? Doubled() : Plain();
        // A doubled claim is paid after its video has run, so that time passes before the wait for
        // the grant.
        if (c.doubled) app.RunFor(kVideoSeconds);
        app.RunFor(kGrantSeconds);
        EXPECT_EQ(Counts(), Plus(before, c.paid)) << c.why;
        EXPECT_EQ(Record().currentDailyBonusDay, c.day + 1) << c.why;
        EXPECT_EQ(VideoShows() - videos, c.doubled ? 1 : 0) << c.why;
    }
}

TEST_F(BonusPanelTest, OneClaimADateAtMidnightsTurnWithTheCountdownBetween) {
    // Coins on both days make each payment exactly 50, which lets the coin total show how many
    // claims were paid.
    Record().typesGitsDailyBonus = KindsWith({{0, kCoin}, {1, kCoin}});
    SetNow({2024, 3, 7, 18, 30, 0});
    MakePanel();
    ASSERT_TRUE(Buttons());
    EXPECT_FALSE(CountdownShown());
    int coins = Record().coin;
    Plain();
    Plain();  // a double tap
    // Tapping a cell is a further way to claim. The cell of the new current day is tapped here,
    // and it must not pay because today's claim is already made.
    panel->dailyBonusUIPack[1]->selectImage->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Record().currentDailyBonusDay, 1);
    EXPECT_EQ(Record().lastReceiveDailyBonusTime, "03/07/2024 18:30:00");
    EXPECT_FALSE(Buttons());
    EXPECT_TRUE(CountdownShown());
    // From 18:30:00 to midnight is 5:30:00, and the countdown shows one second less.
    EXPECT_EQ(Countdown(), "05:29:59");
    app.RunFor(kGrantSeconds);
    EXPECT_EQ(Record().coin, coins + 50) << "one payment";
    EXPECT_EQ(Countdown(), "05:29:51") << "one second of real time a step";

    // 23:59 then 00:01 of the next date both pay.
    Record().lastReceiveDailyBonusTime = "";
    SetNow({2024, 3, 8, 23, 59, 0});
    app.RunFrames(1);
    ASSERT_TRUE(Buttons());
    panel->dailyBonusUIPack[1]->selectImage->gameObject().GetComponent<engine::Button>()->Click();  // a cell
                                                                                                    // tap
    EXPECT_EQ(Countdown(), "00:00:59");
    app.RunFor(kGrantSeconds);
    EXPECT_EQ(Record().coin, coins + 100);
    // Two minutes after the last claim but on the next date: the rule compares calendar dates, not
    // the hours that have passed.
    SetNow({2024, 3, 9, 0, 1, 0});
    app.RunFrames(1);
    EXPECT_TRUE(Buttons());
    EXPECT_FALSE(CountdownShown());
    Plain();
    app.RunFor(kGrantSeconds);
    EXPECT_EQ(Record().currentDailyBonusDay, 3);
}

TEST_F(BonusPanelTest, TheCountdownStopsAtZeroAndMidnightShowsTheClaim) {
    SetNow({2024, 3, 7, 23, 59, 57});
    MakePanel();
    Plain();
    EXPECT_EQ(Countdown(), "00:00:02");
    // Two steps bring 2 down to 0, and the extra 0.05 s keeps the check off the edge of a step.
    app.RunFor(2.05);
    EXPECT_EQ(Countdown(), "00:00:00");
    SetNow({2024, 3, 8, 0, 0, 0});
    // One more second lets the countdown come round again. It finds the new date and brings the
    // buttons back without the panel being reopened.
    app.RunFor(1);
    EXPECT_EQ(Countdown(), "00:00:00") << "never below zero";
    EXPECT_TRUE(Buttons());
    EXPECT_FALSE(CountdownShown());

    struct Case {
        DateTime now;
        int shown;
    };
    // What is shown is 86400 minus the seconds since midnight, minus one. For 18:30:00 that is
    // 86400 - 66600 - 1 = 19799, and the range runs from 86399 at midnight down to 0 in the day's
    // last second.
    for (const Case& c : {Case{{2024, 3, 7, 18, 30, 0}, 19799}, Case{{2024, 3, 7, 23, 59, 59}, 0},
                          Case{{2024, 3, 7, 0, 0, 0}, 86399}})
        EXPECT_EQ(game::MidnightCountdown::SecondsShown(c.now), c.shown) << c.now.ToInvariantString();
}

TEST_F(BonusPanelTest, AResumeAcrossMidnightShowsTheClaim) {
    SetNow({2024, 3, 7, 22, 0, 0});
    MakePanel();
    Plain();
    app.RunFor(kGrantSeconds);
    // The claim has to be used up before the app goes to the background, or the buttons seen after
    // the return would prove nothing.
    ASSERT_FALSE(Buttons());
    app.runtime().PostAppEvent(engine::AppEvent::FocusLost);
    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    // The date changes while the app is in the background, so the return events, and not a
    // countdown reaching zero, are what the panel reacts to.
    SetNow({2024, 3, 8, 7, 0, 0});
    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.runtime().PostAppEvent(engine::AppEvent::FocusGained);
    app.RunFrames(1);
    EXPECT_TRUE(Buttons());
    EXPECT_FALSE(CountdownShown());
}

TEST_F(BonusPanelTest, AfterTheTwentyFirstDayNothingShowsAndNothingPays) {
    Record().typesGitsDailyBonus = KindsWith({{20, kMagnet}});
    // Day 20 is the last of the 21 cells, and a claim takes the counter to 21, the value that
    // means finished.
    Record().currentDailyBonusDay = 20;
    MakePanel();
    // The last day's doubled claim starts its video; the plain claim pays the day meanwhile.
    Doubled();
    std::vector<int> before = Counts();
    // Claims while the video is still running. When the video ends its day is already paid, so the
    // total rises by the plain vip amount of 3, without the doubled 6 on top.
    Plain();
    EXPECT_EQ(Record().currentDailyBonusDay, 21);
    app.RunFor(kVideoSeconds + kGrantSeconds);
    EXPECT_EQ(VideoShows(), 1);
    EXPECT_EQ(Counts(), Plus(before, {{kMagnet, 3}})) << "the late video pays nothing";
    EXPECT_EQ(Record().currentDailyBonusDay, 21);

    // A later date, so the date no longer blocks a claim and what remains to stop it is the
    // finished calendar.
    SetNow({2024, 3, 9, 10, 0, 0});
    MakePanel();
    app.RunFrames(1);
    // The date check alone still says yes. The buttons depend on the day counter as well, so
    // available() is not enough to decide whether a claim can be made.
    EXPECT_TRUE(panel->available());
    EXPECT_FALSE(Buttons());
    before = Counts();
    for (auto& cell : panel->dailyBonusUIPack)
        cell->selectImage->gameObject().GetComponent<engine::Button>()->Click();
    // Calls the handlers directly, past the hidden buttons: the refusal has to sit in the claim
    // itself and not merely in what is shown.
    panel->ClaimButtonPressed();
    panel->X2BonusPressed();
    app.RunFor(kVideoSeconds + kGrantSeconds);
    EXPECT_EQ(VideoShows(), 1) << "no second video";
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(Record().currentDailyBonusDay, 21);
    // Regaining focus makes the panel look at the date again, and that must not bring the buttons
    // back.
    app.runtime().PostAppEvent(engine::AppEvent::FocusGained);
    app.RunFrames(1);
    EXPECT_FALSE(Buttons()) << "a return to the app keeps them hidden";
}

TEST_F(BonusPanelTest, OfflineTheDoubledClaimOpensTheNoInternetPopupAndPaysNothing) {
    MakePanel();
    GoOffline();
    std::vector<int> before = Counts();
    Doubled();
    EXPECT_EQ(Open(PopupName::PopupNoInternet), 1);
    app.RunFor(kVideoSeconds);
    EXPECT_EQ(VideoShows(), 0);
    EXPECT_EQ(Counts(), before);
    // The day is not used up by the failed attempt, and the buttons stay so that the player can
    // claim once the connection is back.
    EXPECT_EQ(Record().currentDailyBonusDay, 0);
    EXPECT_TRUE(Buttons());
}

// A culture whose dates read day first with dots.
struct CommaPunct : std::numpunct<char> {
    // Replaces the two number marks; the other facets come from the classic locale it is combined
    // with.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
};

TEST_F(BonusPanelTest, TheClaimTimeIsInvariantTextAndAnyOtherFormCountsAsAnotherDay) {
    struct Case {
        const char* stamp;
        bool available;
        const char* why;
    };
    SetNow({2024, 3, 7, 10, 0, 0});
    // A stamp blocks the claim when it reads as month/day/year with a full time and its date is
    // today or later. Text in another form is treated as no claim: 07/03/2024 09:00 has no
    // seconds, and if it were read as 3 July, still ahead, it would block.
    const Case cases[] = {
        {"", true, "never claimed"},
        {"not a date", true, "garbage"},
        {"07.03.2024 09:00:00", true, "the device culture's form of today"},
        {"07/03/2024 09:00", true, "another culture's short form"},
        {"03/07/2024 09:00:00", false, "earlier today"},
        {"03/06/2024 23:59:59", true, "yesterday"},
        {"03/07/2024 10:00:01", false, "a second ahead: the clock set back"},
        {"03/09/2024 08:00:00", false, "two days ahead"},
    };
    for (const Case& c : cases) {
        Record().lastReceiveDailyBonusTime = c.stamp;
        EXPECT_EQ(DailyBonusUtility::Available(), c.available) << c.why;
    }

    // Setting the global locale returns the old one, which is put back straight after the save so
    // that later code is not affected. The locale owns the new facet and deletes it.
    std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    Record().lastReceiveDailyBonusTime = "";
    // The single-digit minute and second show that the saved text is padded with zeros, and 21
    // that it uses the 24-hour clock.
    SetNow({2024, 11, 28, 21, 4, 5});
    DailyBonusUtility::SaveLastReceiveTimeAsPresent();
    std::locale::global(before);
    EXPECT_EQ(Record().lastReceiveDailyBonusTime, "11/28/2024 21:04:05");

    // Set back below the stamp, the claim waits for the clock to pass the stamp's date.
    MakePanel();
    // The stamp reads 28 November. On the 27th the claim is refused although no claim was made
    // that day, and from the first second of the 29th it is open again.
    SetNow({2024, 11, 27, 9, 0, 0});
    app.RunFrames(1);
    EXPECT_FALSE(Buttons());
    SetNow({2024, 11, 29, 0, 0, 0});
    app.RunFrames(1);
    EXPECT_TRUE(Buttons());
}

// The calendar on the menu's daily screen.
class BonusMenuTest : public menu_tests::MenuTest {
protected:
    // The clock below is a member with its own initialiser, so it exists by the time this body
    // installs it, before a test brings up the menu.
    BonusMenuTest() { engine::Device::Get().SetClock(clock); }

    std::shared_ptr<engine::FakeDeviceClock> clock =
        std::make_shared<engine::FakeDeviceClock>(engine::DateTime{2024, 5, 2, 18, 30, 0});
};

TEST_F(BonusMenuTest, TheDailyScreenShowsTheCalendarAndAClaimPutsTheMenuDotOut) {
    Arrive();
    ASSERT_TRUE(Menu()->redNotif);
    EXPECT_TRUE(Menu()->redNotif->activeSelf());
    // Turns the menu to the page with the calendar; the second that follows gives the pager time
    // to arrive before the panel is looked for.
    Pager()->SetPositionStart(4);
    app.RunFor(1);
    auto panel = app.FindComponent<PopupDailyBonus>("DailyBonusPanel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    int coins = Record().coin;
    ASSERT_TRUE(app.Click("DailyBonusPanel/BtnClaim"));
    app.RunFrames(1);
    EXPECT_FALSE(Menu()->redNotif->activeSelf());
    // Compares hours and minutes and leaves the seconds out, as frames pass between the claim and
    // this check.
    EXPECT_EQ(panel->nextRewardTime->GetComponentInChildren<engine::Text>(true)->text.substr(0, 5), "05:29");
    RunUntil(
        [&] {
            // The first day's kind is drawn at random here, so the wait accepts either a change in
            // coins or a first booster of some kind, for up to 10 s.
            return Record().coin != coins || Record().hintNum + Record().magNum + Record().compassNum > 0;
        },
        10);
    EXPECT_EQ(Record().currentDailyBonusDay, 1);
    EXPECT_EQ(Record().typesGitsDailyBonus.size(), 22u);
}

}  // namespace
