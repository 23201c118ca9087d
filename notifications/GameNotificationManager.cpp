/*
 * Schedules pushes through MyNotification at two moments, the start and the quit, and turns
 * calendar times into the delays in seconds that SendPush takes. The preference under
 * kLastLoginKey carries the day of the last daily pair from one run to the next, and Start
 * compares it with today. The two quit methods each cancel the stored ids before they send, so the
 * order in which they are called decides what stays scheduled.
 */
#include "notifications/GameNotificationManager.h"

#include "core/DateTimeUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Preferences.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "notifications/MyNotification.h"

namespace game {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kWakeUpHour = 8;         // of the first special push, the next day
constexpr int kComebackHour = 20;      // of the comeback pushes
constexpr int kQuitPushDelay = 5;      // seconds
constexpr int kQuitPushTextCount = 7;  // the first seven of pushTexts
constexpr int kComebackDays[] = {3, 5, 7, 14, 28};

// "MM/dd/yyyy", the invariant short date.
std::string ShortDate(const engine::DateTime& t) {
    // Cuts the time of day off the invariant text; the date part must stay ten characters long for
    // this.
    return t.ToInvariantString().substr(0, 10);
}

// The date of an invariant short date or date and time; none otherwise.
std::optional<engine::DateTime> ParseDate(const std::string& text) {
    auto parsed = engine::DateTime::ParseInvariant(text);
    // A short date gets midnight appended, so one parser serves both forms.
    if (!parsed) parsed = engine::DateTime::ParseInvariant(text + " 00:00:00");
    if (parsed) return parsed->Date();
    return std::nullopt;
}

}  // namespace

// Rounding up to the next whole hour picks the day, so the last hour before midnight counts as
// tomorrow. At 18:30 the next hour is 19:00 and the result is 5400. At 22:30 it is 23:00 and the
// result is -9000. At 23:30 it is tomorrow's midnight and the result is 73800.
int GameNotificationManager::SecondsToComebackBase(const engine::DateTime& now) {
    int64_t intoHour = now.secondsOfDay() % kSecondsPerHour;
    engine::DateTime nextHour = intoHour == 0 ? now : now.AddSeconds(kSecondsPerHour - intoHour);
    engine::DateTime base = nextHour.Date().AddSeconds(kComebackHour * kSecondsPerHour);
    return int(now.SecondsUntil(base));
}

bool GameNotificationManager::ScheduledToday(const engine::DateTime& today) {
    std::string stored = engine::Preferences::Default().GetString(kLastLoginKey);
    if (stored.empty()) return false;
    std::optional<engine::DateTime> last = ParseDate(stored);
    if (!last) {
        // Counted as absent, so one bad entry cannot stop the daily pair for good.
        engine::Log::Warning("GameNotificationManager: '", kLastLoginKey, "' holds '", stored,
                             "', not a date; the day's reminders are scheduled");
        return false;
    }
    // Both sides are midnights, so whole days are compared. A stored day later than today, as
    // after the clock is set back, also counts as scheduled.
    return today <= *last;
}

void GameNotificationManager::Start() {
    MyNotification::SendPush(title, "Good evening mate ! Relax and chill with us after a long working da", 0,
                             false, "");
    engine::DateTime now = DateTimeUtility::GetNow();
    if (ScheduledToday(now.Date())) return;
    engine::Preferences::Default().SetString(kLastLoginKey, ShortDate(now));
    MyNotification::CancelAllDisplayNotification();
    // The first delay aims at a clock time, the second is a flat day. At 21:00 the first push is
    // 39600 seconds away, at 08:00, and the second comes at 21:00 tomorrow.
    engine::DateTime wakeUp = now.Date().AddDays(1).AddSeconds(kWakeUpHour * kSecondsPerHour);
    MyNotification::SendPush(title, "Hey! Wake up with me!", int(now.SecondsUntil(wakeUp)), true, "d1");
    MyNotification::SendPush(title, "I miss you so much!!!!!", kSecondsPerDay, true, "d1-1");
}

void GameNotificationManager::OnApplicationQuit() {
    SendNotification_12h_to_20h();
    SendNotificationAfterTotalDays();
}

// The parameter title hides the class constant of the same name, so the caller's title is the one
// shown.
void GameNotificationManager::ScheduleLocalNotification(const std::string& title, const std::string& message,
                                                        int delaySec, const std::string& callBack) {
    MyNotification::SendPush(title, message, delaySec, false, callBack);
}

// The draw goes by kQuitPushTextCount and not by the list's size, so pushTexts must keep at least
// seven entries.
void GameNotificationManager::SendNotification_12h_to_20h() {
    MyNotification::CancelAllScheduleNotification();
    // 5 seconds after the quit; the comeback schedule that follows at once cancels it again.
    MyNotification::SendPush(title, pushTexts[size_t(engine::Random::Range(0, kQuitPushTextCount))],
                             kQuitPushDelay, false, "");
}

void GameNotificationManager::SendNotificationAfterTotalDays() {
    MyNotification::CancelAllScheduleNotification();
    int d = SecondsToComebackBase(DateTimeUtility::GetNow());
    // Stops at the shorter of the two lists. With d at 5400 the first delay is 5400 + 3 * 86400 =
    // 264600 seconds. The smallest day count also keeps the delay positive when d is negative.
    for (size_t i = 0; i < comebackTexts.size() && i < std::size(kComebackDays); ++i)
        MyNotification::SendPush(title, comebackTexts[i], d + kComebackDays[i] * kSecondsPerDay, false, "");
}

}  // namespace game

ENGINE_COMPONENT(game::GameNotificationManager)
