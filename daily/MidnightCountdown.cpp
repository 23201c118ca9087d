/*
 * Counts down on a label to the next local midnight, passing each text to one callback and the end
 * to another. Run replaces the callbacks and starts the Tick routine, which compares its own count
 * with the device clock on each step.
 */
#include "daily/MidnightCountdown.h"

#include <algorithm>
#include <cmath>

#include "core/DateTimeUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "rewards/DailyGiftUtility.h"

namespace game {

void MidnightCountdown::Run(std::function<void(const std::string&)> show, std::function<void()> atMidnight) {
    Stop();
    show_ = std::move(show);
    atMidnight_ = std::move(atMidnight);
    midnight_ = DateTimeUtility::GetNow().Date().AddDays(1);
    if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Tick());
}

void MidnightCountdown::Stop() {
    StopRoutine(routine_);
}

int MidnightCountdown::SecondsShown(const engine::DateTime& now) {
    // With 18000.4 seconds left, ceil gives 18001 and the result is 18000; with 0 left the -1 is
    // raised to 0.
    double left = std::ceil(DailyGiftUtility::SecondsToMidnight(now)) - 1;
    return static_cast<int>(std::max(0.0, left));
}

engine::Routine MidnightCountdown::Tick() {
    // Counts down by real seconds, and follows the clock when it jumps ahead (or passes midnight).
    int left = SecondsShown(DateTimeUtility::GetNow());
    std::string text;
    while (true) {
        engine::DateTime now = DateTimeUtility::GetNow();
        // Taking the smaller value means a clock set back never raises the number shown.
        left = std::min(left, now < midnight_ ? SecondsShown(now) : 0);
        DateTimeUtility::ToHourMinuteSecond(text, left);
        if (show_) show_(text);
        co_await engine::WaitRealtime(1);
        if (left == 0) break;
        --left;
    }
    // The copy keeps the callable alive if Run overwrites atMidnight_ during the call.
    std::function<void()> done = atMidnight_;  // it may start a new countdown here
    if (done) done();
}

}  // namespace game

ENGINE_COMPONENT(game::MidnightCountdown)
