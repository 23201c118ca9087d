#pragma once
// Keeper of the day's tasks, placed in the start-up scene and kept across scene loads: five tasks a
// calendar day (the three fixed ones and two drawn from the pool), their progress from every sender,
// and the count of play time. Today's list is the live record's own list, so every change goes out
// with the next save. Senders report through Report, which is safe before or without a manager.
#include <memory>
#include <vector>

#include "core/DailyTaskData.h"
#include "core/IDataPersistence.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskTable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy is the instance and is kept across scene loads; a later one destroys its own object.
class DailyTaskManager
    : public engine::SingletonComponent<
          DailyTaskManager,
          engine::SingletonPolicy{.secondCopy = engine::SecondCopy::DestroysItself, .keptAcrossLoads = true}>,
      public IDataPersistence {
public:
    static constexpr int kTasksPerDay = 5;
    static constexpr float kMinuteSeconds = 60;  // game time per counted minute
    static constexpr int kMaxMinutes = 20;       // counted per run of the app
    static constexpr const char* kTablesPath = "Database/DailyTasks";

    engine::Ref<DailyTaskTable> tables;                 // kTablesPath when the scene sets none
    std::vector<DailyTaskData> taskDefaul, taskRandom;  // copied from tables when the manager wakes
    int time = 0;                                       // minutes counted in this run; never saved

    // The one way to report progress: to the live manager, or one information line when there is none.
    static void Report(TypeTask type, int value = 1);

    // Today's tasks: the live record's list (the manager's own while no record exists).
    std::vector<DailyTaskData>& dailyTasks();
    // The first of today's tasks of that kind; none when it was not drawn. Valid for the call only.
    DailyTaskData* Find(TypeTask type);

    // Progress on the first task of that kind; a completed task stays at its target. Logs
    // "Task with type {0} not found." for a kind not drawn today.
    void UpdateTaskValue(TypeTask type, int value);

    // Draws today's tasks when the stamp is another day's: a new draw starts the play time over.
    // True when it drew. Runs at the start, on return to the foreground and when the panel opens.
    bool CheckNewDay();
    // The draw: the fixed tasks and two different pool tasks, shuffled, as fresh copies of the tables.
    void RandomDailyTask();
    // Starts the play-time count when a play-time task is among today's and none runs.
    void TaskTime();
    bool counting() const { return bool(timeCount_); }

    // The draw's source. By default the manager's own, seeded from the device clock at the first draw, so
    // the draw leaves the engine's shared sequence (the levels' spawns) as it was.
    void SetRandomSource(std::shared_ptr<engine::RandomSource> source) { random_ = std::move(source); }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Routine TimeCount();
    engine::RandomSource& Source();

    std::vector<DailyTaskData> ownTasks_;  // today's tasks while no record is held
    std::shared_ptr<engine::RandomSource> random_;
    engine::RoutineHandle timeCount_;
    bool started_ = false;
};

}  // namespace game
