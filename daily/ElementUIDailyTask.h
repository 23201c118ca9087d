#pragma once
// One row of the daily task panel: icon, name, progress, reward and, for a completed task only, the
// claim button. It reads its task live from the manager by index, so a report redraws the real entry.
// A claim pays once: the task becomes Received at the tap and its coins are held as a pending grant,
// credited when the first coin lands or, at the latest, when the row goes out of sight.
#include <memory>
#include <string>
#include <vector>

#include "core/DailyTaskData.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/PendingGrant.h"

namespace game {

class ElementUIDailyTask : public engine::Component {
public:
    static constexpr float kFlipSeconds = 0.2f;  // each half of the flip

    engine::Ref<engine::Image> iconTask;
    engine::Ref<engine::Text> taskName, txtname1;
    engine::Ref<engine::Image> sliderProcess;  // filled
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtFill;
    engine::Ref<engine::GameObject> complete, unfinished, received;
    engine::Ref<engine::ParticleSystem> coinEffect;  // flies to the menu's coin counter when there is one
    engine::Ref<engine::Transform> imgCoint;         // where the coins start
    engine::Ref<engine::Text> txtNumberOffReward, txtNumberOffReward1;

    // Shows today's task at index of the manager's list.
    void Init(int index, const engine::Ref<engine::Sprite>& icon, const std::string& name);
    void UpdateUI();
    // The claim button's action: nothing unless the task is Completed.
    void Claim();

    // The task shown, live from the manager; none without a manager or past the end of its list.
    DailyTaskData* dailyTaskData();
    int index() const { return index_; }

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FlyCoins(const std::shared_ptr<PendingGrant>& grant);
    void CreditPending();

    int index_ = -1;
    std::vector<std::shared_ptr<PendingGrant>> pending_;
    std::vector<engine::Connection> connections_;
};

}  // namespace game
