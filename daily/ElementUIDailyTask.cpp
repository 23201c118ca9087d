/*
 * Draws one task row and turns a tap on its claim button into coins. Init binds the row to a
 * position in the manager's list, and UpdateUI reads that entry anew on each call. Claim marks the
 * task received, holds the coins as a pending grant, tells the panel and flips the row. The grant
 * is credited by the coin effect's signals or by the row being disabled or destroyed; several of
 * these can reach the same grant, so the code relies on Credit paying once.
 */
#include "daily/ElementUIDailyTask.h"

#include <algorithm>

#include "core/AudioSystem.h"
#include "daily/DailyTaskManager.h"
#include "daily/DailyTaskUI.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tween.h"
#include "menu/UIMenu.h"
#include "rewards/Gift.h"

namespace game {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void ElementUIDailyTask::Fields(engine::Fields& f) {
    f("iconTask", iconTask);
    f("taskName", taskName);
    f("txtname1", txtname1);
    f("sliderProcess", sliderProcess);
    f("btnClaim", btnClaim);
    f("txtFill", txtFill);
    f("complete", complete);
    f("unfinished", unfinished);
    f("received", received);
    f("coinEffect", coinEffect);
    f("imgCoint", imgCoint);
    f("txtNumberOffReward", txtNumberOffReward);
    f("txtNumberOffReward1", txtNumberOffReward1);
}

void ElementUIDailyTask::Awake() {
    // Bound once for the row's life.
    if (btnClaim) connections_.push_back(btnClaim->onClick.Connect([this] { Claim(); }));
}

void ElementUIDailyTask::OnDisable() {
    CreditPending();
}

void ElementUIDailyTask::OnDestroy() {
    // After OnDisable the list is already empty and this does nothing.
    CreditPending();
}

// An unbound row has index -1 and therefore no task. The pointer leads into the live list and a
// new day's draw invalidates it, so it is fetched for each use and not stored.
DailyTaskData* ElementUIDailyTask::dailyTaskData() {
    auto manager = DailyTaskManager::instance;
    if (!manager || index_ < 0) return nullptr;
    auto& tasks = manager->dailyTasks();
    return size_t(index_) < tasks.size() ? &tasks[size_t(index_)] : nullptr;
}

void ElementUIDailyTask::Init(int index, const engine::Ref<engine::Sprite>& icon, const std::string& name) {
    // Comes first, because dailyTaskData and UpdateUI below find the task through it.
    index_ = index;
    Write(taskName, name);
    Write(txtname1, name);
    if (const DailyTaskData* task = dailyTaskData()) {
        std::string reward = "X" + std::to_string(task->taskRewardCoin);
        Write(txtNumberOffReward, reward);
        Write(txtNumberOffReward1, reward);
    }
    if (iconTask) {
        iconTask->sprite = icon;
        iconTask->SetEnabled(bool(icon));
    }
    // The look of a row without a task: UpdateUI then returns early and leaves this mark on. With
    // a task, the mark of its state replaces it.
    Show(unfinished, true);
    UpdateUI();
}

void ElementUIDailyTask::UpdateUI() {
    const DailyTaskData* task = dailyTaskData();
    if (!task) return;
    Show(complete, false);
    Show(unfinished, false);
    Show(received, false);
    // 7 of 10 gives 0.7; a target of 0 gives an empty bar instead of a division by zero.
    float progress = task->taskTarget > 0 ? float(task->taskValue) / float(task->taskTarget) : 0;
    // Past Unfinished the bar is full whatever the numbers say, also for a target of 0.
    if (task->state != StateDailyTask::Unfinished) progress = 1;
    if (sliderProcess) sliderProcess->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    // Only a completed task can be claimed.
    if (btnClaim) btnClaim->gameObject().SetActive(task->state == StateDailyTask::Completed);
    switch (task->state) {
        case StateDailyTask::Received:
            Show(received, true);
            break;
        case StateDailyTask::Completed:
            Show(complete, true);
            break;
        case StateDailyTask::Unfinished:
            Show(unfinished, true);
            // Written for this state only; the other two leave the text as it was.
            Write(txtFill, std::to_string(task->taskValue) + "/" + std::to_string(task->taskTarget));
            break;
    }
}

void ElementUIDailyTask::Claim() {
    DailyTaskData* task = dailyTaskData();
    // A second tap during the flip finds the task received already.
    if (!task || task->state != StateDailyTask::Completed) return;
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
    // Must precede ClaimedOne, which counts received tasks for the bar and the bonus. Set later,
    // the last claim would be missed and the bonus not paid.
    task->state = StateDailyTask::Received;
    FlyCoins(PendingGrant::Hold(Gift(TypesGit::Coin, task->taskRewardCoin)));
    if (auto panel = DailyTaskUI::instance) panel->ClaimedOne();

    if (transform().childCount() == 0) return UpdateUI();
    engine::Transform& face = *transform().GetChild(0);
    // The callback tests this Ref, since the row can be destroyed before the first half of the
    // flip ends.
    engine::Ref<ElementUIDailyTask> self(this);
    // The face turns edge-on in 0.2 seconds, is redrawn at that point, and turns back in another
    // 0.2, so the received look appears as it comes round.
    engine::Tween::LocalRotate(face, {-90, 0, 0}, kFlipSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (!self) return;
            self->UpdateUI();
            if (self->transform().childCount() > 0)
                engine::Tween::LocalRotate(*self->transform().GetChild(0), {0, 0, 0}, kFlipSeconds)
                    .SetEase(engine::Ease::Linear);
        });
}

void ElementUIDailyTask::FlyCoins(const std::shared_ptr<PendingGrant>& grant) {
    // With no effect to play, or on an inactive row, no arrival can be waited for, so the coins
    // are credited at once.
    if (!coinEffect || !gameObject().activeInHierarchy()) {
        grant->Credit();
        return;
    }
    // Stored before the effect plays, so that hiding the row at any later moment still credits the
    // coins.
    pending_.push_back(grant);
    engine::ParticleSystem& effect = *coinEffect;
    effect.gameObject().SetActive(true);
    if (imgCoint) effect.transform().SetPosition(imgCoint->position());
    if (auto menu = UIMenu::instance; menu && menu->coinText)
        effect.attractor = engine::Ref<engine::Transform>(&menu->coinText->transform());
    effect.Stop();
    effect.Play();
    // Connections are kept for the row's life, so a later burst also signals the handlers of
    // earlier claims. The shared flag makes the arrival handler act once per claim.
    auto fired = std::make_shared<bool>(false);
    connections_.push_back(effect.onFirstParticleArrived.Connect([grant, fired] {
        if (*fired) return;
        *fired = true;
        grant->Credit();
    }));
    // A burst whose coins have no target to land on finishes without arriving.
    connections_.push_back(effect.onFinished.Connect([grant] { grant->Credit(); }));
}

void ElementUIDailyTask::CreditPending() {
    // Landed grants are still in the list, as arrival does not remove them, so this may call
    // Credit on one a second time.
    for (const auto& grant : pending_) grant->Credit();
    pending_.clear();
}

}  // namespace game

ENGINE_COMPONENT(game::ElementUIDailyTask)
