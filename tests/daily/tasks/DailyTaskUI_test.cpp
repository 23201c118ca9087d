/*
 * Runs the daily task panel from its own template, from what the rows show to what a claim pays.
 * The fixture fixes the clock and five known tasks before the panel is created, and row i stands
 * for task i of the manager's list. Tests change that list or complete tasks by reports, click the
 * claim buttons and compare the record's counts before and after. A claim's coins are credited
 * when they land or when the panel closes, so the counts are read only after one of these.
 */
#include "daily/DailyTaskUI.h"

#include <gtest/gtest.h>

#include <vector>

#include "daily/tasks/DailyTaskTest.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"

namespace daily_task_tests {
namespace {

using game::DailyTaskUI;
using game::ElementUIDailyTask;
using game::PopupName;

constexpr double kBarDone = 1.1;  // seconds: the bar's tween has ended
constexpr double kLanded = 2;     // seconds: a row's coins have landed and its flip ended

class PanelTest : public DailyTaskTest {
protected:
    PanelTest() {
        // Keeps the date the base fixture drew on. Another date would make the panel's day check
        // redraw and replace the list set next.
        SetNow({2024, 3, 7, 18, 30, 0});
        SetTasks({TypeTask::UerSpin3Time, TypeTask::ClaimDailyReward, TypeTask::Finish1Episode,
                  TypeTask::Finish1Map, TypeTask::PlayGame10Minute});
        engine::Instantiate(engine::Resources::Load<engine::Template>("Daily/DailyTaskPanel"));
        panel = DailyTaskUI::instance;
        EXPECT_TRUE(panel);
        app.RunFrames(1);
    }
    ElementUIDailyTask& Row(int i) { return *panel->elementTaskUis[size_t(i)]; }
    bool ClaimShown(int i) { return Row(i).btnClaim->gameObject().activeInHierarchy(); }
    // 100 is above the largest table target, 20, so the cap completes any kind in one call.
    void Complete(int i) { Manager().UpdateTaskValue(Tasks()[size_t(i)].typeTask, 100); }
    void Claim(int i) { Row(i).btnClaim->Click(); }
    // Light bulbs, magnets, compasses, coins.
    std::vector<int> Counts() {
        return {Record().hintNum, Record().magNum, Record().compassNum, Record().coin};
    }

    // Joins the written fields of each task into one string, so two lists compare in full with a
    // single equality. The parameter is a copy, which lets a const list be passed to the non-const
    // loop.
    static std::string Text(std::vector<DailyTaskData> tasks) {
        std::string s;
        for (auto& t : tasks) s += engine::WriteFields(t).dump();
        return s;
    }

    engine::Ref<DailyTaskUI> panel;
};

TEST_F(PanelTest, RowsShowTheLiveStateAndOnlyACompletedTaskCanBeClaimed) {
    // From 18:30:00 to midnight is 05:30:00; the countdown shows one second less.
    EXPECT_EQ(panel->txtTimeCountDown->text, "05:29:59");
    Tasks()[0].taskValue = 2;  // of 3
    Tasks()[1].state = StateDailyTask::Completed;
    Tasks()[1].taskValue = 1;
    Tasks()[2].state = StateDailyTask::Received;
    Tasks()[2].taskValue = 1;
    Tasks()[4].taskTarget = 0;  // a table without a target shows an empty bar
    // Writing to the list directly does not redraw the rows, so the refresh is asked for here.
    DailyTaskUI::updateUi();

    struct Expect {
        float bar;
        bool claim, unfinished, complete, received;
    };
    const Expect rows[] = {{2.0f / 3, false, true, false, false},
                           {1, true, false, true, false},
                           {1, false, false, false, true},
                           {0, false, true, false, false},
                           {0, false, true, false, false}};
    for (int i = 0; i < 5; ++i) {
        const Expect& e = rows[i];
        EXPECT_NEAR(Row(i).sliderProcess->fillAmount, e.bar, 1e-4) << i;
        EXPECT_EQ(ClaimShown(i), e.claim) << i;
        EXPECT_EQ(Row(i).unfinished->activeSelf(), e.unfinished) << i;
        EXPECT_EQ(Row(i).complete->activeSelf(), e.complete) << i;
        EXPECT_EQ(Row(i).received->activeSelf(), e.received) << i;
    }
    EXPECT_EQ(Row(0).txtFill->text, "2/3");
    EXPECT_EQ(Row(3).txtNumberOffReward->text, "X20");
    EXPECT_EQ(Row(3).taskName->text, "Unlock a new map");

    // A report while the panel is up redraws the row from the manager's entry.
    game::DailyTaskManager::Report(TypeTask::UerSpin3Time);
    // The report took the row from 2 to 3 of 3, and it redrew without another updateUi call.
    EXPECT_TRUE(ClaimShown(0));
    EXPECT_FLOAT_EQ(Row(0).sliderProcess->fillAmount, 1);
}

TEST_F(PanelTest, ARowCountDifferentFromTheTaskCountIsOneErrorAndTheBarStillRuns) {
    // Hidden while the list changes, so the count check meets four tasks and five rows when the
    // panel is shown again.
    panel->gameObject().SetActive(false);
    Tasks().pop_back();
    Tasks()[0].state = StateDailyTask::Received;
    panel->gameObject().SetActive(true);
    app.RunFor(kBarDone);
    EXPECT_EQ(Lines(engine::LogLevel::Error, "Daily task count does not match UI elements count."), 1);
    // One collected task over the panel's own target of 5 gives 0.2; dividing by the four tasks
    // left would give 0.25.
    EXPECT_FLOAT_EQ(panel->sliderGiftCompleteAll->fillAmount, 0.2f);
}

TEST_F(PanelTest, ADoubleTapDuringTheFlipPaysOnce) {
    Complete(3);
    std::vector<int> before = Counts();
    Claim(3);
    // Three frames put the second tap inside the flip; the assertion below confirms that the
    // button is still there to be hit.
    app.RunFrames(3);
    ASSERT_TRUE(ClaimShown(3)) << "still there during the flip";
    Claim(3);
    app.RunFor(kLanded);
    EXPECT_EQ(Counts()[3], before[3] + 20);
    EXPECT_EQ(Tasks()[3].state, StateDailyTask::Received);
    EXPECT_FALSE(ClaimShown(3));
    // A second payment that had started but not landed would still be pending here.
    EXPECT_EQ(game::PendingGrant::PendingAmount(game::TypesGit::Coin), 0);
}

TEST_F(PanelTest, CoinsInFlightAreCreditedOnceWhenThePanelCloses) {
    Complete(0);
    std::vector<int> before = Counts();
    Claim(0);
    // Closing credits the coins in flight at once. The later run past the landing time shows that
    // they are not added again.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(Counts()[3], before[3] + 20);
    app.RunFor(kLanded);
    EXPECT_EQ(Counts()[3], before[3] + 20);
}

TEST_F(PanelTest, TheClaimThatCollectsTheFifthTaskPaysTheBonusOnceForTheRecord) {
    for (int i = 0; i < 5; ++i) Complete(i);
    std::vector<int> before = Counts();
    for (int i = 0; i < 4; ++i) Claim(i);
    app.RunFor(kBarDone);
    EXPECT_FLOAT_EQ(panel->sliderGiftCompleteAll->fillAmount, 0.8f);
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);

    Claim(4);
    // The flag is set and the popup opened inside the claim call, before any further frame runs.
    EXPECT_TRUE(Record().isCompleteAllTask);
    EXPECT_EQ(Open(PopupName::PopupClaim), 1);
    panel->gameObject().SetActive(false);  // hiding the panel does not cut the payment short
    app.RunFor(kGrantSeconds);
    std::vector<int> after = Counts();
    int rowCoins = 20 + 5 + 20 + 20 + 5;
    // The rows pay 70 and the bonus 100, so 170 in all.
    EXPECT_EQ(after[3], before[3] + rowCoins + 100);
    int boosters = 0;
    for (int k = 0; k < 3; ++k) boosters += after[size_t(k)] - before[size_t(k)];
    EXPECT_EQ(boosters, 3);
    // The sum alone would accept one booster of each sort; all three must be of the same sort.
    EXPECT_TRUE(after[0] == before[0] + 3 || after[1] == before[1] + 3 || after[2] == before[2] + 3);

    // The next day's five pay their coins and no bonus.
    SetNow({2024, 3, 8, 9, 0, 0});
    // Showing the panel again runs the day check, which draws the new list before the counts are
    // taken.
    panel->gameObject().SetActive(true);
    EXPECT_EQ(Record().dateTask, "03/08/2024");
    before = Counts();
    int coins = 0;
    for (int i = 0; i < 5; ++i) {
        // The new draw's pool kinds are not known in advance, so the expected coins are summed
        // from the list.
        coins += Tasks()[size_t(i)].taskRewardCoin;
        Complete(i);
        Claim(i);
    }
    app.RunFor(kGrantSeconds);
    EXPECT_FLOAT_EQ(panel->sliderGiftCompleteAll->fillAmount, 1);
    // The bonus flag from the first day still stands in the record, so the bar fills without a
    // second bonus.
    EXPECT_EQ(Open(PopupName::PopupClaim), 0);
    EXPECT_EQ(Counts(), (std::vector<int>{before[0], before[1], before[2], before[3] + coins}));
}

TEST_F(PanelTest, ATargetOfNoneShowsAnEmptyBarAndPaysNothing) {
    // With a target of 0, five collected tasks would pass a plain "collected >= target" test, and
    // the bar would divide by zero. Neither may happen.
    panel->target = 0;
    for (auto& t : Tasks()) t.state = StateDailyTask::Received;
    panel->ClaimedOne();
    app.RunFor(kBarDone);
    EXPECT_FLOAT_EQ(panel->sliderGiftCompleteAll->fillAmount, 0);
    EXPECT_FALSE(Record().isCompleteAllTask);
}

TEST_F(PanelTest, ASaveAndAReloadKeepTheTasksTheirStatesTheStampAndTheBonusFlag) {
    Complete(1);
    Claim(1);
    Complete(2);
    Tasks()[0].taskValue = 2;
    Record().isCompleteAllTask = true;
    // A copy, since the load replaces the record that Tasks() refers to. It holds a collected, a
    // completed and a part-done task, so each state makes the round trip.
    const std::vector<DailyTaskData> tasks = Tasks();
    auto& data = *game::DataManager::instance;
    ASSERT_TRUE(data.SaveGame());
    data.LoadGame();  // the record read back as a new object, as after every scene load
    EXPECT_EQ(Text(Record().dailyTasks), Text(tasks));
    EXPECT_EQ(Record().dateTask, "03/07/2024");
    EXPECT_TRUE(Record().isCompleteAllTask);
    // The manager must follow the new record; a list kept from the old one would take progress
    // that no longer gets saved.
    EXPECT_EQ(&Tasks(), &Record().dailyTasks);
    EXPECT_FALSE(Manager().CheckNewDay());
    DailyTaskUI::updateUi();
    EXPECT_FALSE(ClaimShown(1));
    EXPECT_TRUE(ClaimShown(2));
    EXPECT_EQ(Row(0).txtFill->text, "2/3");
}

}  // namespace
}  // namespace daily_task_tests
