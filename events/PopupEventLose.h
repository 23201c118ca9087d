#pragma once
// Opens when the event's clock runs out: extra time for a rewarded video (the level goes on), or give
// up and go back to the menu's events screen. Each way out acts once.
#include "core/GameEvent.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class PopupEventLose : public Popup {
public:
    static constexpr int kEventsScreen = 3;  // the menu's tab and pager screen of the events
    static constexpr float kToMenuSeconds = 1.5f;

    engine::Ref<engine::Button> btnAds, btnSkip;
    engine::Ref<engine::Text> descriptonText, title, rewardText;
    engine::Ref<GameEvent> onReplayEvent;  // carries (replayTime, 0)
    float replayTime = 30;                 // seconds of extra time
    int currentLevelId = 0;
    engine::Ref<MapCellEventTimeLimitDataSO> currentLevelInfo;

    void OnBtnAdsClick();
    void OnBtnSkipClick();
    void GiveMoreTime();
    void LoseEvent();

    // The scene change back to the menu, which then opens on its events screen.
    static void BackToEventsScreen();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Connection adsClick_, skipClick_;
    bool videoPending_ = false;
};

}  // namespace game
