// Three days of daily tasks through the test kit: the game starts into the menu, the player opens the
// daily screen, plays, claims with taps, and the calendar moves on under the running app.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/PopupController.h"
#include "core/PopupName.h"
#include "daily/DailyTaskManager.h"
#include "daily/DailyTaskUI.h"
#include "engine/platform/DeviceClock.h"
#include "engine/runtime/Runtime.h"
#include "menu/MenuTest.h"

namespace {

using game::DailyTaskData;
using game::StateDailyTask;

constexpr int kDailyScreen = 4;
constexpr double kRowsIn = 3.5;  // seconds: every row has slid in
constexpr double kPayments = 9;  // seconds: coins landed, the claim popup done
constexpr int kBonusCoins = 100;

class ThreeDaysTest : public menu_tests::MenuTest {
protected:
    void SetDay(const engine::DateTime& t) {
        engine::Device::Get().SetClock(std::make_shared<engine::FakeDeviceClock>(t));
    }
    std::vector<DailyTaskData>& Tasks() { return game::DailyTaskManager::instance->dailyTasks(); }
    // Plays each task of today to its target through the one report call the senders use.
    void PlayEveryTask() {
        for (const DailyTaskData t : Tasks())
            for (int i = 0; i < t.taskTarget; ++i) game::DailyTaskManager::Report(t.typeTask);
    }
    bool ClaimRow(int row) {
        return app.Click("DailyTaskPanel/Rows/Task" + std::to_string(row) + "/Face/BtnClaim");
    }
    int Coins(int from, int to) {
        int n = 0;
        for (int i = from; i < to; ++i) n += Tasks()[size_t(i)].taskRewardCoin;
        return n;
    }
    int ClaimPopups() {
        auto popups = game::PopupController::instance;
        return popups &&
               popups->transform().Find(game::PopupNameText(game::PopupName::PopupClaim) + "(Clone)");
    }
};

TEST_F(ThreeDaysTest, DrawPlayClaimAndRedrawOverThreeDays) {
    SetDay({2024, 5, 2, 9, 30});
    Arrive();
    EXPECT_EQ(Record().dateTask, "05/02/2024") << "the first start drew the day";
    ASSERT_EQ(Tasks().size(), 5u);
    Pager()->SetPositionStart(kDailyScreen);
    app.RunFor(kRowsIn);
    ASSERT_TRUE(game::DailyTaskUI::instance);

    // Day 1: every task played and collected; the fifth claim pays the bonus.
    PlayEveryTask();
    app.RunFrames(1);
    int coins = Record().coin;
    int boosters = Record().hintNum + Record().magNum + Record().compassNum;
    const int dayOneCoins = Coins(0, 5);
    for (int row = 0; row < 5; ++row) ASSERT_TRUE(ClaimRow(row)) << row;
    EXPECT_TRUE(Record().isCompleteAllTask);
    app.RunFor(kPayments);
    EXPECT_EQ(Record().coin, coins + dayOneCoins + kBonusCoins);
    EXPECT_EQ(Record().hintNum + Record().magNum + Record().compassNum, boosters + 3);
    for (const auto& t : Tasks()) EXPECT_EQ(t.state, StateDailyTask::Received);

    // Day 2 comes while the panel is up: its countdown reaches the end of the day and the rows show the new
    // draw.
    SetDay({2024, 5, 2, 23, 59, 58});
    app.RunFrames(1);
    EXPECT_EQ(game::DailyTaskUI::instance->txtTimeCountDown->text, "00:00:01");
    SetDay({2024, 5, 3, 0, 0, 1});
    app.RunFrames(1);
    EXPECT_EQ(Record().dateTask, "05/03/2024");
    for (const auto& t : Tasks()) EXPECT_EQ(t.state, StateDailyTask::Unfinished);
    app.RunFor(kRowsIn);
    const DailyTaskData first = Tasks()[0];
    for (int i = 0; i < first.taskTarget; ++i) game::DailyTaskManager::Report(first.typeTask);
    app.RunFrames(1);
    coins = Record().coin;
    ASSERT_TRUE(ClaimRow(0));
    app.RunFor(kPayments);
    EXPECT_EQ(Record().coin, coins + first.taskRewardCoin);

    // Day 3 begins while the app is in the background: the return redraws.
    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    SetDay({2024, 5, 4, 8, 0});
    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.RunFrames(2);
    EXPECT_EQ(Record().dateTask, "05/04/2024");
    app.RunFor(kRowsIn);
    PlayEveryTask();
    app.RunFrames(1);
    coins = Record().coin;
    boosters = Record().hintNum + Record().magNum + Record().compassNum;
    const int dayThreeCoins = Coins(0, 5);
    for (int row = 0; row < 5; ++row) ASSERT_TRUE(ClaimRow(row)) << row;
    EXPECT_EQ(ClaimPopups(), 0) << "the bonus is paid once for the record";
    app.RunFor(kPayments);
    EXPECT_EQ(Record().coin, coins + dayThreeCoins);
    EXPECT_EQ(Record().hintNum + Record().magNum + Record().compassNum, boosters);

    // What was played is what the store holds.
    ASSERT_TRUE(game::DataManager::instance->SaveGame());
    auto stored = game::DataManager::instance->DataHandler().Load();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->dateTask, "05/04/2024");
    EXPECT_TRUE(stored->isCompleteAllTask);
    ASSERT_EQ(stored->dailyTasks.size(), 5u);
    for (const auto& t : stored->dailyTasks) EXPECT_EQ(t.state, StateDailyTask::Received);
}

}  // namespace
