/*
 * Builds a task from its five values and lists them for the save record.
 */
#include "core/DailyTaskData.h"

#include "core/EnumNumberField.h"

namespace game {

DailyTaskData::DailyTaskData(TypeTask typeTask, StateDailyTask state, int taskValue, int taskTarget,
                             int taskRewardCoin)
    : typeTask(typeTask),
      state(state),
      taskValue(taskValue),
      taskTarget(taskTarget),
      taskRewardCoin(taskRewardCoin) {}

void DailyTaskData::Fields(engine::Fields& f) {
    // Both enums are stored as numbers, so renumbering their values would change the meaning of
    // tasks already saved.
    EnumNumberField(f, "typeTask", typeTask);
    EnumNumberField(f, "state", state);
    f("taskValue", taskValue);
    f("taskTarget", taskTarget);
    f("taskRewardCoin", taskRewardCoin);
}

}  // namespace game
