/*
 * Reads the two task tables under their field names and, once loaded, wipes state and progress so
 * that they hold unstarted tasks.
 */
#include "daily/DailyTaskTable.h"

#include "engine/data/Fields.h"

namespace game {

void DailyTaskTable::Fields(engine::Fields& f) {
    f("taskDefaul", taskDefaul);
    f("taskRandom", taskRandom);
}

void DailyTaskTable::OnLoaded() {
    for (auto* table : {&taskDefaul, &taskRandom})
        for (DailyTaskData& task : *table) {
            task.state = StateDailyTask::Unfinished;
            task.taskValue = 0;
        }
}

}  // namespace game

ENGINE_ASSET(game::DailyTaskTable)
