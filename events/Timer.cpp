/*
 * Runs the countdown on two flags, timerActive and allFound_. Start loads the count; each active
 * FixedUpdate then subtracts a step, emits the rest and, at zero, stops and calls OnTimeRunOut.
 * The static helpers for counts and clock text also serve TimerUIController.
 */
#include "events/Timer.h"

#include <cmath>

#include "core/DataManager.h"
#include "core/LevelDatabase.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Time.h"
#include "level/SpawnManager.h"

namespace game {

namespace {
bool OnEventMap() {
    return DataManager::instance && DataManager::instance->isEventMap;
}
}  // namespace

void Timer::Fields(engine::Fields& f) {
    f("timerActive", timerActive);
    f("startSecond", startSecond);
    f("currentTimeTexts", currentTimeTexts);
    f("onTimerTick", onTimerTick);
}

void Timer::Start() {
    if (OnEventMap()) {
        currentLevelInfo =
            ResManager::GetMapCellEventTimeLimitDataSOByIndex(DataManager::instance->eventMapIndex);
        // Without a record, startSecond keeps the value it already had.
        if (currentLevelInfo) startSecond = float(currentLevelInfo->timeLimitBySecond);
    }
    currentTime = startSecond;
    timeLeft = {0, 0};
}

void Timer::FixedUpdate() {
    if (timerActive) {
        currentTime -= engine::Time::fixedDeltaTime();
        timeLeft.x = currentTime;
        // The step that reaches zero is emitted too, before the clock stops.
        // PopupTimingOut::UpdateText needs such a value, 0 or less, to hide its digits.
        if (onTimerTick) onTimerTick->Emit(timeLeft);
        if (currentTime <= 0) {
            // Cleared before the call, so the next step does not open the lose popup again.
            timerActive = false;
            OnTimeRunOut();
        }
    }
    // Drawn while the clock stands still as well, so added time shows before it runs again.
    const std::string text = ClockText(currentTime);
    for (const auto& t : currentTimeTexts)
        if (t) t->text = text;
}

void Timer::StartTimer() {
    if (!allFound_) timerActive = true;
}

void Timer::StopTimer() {
    timerActive = false;
}

// Only Start copies startSecond into the count, so a later call does not change the clock.
void Timer::SetTimeCountdown(float time) {
    startSecond = time;
}

void Timer::SetTimeCountdown(engine::Vec2 time) {
    // Does not restart a stopped clock; that takes StartTimer. A count that ended at -0.01 becomes
    // 29.99 with 30 seconds added.
    currentTime += time.x;
}

void Timer::OnTimeRunOut() {
    if (!OnEventMap()) return;
    if (auto popups = PopupController::Instance()) popups->ShowPopup(PopupName::PopupEventLose, true, 0);
}

void Timer::OnItemFound() {
    if (!OnEventMap() || allFound_) return;
    const int total = ObjectsToFind(DataManager::instance->eventMapIndex);
    // A total of 0 means no find list; without this test, 0 found of 0 would stop the clock for
    // good.
    if (total <= 0 || ObjectsFound() < total) return;
    allFound_ = true;
    StopTimer();
}

std::string Timer::ClockText(float seconds) {
    // As a time span: whole milliseconds, components truncated toward zero, hours dropped.
    const long long ms = std::llround(double(seconds) * 1000.0);
    // 3725 seconds are 62 whole minutes, and 62 % 60 leaves 2, with 5 seconds over: "2:5".
    // Rounding comes first, so 59.9996 becomes 60000 ms and reads "1:0".
    const long long minutes = (ms / 60000) % 60, secs = (ms / 1000) % 60;
    return std::to_string(minutes) + ":" + std::to_string(secs);
}

int Timer::ObjectsToFind(int eventIndex) {
    engine::Ref<LevelDatabase> list = ResManager::GetLevelDatabaseEventByIndex(eventIndex);
    return list && !list->mapData.empty() ? list->mapData.front().allItemCount : 0;
}

int Timer::ObjectsFound() {
    return SpawnManager::instance ? SpawnManager::instance->currentLvItemFoundList.totalItemFound : 0;
}

}  // namespace game

// The name SetTimeCountdown is bound to the overload that adds time; the cast selects it, as the
// bare name would be ambiguous.
ENGINE_COMPONENT(game::Timer)
ENGINE_METHOD(game::Timer, StartTimer)
ENGINE_METHOD(game::Timer, StopTimer)
ENGINE_METHOD_AS(game::Timer, "SetTimeCountdown",
                 static_cast<void (game::Timer::*)(engine::Vec2)>(&game::Timer::SetTimeCountdown))
ENGINE_METHOD(game::Timer, OnItemFound)
