#pragma once
// Opens when an event level has been built: the event's picture, name and task, and the reward it pays
// (the first-win reward until it has been won, coins after). Its start button starts the clock.
#include "core/GameEvent.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/Popup.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PopupEventStart : public Popup {
public:
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Image> eventImage;
    engine::Ref<engine::Text> descriptonText, title;
    engine::Ref<GameEvent> startCoundownTimer;
    engine::Ref<MapCellEventTimeLimitDataSO> currentLevelInfo;
    int currentLevelId = 0;
    engine::Ref<engine::GameObject> rewardBooster, rewardCoin;  // not yet won / won before

    void onStartButtonClick();

    static bool WonBefore(int eventIndex);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Connection startClick_;
};

}  // namespace game
