#pragma once
// The daily task panel of the menu's daily screen: today's five tasks as rows, a countdown to the end
// of the day, and the all-tasks bar. The bar's bonus (a random booster x3 and 100 coins, through the
// claim popup) is decided and paid at the claim that collects the last task, once in the life of the
// record. The panel goes with its scene and clears its instance then; the refresh hook is safe
// without a panel.
#include <string>
#include <vector>

#include "core/TypesGit.h"
#include "daily/ElementUIDailyTask.h"
#include "daily/TaskScriptable.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DailyTaskUI : public engine::SingletonComponent<DailyTaskUI> {
public:
    static constexpr float kSlideFrom = 1500;  // anchored x of a row before it slides in
    static constexpr float kSlideWait = 0.1f;  // seconds before the first row's pause
    static constexpr float kBarSeconds = 1;    // the all-tasks bar's animation
    static constexpr int kBonusBoosters = 3;
    static constexpr int kBonusCoins = 100;

    std::vector<engine::Ref<TaskScriptable>> dailyTasks;  // one per task kind
    std::vector<engine::Ref<ElementUIDailyTask>> elementTaskUis;
    engine::Ref<engine::Text> txtTimeCountDown;
    engine::Ref<engine::Image> sliderGiftCompleteAll;  // filled
    int target = 5;                                    // collected tasks for a full bar
    int fill = 0;                                      // collected tasks at the last recount
    float fiill = 0;                                   // the bar's shown value
    float timeElementMove = 0.6f;                      // seconds of one row's slide
    float timeDuration = 0.5f;                         // seconds before each row's slide

    // The refresh hook of the task service: redraws the live panel, if any.
    static void updateUi();
    // The bonus's booster kind: magnifying glass, light bulb or magnet, uniform.
    static TypesGit RandomType(engine::RandomSource& random = engine::Random::Source());

    // Every row, then the bar.
    void UpdateUI();
    // Recounts the collected tasks and animates the bar to fill / target (empty for a target of 0).
    void RenderGiftTotal();
    // After a row's claim: the bar, and the bonus when this claim collected the last task.
    void ClaimedOne();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RenderRows();
    engine::Routine SlideRows();
    void PayBonusOnce();

    std::string shownDay_;  // the day the rows were drawn for
    engine::RoutineHandle slide_;
    engine::TweenHandle bar_;
};

}  // namespace game
