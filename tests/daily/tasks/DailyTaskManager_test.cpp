/*
 * Exercises the draw, the task tables, progress reports, the change of day and the play-time count
 * on the running app. The base fixture has already drawn once with its seeded source, so a test
 * starts with five tasks on the save record, then redraws through a cleared stamp or puts known
 * kinds in place with SetTasks. Time moves in two separate ways: SetNow changes the device clock
 * that the date check reads, while PlayFor runs scaled frames that feed the minute count.
 */
#include "daily/DailyTaskManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "daily/DailyTaskUI.h"
#include "daily/TaskDailyUtility.h"
#include "daily/tasks/DailyTaskTest.h"
#include "engine/runtime/Runtime.h"

namespace daily_task_tests {
namespace {

using engine::DateTime;

// The kinds a draw must contain whatever the seed; the other two of its five come from the pool.
const std::set<TypeTask> kFixed = {TypeTask::UerSpin3Time, TypeTask::ClaimDailyReward,
                                   TypeTask::Finish1Episode};

TEST_F(DailyTaskTest, ADrawStampsTheFullDateOnTheRecordsOwnList) {
    EXPECT_EQ(Record().dateTask, "03/07/2024");
    EXPECT_EQ(Tasks().size(), 5u);
    // Compares addresses, not contents: with a copy, progress written through the manager would
    // not reach the record that is saved.
    EXPECT_EQ(&Tasks(), &Record().dailyTasks) << "the manager works on the record's own list";
}

TEST_F(DailyTaskTest, EachDrawHoldsTheThreeFixedTasksAndTwoDifferentPoolTasksFreshFromTheTables) {
    std::set<std::vector<TypeTask>> orders;
    for (int draw = 0; draw < 40; ++draw) {
        // Plants one collected task first, so a draw that appended to the old list would show in
        // the size and one that kept an old state in the checks below.
        Tasks().assign(1, DailyTaskData(TypeTask::Finish1Map, StateDailyTask::Received, 3, 3, 20));
        DrawToday();
        ASSERT_EQ(Tasks().size(), 5u);
        const std::vector<TypeTask> types = Types();
        // The set folds duplicates, so a size of 5 out of 5 tasks means that no kind was drawn
        // twice.
        std::set<TypeTask> kinds(types.begin(), types.end());
        EXPECT_EQ(kinds.size(), 5u) << "no kind twice";
        for (TypeTask f : kFixed) EXPECT_TRUE(kinds.count(f));
        for (const auto& t : Tasks()) {
            EXPECT_EQ(t.state, StateDailyTask::Unfinished);
            EXPECT_EQ(t.taskValue, 0);
            // This kind has an enum value but no table entry, so a draw cannot produce it.
            EXPECT_NE(t.typeTask, TypeTask::Found300Items);
        }
        orders.insert(Types());
    }
    // Lists count as different when their order differs too. Nine pool kinds make 36 pairs and
    // five places 120 orders, so 40 draws rarely repeat, while a fixed list would leave the set at
    // 1.
    EXPECT_GT(orders.size(), 10u) << "shuffled, and the pool varies";

    // The same seed draws the same day.
    random->Seed(99);
    DrawToday();
    std::vector<TypeTask> first = Types();
    random->Seed(99);
    // The cleared stamp inside DrawToday forces this second draw. With today's stamp left in place
    // the list would just be kept, and the comparison would pass without testing the seed.
    DrawToday();
    EXPECT_EQ(Types(), first);
}

TEST_F(DailyTaskTest, TheTablesGiveEachKindItsTargetAndCoins) {
    struct Entry {
        TypeTask type;
        int target, coins;
    };
    const Entry expected[] = {
        {TypeTask::UerSpin3Time, 3, 20},        {TypeTask::ClaimDailyReward, 1, 5},
        {TypeTask::Finish1Episode, 1, 20},      {TypeTask::Finish1Map, 3, 20},
        {TypeTask::User5Booster, 5, 5},         {TypeTask::Collect20MiniCoins, 20, 20},
        {TypeTask::Collect10StaskCoins, 10, 5}, {TypeTask::Complete1Event, 1, 5},
        {TypeTask::User2BoosterInEvent, 1, 5},  {TypeTask::Finish2Map, 2, 5},
        {TypeTask::PlayGame10Minute, 10, 5},    {TypeTask::PlayGame20Minute, 20, 5},
    };
    // The fixed table goes first and the pool after it, matching the order of the expected
    // entries, which are compared by position.
    std::vector<DailyTaskData> all = Manager().taskDefaul;
    all.insert(all.end(), Manager().taskRandom.begin(), Manager().taskRandom.end());
    // Stops the test on a different size, because the loop indexes the expected array by the
    // manager's count.
    ASSERT_EQ(all.size(), std::size(expected));
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].typeTask, expected[i].type) << i;
        EXPECT_EQ(all[i].taskTarget, expected[i].target) << i;
        EXPECT_EQ(all[i].taskRewardCoin, expected[i].coins) << i;
    }
}

TEST_F(DailyTaskTest, AReportAddsUpToTheTargetLeavesDoneTasksAloneAndLogsAKindNotDrawn) {
    SetTasks({TypeTask::UerSpin3Time, TypeTask::ClaimDailyReward, TypeTask::Finish1Episode,
              TypeTask::Finish1Map, TypeTask::User5Booster});
    Task(TypeTask::UerSpin3Time)->taskValue = 2;
    // 2 plus 5 would be 7; the target of 3 caps it, and the same call moves the state to
    // Completed.
    Manager().UpdateTaskValue(TypeTask::UerSpin3Time, 5);
    EXPECT_EQ(Task(TypeTask::UerSpin3Time)->state, StateDailyTask::Completed);
    EXPECT_EQ(Task(TypeTask::UerSpin3Time)->taskValue, 3) << "capped at the target";

    Manager().UpdateTaskValue(TypeTask::UerSpin3Time, 1);
    EXPECT_EQ(Task(TypeTask::UerSpin3Time)->taskValue, 3);
    // The value stays at 0 of 1 here, so a report that is still ignored shows that the Received
    // state blocks it and not the cap.
    Task(TypeTask::Finish1Episode)->state = StateDailyTask::Received;
    game::DailyTaskManager::Report(TypeTask::Finish1Episode);
    EXPECT_EQ(Task(TypeTask::Finish1Episode)->state, StateDailyTask::Received);
    EXPECT_EQ(Task(TypeTask::Finish1Episode)->taskValue, 0);

    // A kind in no table and a pool kind missing from this list take the same path: one log line
    // and no change.
    game::DailyTaskManager::Report(TypeTask::Found300Items);
    game::DailyTaskManager::Report(TypeTask::PlayGame10Minute);
    EXPECT_EQ(InfoLines("Task with type Found300Items not found."), 1);
    EXPECT_EQ(InfoLines("Task with type PlayGame10Minute not found."), 1);
}

TEST_F(DailyTaskTest, AReportWithNoManagerIsOneLineAndNothingElse) {
    engine::Destroy(&Manager().gameObject());
    // The frame lets the destroy take effect. Manager() must not be used from here on, since its
    // object is gone.
    app.RunFrames(1);
    ASSERT_FALSE(game::DailyTaskManager::instance);
    game::DailyTaskManager::Report(TypeTask::Finish1Episode);
    game::DailyTaskUI::updateUi();  // no panel either
    EXPECT_EQ(InfoLines("DailyTaskManager: none running, the report of Finish1Episode is dropped"), 1);
}

// The day test over the device clock: a stamp from "before" (or a stored text), the clock at "after".
TEST_F(DailyTaskTest, ANewDateRedrawsAndTheSameDateKeepsTheTasksWithTheirProgress) {
    struct Case {
        // Left empty in the rows that give a stamp, because that text overwrites whatever the draw
        // wrote.
        DateTime before;
        const char* stamp;  // instead of before's stamp when set
        DateTime after;
        bool redraw;
        const char* why;
    };
    // The stamp is compared as whole text. Comparing the day number alone would miss 5 January to
    // 5 February, and looking only for a later date would miss the clock set back. The last row
    // redraws although its date matches, since the added time makes the text differ.
    const Case cases[] = {
        {{2024, 3, 7, 0, 0, 0}, nullptr, {2024, 3, 7, 23, 59, 59}, false, "the same day"},
        {{2024, 3, 7, 23, 59, 59}, nullptr, {2024, 3, 8, 0, 0, 0}, true, "the next day"},
        {{2024, 1, 31, 12}, nullptr, {2024, 2, 1, 12}, true, "a month's end"},
        {{2023, 12, 31, 22}, nullptr, {2024, 1, 1, 1}, true, "a year's end"},
        {{2024, 2, 29, 10}, nullptr, {2024, 3, 29, 10}, true, "29 February to 29 March"},
        {{2024, 1, 5, 10}, nullptr, {2024, 2, 5, 10}, true, "the same day of the next month"},
        {{2023, 3, 7, 10}, nullptr, {2024, 3, 7, 10}, true, "the same date a year on"},
        {{2024, 3, 8, 10}, nullptr, {2024, 3, 7, 10}, true, "the clock set back a day"},
        {{}, "7", {2024, 3, 7, 10}, true, "an old bare day number"},
        {{}, "01/01/0001 00:00:00", {2024, 3, 7, 10}, true, "the new record's smallest date"},
        {{}, "03/07/2024 09:00:00", {2024, 3, 7, 10}, true, "a stamp with a time"},
    };
    for (const Case& c : cases) {
        SetNow(c.before);
        DrawToday();
        if (c.stamp) Record().dateTask = c.stamp;
        // Marks two entries with progress and a collected state. A kept list still has both; a
        // fresh one has 0 and Unfinished at these places, whichever kinds land there.
        Tasks()[0].taskValue = 1;
        Tasks()[1].state = StateDailyTask::Received;
        SetNow(c.after);
        EXPECT_EQ(Manager().CheckNewDay(), c.redraw) << c.why;
        // The first ten characters are the date without the time, such as 03/07/2024, which is the
        // form a draw stamps.
        EXPECT_EQ(Record().dateTask, c.redraw
                                         ? game::TaskDailyUtility::GetTimeNow()
                                         : (c.stamp ? c.stamp : c.before.ToInvariantString().substr(0, 10)))
            << c.why;
        EXPECT_EQ(Tasks()[0].taskValue, c.redraw ? 0 : 1) << c.why;
        EXPECT_EQ(Tasks()[1].state, c.redraw ? StateDailyTask::Unfinished : StateDailyTask::Received)
            << c.why;
    }
}

TEST_F(DailyTaskTest, ComingBackToTheForegroundAfterMidnightRedrawsAndRestartsThePlayTime) {
    SetNow({2024, 3, 7, 23, 50});
    DrawToday();
    SetTasks({TypeTask::UerSpin3Time, TypeTask::ClaimDailyReward, TypeTask::Finish1Episode,
              TypeTask::PlayGame20Minute, TypeTask::Finish1Map});
    // Started after the list is set, because counting depends on a play-time kind being on it.
    Manager().TaskTime();
    // The extra second carries the run past the end of the third minute, so the count does not
    // hang on the exact boundary.
    PlayFor(3 * 60 + 1);
    EXPECT_EQ(Manager().time, 3);
    Task(TypeTask::Finish1Map)->taskValue = 2;

    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    // The clock passes midnight while the app is away and before the Foreground event is posted,
    // so the return is what finds the new date.
    SetNow({2024, 3, 8, 7, 0});
    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.RunFrames(2);
    EXPECT_EQ(Record().dateTask, "03/08/2024");
    ASSERT_EQ(Tasks().size(), 5u);
    for (const auto& t : Tasks()) EXPECT_EQ(t.taskValue, 0);
    EXPECT_EQ(Manager().time, 0) << "the new day's play time counts from the redraw";

    // Still the same day at the next return: nothing changes.
    std::vector<TypeTask> drawn = Types();
    Tasks()[0].taskValue = 1;
    // A return by focus this time. The kinds, their order and the planted 1 must all survive it.
    app.runtime().PostAppEvent(engine::AppEvent::FocusLost);
    app.runtime().PostAppEvent(engine::AppEvent::FocusGained);
    app.RunFrames(1);
    EXPECT_EQ(Types(), drawn);
    EXPECT_EQ(Tasks()[0].taskValue, 1);
}

TEST_F(DailyTaskTest, PlayTimeCountsTwentyMinutesOfGameTimeARunAndOnlyWhenAPlayTimeTaskIsDrawn) {
    struct Case {
        std::vector<TypeTask> tasks;
        int ten, twenty;  // values after 25 minutes; -1: not drawn
        bool counts;
    };
    const std::vector<TypeTask> fixed = {TypeTask::UerSpin3Time, TypeTask::ClaimDailyReward,
                                         TypeTask::Finish1Episode};
    // Builds a list shaped like a real draw: the three fixed kinds plus two from the pool.
    auto with = [&](TypeTask a, TypeTask b) {
        std::vector<TypeTask> v = fixed;
        v.push_back(a);
        v.push_back(b);
        return v;
    };
    const Case cases[] = {
        {with(TypeTask::PlayGame10Minute, TypeTask::PlayGame20Minute), 10, 20, true},
        {with(TypeTask::PlayGame20Minute, TypeTask::Finish1Map), -1, 20, true},
        {with(TypeTask::Finish1Map, TypeTask::User5Booster), -1, -1, false},
    };
    for (const Case& c : cases) {
        // The cases share one manager, and a counted case leaves the time at 20, where the next
        // count would already be over.
        Manager().time = 0;
        SetTasks(c.tasks);
        Manager().TaskTime();
        EXPECT_EQ(Manager().counting(), c.counts);
        // 9:59 of play gives 9, since only whole minutes count.
        PlayFor(9 * 60 + 59);  // the tenth minute is not over yet
        if (c.ten >= 0) {
            EXPECT_EQ(Task(TypeTask::PlayGame10Minute)->taskValue, 9);
        }
        // Brings the total to 25:59, past both targets, so the values and the stop at 20 are read
        // well after the end.
        PlayFor(16 * 60);
        if (c.ten >= 0) {
            EXPECT_EQ(Task(TypeTask::PlayGame10Minute)->taskValue, c.ten);
            EXPECT_EQ(Task(TypeTask::PlayGame10Minute)->state, StateDailyTask::Completed);
        }
        if (c.twenty >= 0) {
            EXPECT_EQ(Task(TypeTask::PlayGame20Minute)->taskValue, c.twenty);
        }
        EXPECT_EQ(Manager().time, c.counts ? 20 : 0);
        EXPECT_FALSE(Manager().counting()) << "the count ends at 20 minutes";
    }
}

}  // namespace
}  // namespace daily_task_tests
