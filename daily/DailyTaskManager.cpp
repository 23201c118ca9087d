#include "daily/DailyTaskManager.h"

#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace game {

void DailyTaskManager::LoadData(GameData&) {}

void DailyTaskManager::SaveData(GameData&) {}

void DailyTaskManager::UpdateTaskValue(TypeTask, int) {}

}  // namespace game

ENGINE_COMPONENT(game::DailyTaskManager)
