#pragma once
// One of the day's tasks, stored inside the save record.
#include "core/StateDailyTask.h"
#include "core/TypeTask.h"
#include "engine/data/Fields.h"

namespace game {

class DailyTaskData {
public:
    TypeTask typeTask = TypeTask::UerSpin3Time;
    StateDailyTask state = StateDailyTask::Unfinished;
    int taskValue = 0;  // progress so far
    int taskTarget = 0;
    int taskRewardCoin = 0;

    DailyTaskData() = default;
    DailyTaskData(TypeTask typeTask, StateDailyTask state, int taskValue, int taskTarget, int taskRewardCoin);

    void Fields(engine::Fields& f);
};

}  // namespace game
