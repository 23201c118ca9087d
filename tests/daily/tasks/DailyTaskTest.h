#pragma once
// The daily tasks on the game's own content: the start-up scene's services (the task manager among
// them) with the popup controller, on a device clock the test sets and a seeded draw.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/DailyTaskData.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "rewards/ShopTest.h"

namespace daily_task_tests {

using game::DailyTaskData;
using game::StateDailyTask;
using game::TypeTask;

class DailyTaskTest : public shop_tests::ShopTest {
protected:
    DailyTaskTest() {
        manager = game::DailyTaskManager::instance;
        EXPECT_TRUE(manager);
        if (manager) manager->SetRandomSource(random);
        if (manager) DrawToday();  // the start drew on the machine's date, before the clock was set
    }

    game::DailyTaskManager& Manager() { return *manager; }
    std::vector<DailyTaskData>& Tasks() { return Manager().dailyTasks(); }
    std::vector<TypeTask> Types() {
        std::vector<TypeTask> types;
        for (const auto& t : Tasks()) types.push_back(t.typeTask);
        return types;
    }
    DailyTaskData* Task(TypeTask type) { return Manager().Find(type); }
    // A fresh draw for the clock's day, whatever the stamp said.
    void DrawToday() {
        Record().dateTask.clear();
        Manager().CheckNewDay();
    }
    // Today's tasks set to these kinds, as the tables give them.
    void SetTasks(const std::vector<TypeTask>& types) {
        std::vector<DailyTaskData> all = Manager().taskDefaul;
        all.insert(all.end(), Manager().taskRandom.begin(), Manager().taskRandom.end());
        Tasks().clear();
        for (TypeTask type : types)
            for (const auto& t : all)
                if (t.typeTask == type) Tasks().push_back(t);
    }
    // Game time at 20 times the speed: frames of a third of a second, the longest the engine steps.
    void PlayFor(double gameSeconds) {
        constexpr float kScale = 20;
        engine::Time::SetTimeScale(kScale);
        app.RunFor(gameSeconds / kScale);
        engine::Time::SetTimeScale(1);
    }
    int InfoLines(const std::string& text) { return Lines(engine::LogLevel::Info, text); }

    std::shared_ptr<engine::RandomSource> random = std::make_shared<engine::RandomSource>(5);
    engine::Ref<game::DailyTaskManager> manager;
};

}  // namespace daily_task_tests
