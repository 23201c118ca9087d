#pragma once
// The event map's clock, in the level scene: counts the time left in fixed steps while it runs, reports
// every step on its tick channel and opens the lose popup when the time is up. Channels start, stop and
// extend it (bound in the scene). Once every object of the event is found it stops for good, so a win
// waiting for its popup (no connection) is never lost on time.
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Text.h"

namespace game {

class Timer : public engine::Component {
public:
    bool timerActive = false;
    engine::Vec2 timeLeft;   // (seconds left, 0), sent on every tick
    float currentTime = 0;   // seconds left
    float startSecond = 60;  // seconds; an event map takes its event's limit
    std::vector<engine::Ref<engine::Text>> currentTimeTexts;
    engine::Ref<GameEvent> onTimerTick;
    engine::Ref<MapCellEventTimeLimitDataSO> currentLevelInfo;

    void StartTimer();
    void StopTimer();
    void SetTimeCountdown(float time);         // the starting time; the running count is left alone
    void SetTimeCountdown(engine::Vec2 time);  // adds time.x seconds to the time left
    void OnTimeRunOut();
    // Heard after each find: when the event's objects are all found the clock stops and stays stopped.
    void OnItemFound();
    bool allFound() const { return allFound_; }

    // Minutes and seconds of a time left, unpadded: 125 -> "2:5", 59.99 -> "0:59".
    static std::string ClockText(float seconds);
    // The event's objects to find (its find list's first episode) and those found so far.
    static int ObjectsToFind(int eventIndex);
    static int ObjectsFound();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool allFound_ = false;
};

}  // namespace game
