/*
 * Dates the reminders once at start and hands them to the phone's notification service each time
 * the app is paused. Start fills the nine dated fields but sends none of them. OnApplicationPause
 * then makes a fresh veryFirst and calls SendNotification, which reads all ten fields. The nine
 * fire times are thus as old as the start, and a long session can outlive some of them.
 */
#include "notifications/AndroidNotifications.h"

#include "core/DateTimeUtility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kComebackHour = 18;  // of the first comeback, three days after the start date
}  // namespace

// The comparison is strict: with hour 15, a start at exactly 15:00:00 gives today 15:00, and a
// start at 16:30 gives tomorrow 15:00.
engine::DateTime AndroidNotifications::FirstDailyTime(const engine::DateTime& now, int hour) {
    engine::DateTime t = now.Date().AddSeconds(int64_t(hour) * kSecondsPerHour);
    return t < now ? t.AddDays(1) : t;
}

// textIndex is not checked and must lie inside notificationTexts. Start passes fixed positions, so
// reordering that list changes which text goes with which day.
engine::LocalNotification AndroidNotifications::Record(int textIndex,
                                                       const engine::DateTime& fireTime) const {
    engine::LocalNotification n;
    n.title = engine::Device::Get().productName();
    n.text = notificationTexts[size_t(textIndex)];
    n.smallIcon = "icon_small";
    n.largeIcon = "icon_large";
    n.showTimestamp = true;
    n.fireTime = fireTime;
    return n;
}

void AndroidNotifications::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void AndroidNotifications::Start() {
    engine::LocalNotifications& service = engine::LocalNotifications::Get();
    if (service.permission() != engine::NotificationPermission::Allowed)
        StartRoutine(RequestNotificationPermission());
    service.RegisterChannel({dailyNotiID, "Daily Notification", 3, "Everyday Notifications"});
    service.RegisterChannel(
        {totalDaysNotiID, "After Total Days Notification", 3, "After amount days notifications"});

    engine::DateTime now = DateTimeUtility::GetNow();
    // Range leaves out its upper bound, hence the + 1. All dates but firstTotal count from t;
    // firstTotal counts from today's midnight. Started on day 10 at 16:30 with hour 15, t is day
    // 11 at 15:00, thirdDay is day 14 at 15:00, firstTotal is day 13 at 18:00 and secondTotal is
    // day 16 at 15:00.
    engine::DateTime t = FirstDailyTime(now, engine::Random::Range(kFirstHour, kLastHour + 1));
    currentDay = Record(6, t);
    firstDay = Record(0, t.AddDays(1));
    secondDay = Record(2, t.AddDays(2));
    thirdDay = Record(9, t.AddDays(3));
    firstTotal = Record(9, now.Date().AddDays(3).AddSeconds(kComebackHour * kSecondsPerHour));
    secondTotal = Record(9, t.AddDays(5));
    thirdTotal = Record(9, t.AddDays(7));
    fourthTotal = Record(9, t.AddDays(14));
    fifthTotal = Record(9, t.AddDays(28));

    service.CancelAll();
}

void AndroidNotifications::OnApplicationPause(bool paused) {
    if (!paused) return;
    veryFirst = Record(engine::Random::Range(0, int(notificationTexts.size())),
                       DateTimeUtility::GetNow().AddSeconds(kVeryFirstDelay));
    SendNotification();
}

void AndroidNotifications::SendNotification() {
    engine::LocalNotifications& service = engine::LocalNotifications::Get();
    service.CancelAll();
    engine::DateTime now = DateTimeUtility::GetNow();
    auto send = [&](const engine::LocalNotification& n, const char* channel) {
        // A time equal to now is still sent.
        if (n.fireTime < now) {
            engine::Log::Info("AndroidNotifications: the reminder of ", n.fireTime.ToInvariantString(),
                              " has passed and is not sent");
            return;
        }
        service.Send(n, channel);
    };
    for (const auto* n : {&veryFirst, &currentDay, &firstDay, &secondDay, &thirdDay}) send(*n, dailyNotiID);
    for (const auto* n : {&firstTotal, &secondTotal, &thirdTotal, &fourthTotal, &fifthTotal})
        send(*n, totalDaysNotiID);
}

engine::Routine AndroidNotifications::RequestNotificationPermission() {
    engine::LocalNotifications::Get().RequestPermission();
    // Yielding each frame lets the game run on while the player decides; a refusal ends the loop
    // just as consent does.
    while (engine::LocalNotifications::Get().permission() == engine::NotificationPermission::Pending)
        co_await engine::NextFrame();
}

}  // namespace game

ENGINE_COMPONENT(game::AndroidNotifications)
