#pragma once
// Keeper of the day's tasks, placed in the start-up scene and kept across scene loads. It takes part in
// persistence from the first scene on, so the record is written from then on; for now it leaves the
// tasks in the record as they are.
#include "core/IDataPersistence.h"
#include "core/TypeTask.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy is the instance and is kept across scene loads; a later one destroys its own object.
class DailyTaskManager
    : public engine::SingletonComponent<
          DailyTaskManager,
          engine::SingletonPolicy{.secondCopy = engine::SecondCopy::DestroysItself, .keptAcrossLoads = true}>,
      public IDataPersistence {
public:
    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // Progress on a task of the day; the senders always pass 1. Nothing is counted yet: the day's tasks
    // come with the daily panel.
    void UpdateTaskValue(TypeTask type, int value);
};

}  // namespace game
