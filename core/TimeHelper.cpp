/*
 * Measures the time left until a moment, formats it, and runs countdowns as coroutines that report
 * through callbacks. TimeUpdate reads the clock once at its start and afterwards subtracts the
 * steps it waited; TimeCountDown needs no clock time at all, only a number of seconds.
 */
#include "core/TimeHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/DateTimeUtility.h"
#include "engine/data/ComponentRegistry.h"

namespace game {

namespace {
constexpr float kSecondsPerDay = 86400;
constexpr float kSecondsPerHour = 3600;
}  // namespace

std::string TimeHelper::GetCountdownToEndOfDay() {
    engine::DateTime now = DateTimeUtility::GetNow();
    // The day ends at 23:59:59, so 22:30:00 gives "01:29:59" and the day's last second gives
    // "00:00:00".
    engine::DateTime end = now.Date().AddSeconds(int64_t(kSecondsPerDay) - 1);
    int64_t span = std::max<int64_t>(0, now.SecondsUntil(end));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", int(span / 3600), int(span % 3600 / 60),
                  int(span % 60));
    return text;
}

float TimeHelper::GetRemainingTimeInSeconds(const engine::DateTime& timeEnd) {
    // The minimum date stands for no end time and counts as nothing left. Any other past moment
    // gives a negative number.
    if (timeEnd == engine::DateTime::Min()) return 0;
    return float(DateTimeUtility::GetNow().SecondsUntil(timeEnd));
}

std::string TimeHelper::UpdateTimeText(float remainingTime) {
    std::string sb;
    // Exactly 86400 seconds still takes the hour form; TimeUpdate uses the same strict test, so
    // text and step change together.
    if (remainingTime > kSecondsPerDay)
        DateTimeUtility::ToDayHour(sb, remainingTime);
    else
        DateTimeUtility::ToHourMinuteSecond(sb, int(remainingTime));
    return sb;
}

engine::Routine TimeHelper::TimeUpdate(std::function<void(const std::string&)> text, engine::DateTime timeEnd,
                                       std::function<void()> actionComplete) {
    float remaining = GetRemainingTimeInSeconds(timeEnd);
    // An end time already reached finishes here without a text or a call to actionComplete.
    if (remaining <= 0) co_return;
    // Whole hours above a day, whole seconds below, so each step lands on a shown value.
    remaining = remaining > kSecondsPerDay ? std::floor(remaining / kSecondsPerHour) * kSecondsPerHour
                                           : std::floor(remaining);
    while (true) {
        // Shown before the first wait and again at zero, so the final text is out before
        // actionComplete runs.
        if (text) text(UpdateTimeText(remaining));
        if (remaining <= 0) {
            if (actionComplete) actionComplete();
            co_return;
        }
        // From 93000 s the start is rounded down to 90000; one hourly step reaches 86400, and from
        // there it goes second by second.
        float step = remaining > kSecondsPerDay ? kSecondsPerHour : 1;
        co_await engine::WaitSeconds(step);
        remaining -= step;
    }
}

// Ticks come after each wait, so 3 reports 2, 1 and 0 and then completes. A start of 0 or less
// completes at once without a tick.
engine::Routine TimeHelper::TimeCountDown(float timeStart, std::function<void(float)> onTick,
                                          std::function<void()> onComplete) {
    float value = timeStart;
    while (value > 0) {
        co_await engine::WaitRealtime(1);
        value -= 1;
        if (onTick) onTick(value);
    }
    if (onComplete) onComplete();
}

}  // namespace game

ENGINE_COMPONENT(game::TimeHelper)
