/*
 * Holds the one task keeper: the first to wake survives scene loads, later copies destroy their
 * own object, and loading and saving leave the record untouched.
 */
#include "daily/DailyTaskManager.h"

#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace game {

engine::Ref<DailyTaskManager> DailyTaskManager::instance;

void DailyTaskManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        // Returning here keeps instance on the first keeper.
        return;
    }
    instance = engine::Ref<DailyTaskManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}

void DailyTaskManager::LoadData(GameData&) {}

void DailyTaskManager::SaveData(GameData&) {}

void DailyTaskManager::UpdateTaskValue(TypeTask, int) {}

}  // namespace game

ENGINE_COMPONENT(game::DailyTaskManager)
