/*
 * Registers the text names of the three states, for code that handles enums by name.
 */
#include "core/StateDailyTask.h"

#include "engine/data/EnumNames.h"

ENGINE_ENUM(game::StateDailyTask, {"Unfinished", game::StateDailyTask::Unfinished},
            {"Completed", game::StateDailyTask::Completed}, {"Received", game::StateDailyTask::Received})
