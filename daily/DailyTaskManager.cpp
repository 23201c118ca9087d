/*
 * Draws the day's tasks, adds reported progress to them and counts play time as progress of its
 * own. Awake copies the tables; Start and later returns to the foreground go through CheckNewDay,
 * which on a new day draws a list, stamps the date and restarts the minute count. Reports reach
 * UpdateTaskValue and end in a panel refresh. The list lives in the record when there is one and
 * in ownTasks_ until then, and LoadData hands it over.
 */
#include "daily/DailyTaskManager.h"

#include <algorithm>
#include <set>

#include "core/DataManager.h"
#include "core/DateTimeUtility.h"
#include "core/GameData.h"
#include "core/ShuffleExtension.h"
#include "daily/DailyTaskUI.h"
#include "daily/TaskDailyUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
constexpr int kPlayTenUntil = 10;  // minutes that also count for the ten-minute task

GameData* Record() {
    return DataManager::Record();
}

std::string Name(TypeTask type) {
    return engine::EnumNames<TypeTask>::NameOf(type);
}
}  // namespace

void DailyTaskManager::Report(TypeTask type, int value) {
    if (auto manager = instance) return manager->UpdateTaskValue(type, value);
    engine::Log::Info("DailyTaskManager: none running, the report of ", Name(type), " is dropped");
}

void DailyTaskManager::Fields(engine::Fields& f) {
    f("tables", tables);
}

void DailyTaskManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    if (!tables) tables = engine::Resources::Load<DailyTaskTable>(kTablesPath);
    if (!tables) return engine::Log::Error("DailyTaskManager: no task tables at '", kTablesPath, "'");
    taskDefaul = tables->taskDefaul;
    taskRandom = tables->taskRandom;
}

void DailyTaskManager::Start() {
    started_ = true;
    // A draw has already started the count inside CheckNewDay; with today's list kept, it has to
    // start here.
    if (!CheckNewDay()) TaskTime();
}

void DailyTaskManager::OnApplicationFocus(bool focus) {
    // Until Start has run, the first day check is still to come, so focus changes are ignored.
    if (focus && started_) CheckNewDay();
}

void DailyTaskManager::OnApplicationPause(bool paused) {
    if (!paused && started_) CheckNewDay();
}

std::vector<DailyTaskData>& DailyTaskManager::dailyTasks() {
    GameData* data = Record();
    // Which list this refers to changes once a record appears, so callers fetch it anew rather
    // than keep the reference.
    return data ? data->dailyTasks : ownTasks_;
}

DailyTaskData* DailyTaskManager::Find(TypeTask type) {
    auto& tasks = dailyTasks();
    auto found =
        std::find_if(tasks.begin(), tasks.end(), [type](const auto& t) { return t.typeTask == type; });
    return found == tasks.end() ? nullptr : &*found;
}

void DailyTaskManager::UpdateTaskValue(TypeTask type, int value) {
    DailyTaskData* task = Find(type);
    if (!task) return engine::Log::Info("Task with type ", Name(type), " not found.");
    // At 8 of 10, a report of 5 gives 13, which is cut to 10 and completes the task. Completed and
    // received tasks ignore the value, but the panel is still refreshed.
    if (task->state == StateDailyTask::Unfinished) {
        task->taskValue += value;
        if (task->taskValue >= task->taskTarget) {
            task->state = StateDailyTask::Completed;
            task->taskValue = task->taskTarget;
        }
    }
    DailyTaskUI::updateUi();
}

bool DailyTaskManager::CheckNewDay() {
    // Without a record there is no stamp to compare, so an empty own list stands for a new day.
    bool newDay = Record() ? TaskDailyUtility::IsNewDay() : ownTasks_.empty();
    if (!newDay) return false;
    dailyTasks().clear();
    RandomDailyTask();
    TaskDailyUtility::SaveDayNow();
    // The new day's play time counts from now, also when a count of the old day still runs.
    StopRoutine(timeCount_);
    // TaskTime returns early while this handle is set or time has reached the limit, so both are
    // reset before it is called.
    timeCount_ = {};
    time = 0;
    TaskTime();
    DailyTaskUI::updateUi();
    return true;
}

void DailyTaskManager::RandomDailyTask() {
    std::vector<DailyTaskData> tasks = taskDefaul;
    std::set<TypeTask> drawn;
    // The fixed kinds count as drawn from the outset, which keeps the pool from repeating them.
    for (const auto& t : tasks) drawn.insert(t.typeTask);
    // The pool's kinds beside the fixed ones: a table short of two would otherwise draw for ever.
    std::set<TypeTask> open;
    for (const auto& t : taskRandom)
        if (!drawn.count(t.typeTask)) open.insert(t.typeTask);
    if (open.size() < 2)
        engine::Log::Error("DailyTaskManager: the pool has ", int(open.size()),
                           " kinds beside the fixed tasks, two are drawn");
    // Three fixed tasks and four open kinds give 5; with a single open kind it is 4, which lets
    // the loop below end.
    const size_t wanted = taskDefaul.size() + std::min<size_t>(2, open.size());
    while (tasks.size() < wanted) {
        // A kind already drawn is rejected and the draw repeated, so a kind listed twice in the
        // pool can still be taken only once.
        const DailyTaskData& pick = taskRandom[size_t(Source().Range(0, int(taskRandom.size())))];
        if (drawn.insert(pick.typeTask).second) tasks.push_back(pick);
    }
    for (auto& t : tasks) {
        t.state = StateDailyTask::Unfinished;
        t.taskValue = 0;
    }
    ShuffleExtension::Shuffle(tasks, Source());
    dailyTasks() = std::move(tasks);
}

engine::RandomSource& DailyTaskManager::Source() {
    if (!random_)
        random_ = std::make_shared<engine::RandomSource>(uint64_t(DateTimeUtility::GetNow().ToSeconds()));
    return *random_;
}

void DailyTaskManager::TaskTime() {
    if (timeCount_ || time >= kMaxMinutes) return;
    if (!Find(TypeTask::PlayGame10Minute) && !Find(TypeTask::PlayGame20Minute)) return;
    // Leaves the handle empty on an inactive object, so a later call can still start the count.
    if (!gameObject().activeInHierarchy()) return;
    timeCount_ = StartRoutine(TimeCount());
}

engine::Routine DailyTaskManager::TimeCount() {
    // Minutes 1 to 10 advance both play-time tasks, 11 to 20 only the twenty-minute one.
    while (time < kMaxMinutes) {
        co_await engine::WaitSeconds(kMinuteSeconds);
        ++time;
        if (time <= kPlayTenUntil) UpdateTaskValue(TypeTask::PlayGame10Minute, 1);
        UpdateTaskValue(TypeTask::PlayGame20Minute, 1);
    }
    timeCount_ = {};
}

void DailyTaskManager::LoadData(GameData& data) {
    // Tasks drawn before any record existed become the record's when it has none of its own.
    if (!ownTasks_.empty() && data.dailyTasks.empty()) {
        // The date goes over together with the tasks, so the adopted list carries today's stamp.
        data.dailyTasks = std::move(ownTasks_);
        data.dateTask = TaskDailyUtility::GetTimeNow();
    }
    // When the record brought tasks of its own, the early draw and its progress are dropped here.
    ownTasks_.clear();
    // A scene load after midnight gives the new day's tasks.
    if (started_) CheckNewDay();
}

void DailyTaskManager::SaveData(GameData& data) {
    // For the live record both addresses are the same and nothing is copied; another GameData
    // receives a copy of the list.
    if (&dailyTasks() != &data.dailyTasks) data.dailyTasks = dailyTasks();
}

}  // namespace game

ENGINE_COMPONENT(game::DailyTaskManager)
