/*
 * Shows the day's tasks as rows with a countdown and a bar of collected tasks, and pays the
 * all-tasks bonus. OnEnable asks the manager for a day check, binds the rows and starts their
 * slide; Update repeats the check when the date changes under an open panel. Progress arrives from
 * the manager through updateUi, and a row's claim through ClaimedOne, the one path here that can
 * pay the bonus. Rows and tasks are matched by position, so both lists need the same length.
 */
#include "daily/DailyTaskUI.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/TimeHelper.h"
#include "daily/DailyTaskManager.h"
#include "daily/TaskDailyUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "rewards/Gift.h"
#include "rewards/PopupGetGift.h"

namespace game {

namespace {
GameData* Record() {
    return DataManager::Record();
}

// The row's first child is what slides; the row itself stays in place. Null for an unset row or
// one without children.
engine::RectTransform* Face(const engine::Ref<ElementUIDailyTask>& row) {
    if (!row || row->transform().childCount() == 0) return nullptr;
    return engine::RectTransform::Of(row->transform().GetChild(0));
}
}  // namespace

void DailyTaskUI::Fields(engine::Fields& f) {
    f("dailyTasks", dailyTasks);
    f("elementTaskUis", elementTaskUis);
    f("txtTimeCountDown", txtTimeCountDown);
    f("sliderGiftCompleteAll", sliderGiftCompleteAll);
    f("target", target);
    f("timeElementMove", timeElementMove);
    f("timeDuration", timeDuration);
}

void DailyTaskUI::updateUi() {
    if (auto panel = instance) panel->UpdateUI();
}

TypesGit DailyTaskUI::RandomType(engine::RandomSource& random) {
    constexpr TypesGit kinds[] = {TypesGit::MagnifyingGlass, TypesGit::LightBulb, TypesGit::Magnet};
    return kinds[random.Range(0, 3)];
}

void DailyTaskUI::OnEnable() {
    // A panel opened after midnight shows the new day's tasks.
    if (auto manager = DailyTaskManager::instance) manager->CheckNewDay();
    // Each opening animates the bar from empty, whereas a refresh continues from the value shown.
    fiill = 0;
    if (sliderGiftCompleteAll) sliderGiftCompleteAll->fillAmount = 0;
    RenderRows();
    // Fills in the countdown at once. RenderRows has just set shownDay_, so unless midnight falls
    // in between, this call returns after the text.
    Update();
    slide_ = StartRoutine(SlideRows());
    RenderGiftTotal();
}

void DailyTaskUI::OnDisable() {
    StopRoutine(slide_);
}

void DailyTaskUI::Update() {
    // Stops at 00:00:00 (the last second of the day), never below.
    if (txtTimeCountDown) txtTimeCountDown->text = TimeHelper::GetCountdownToEndOfDay();
    if (shownDay_.empty() || shownDay_ == TaskDailyUtility::GetTimeNow()) return;
    if (auto manager = DailyTaskManager::instance) manager->CheckNewDay();
    RenderRows();
    RenderGiftTotal();
}

void DailyTaskUI::RenderRows() {
    // Set before the early returns, so a missing manager or a count mismatch is not tried again on
    // each frame, only when the date changes or the panel reopens.
    shownDay_ = TaskDailyUtility::GetTimeNow();
    auto manager = DailyTaskManager::instance;
    if (!manager) return;
    const auto& tasks = manager->dailyTasks();
    if (tasks.size() != elementTaskUis.size())
        return engine::Log::Error("Daily task count does not match UI elements count.");
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!elementTaskUis[i]) continue;
        TypeTask type = tasks[i].typeTask;
        auto look = std::find_if(dailyTasks.begin(), dailyTasks.end(),
                                 [type](const auto& s) { return s && s->typeTask == type; });
        if (look == dailyTasks.end()) {
            engine::Log::Warning("DailyTaskUI: no look for task kind ", int(type));
            // The row is still bound to its task, so its progress and claim work without a picture
            // or name.
            elementTaskUis[i]->Init(int(i), {}, "");
            continue;
        }
        elementTaskUis[i]->Init(int(i), (*look)->taskImage, (*look)->taskName);
    }
}

// With the default times the first row starts after 0.1 + 0.5 = 0.6 seconds and the fifth after
// 0.1 + 5 * 0.5 = 2.6. A slide lasts 0.6 seconds, so each overlaps the next by 0.1.
engine::Routine DailyTaskUI::SlideRows() {
    for (const auto& row : elementTaskUis)
        if (auto* face = Face(row)) face->SetAnchoredPosition({kSlideFrom, face->anchoredPosition().y});
    co_await engine::WaitSeconds(kSlideWait);
    for (const auto& row : elementTaskUis) {
        co_await engine::WaitSeconds(timeDuration);
        if (auto* face = Face(row))
            engine::UiTween::AnchoredPosition(*face, {0, face->anchoredPosition().y}, timeElementMove)
                .SetEase(engine::Ease::OutBack);
    }
}

void DailyTaskUI::UpdateUI() {
    for (const auto& row : elementTaskUis)
        if (row) row->UpdateUI();
    RenderGiftTotal();
}

void DailyTaskUI::RenderGiftTotal() {
    // Recounted from the list rather than incremented, so repeated calls give the same total.
    // Three received tasks of a target of 5 make the bar's value 0.6.
    fill = 0;
    if (auto manager = DailyTaskManager::instance)
        for (const auto& t : manager->dailyTasks()) fill += t.state == StateDailyTask::Received;
    float value = target > 0 ? std::clamp(float(fill) / float(target), 0.0f, 1.0f) : 0;
    // The previous tween goes first, or two would write the bar at once. The new one starts from
    // fiill, the value last shown.
    bar_.Kill(false);
    engine::Ref<DailyTaskUI> self(this);
    bar_ = engine::Tween::Value(*this, fiill, value, kBarSeconds, [self](float v) {
        if (!self) return;
        self->fiill = v;
        if (self->sliderGiftCompleteAll) self->sliderGiftCompleteAll->fillAmount = v;
    });
}

void DailyTaskUI::ClaimedOne() {
    // Has to come first: it recounts fill, which the next line tests, and the row has already
    // marked its task received.
    RenderGiftTotal();
    if (target > 0 && fill >= target) PayBonusOnce();
}

void DailyTaskUI::PayBonusOnce() {
    GameData* data = Record();
    if (!data || data->isCompleteAllTask) return;
    // Set before the popup is called, so a further claim returns at the check above.
    data->isCompleteAllTask = true;
    // The claim popup runs the grant on itself and holds the gifts as pending from here on, so this
    // panel hiding or going cannot cut it short.
    PopupGetGift::Claim({Gift(RandomType(), kBonusBoosters), Gift(TypesGit::Coin, kBonusCoins)});
}

}  // namespace game

ENGINE_COMPONENT(game::DailyTaskUI)
