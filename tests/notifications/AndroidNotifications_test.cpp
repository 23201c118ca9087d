/*
 * Checks which reminders the notification component hands to the phone, when they fire and what
 * happens to them across background trips, restarts and permission answers. The component draws an
 * hour at its start and dates its records from the start day, while the very first record is dated
 * from the moment the app goes to the background. That is also when the records are sent, and
 * those already past are left out. The tests therefore fix the clock and the random seed before
 * creating the component, then post app events and run a frame so that they are handled.
 */
#include "notifications/AndroidNotifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/platform/Device.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace {

using engine::DateTime;
using engine::LocalNotifications;
using engine::NotificationPermission;
using game::AndroidNotifications;

constexpr const char* kDaily = "DAILY_NOTIFICATIONS";
constexpr const char* kTotal = "AFTER_TOTAL_DAYS_NOTIFICATIONS";

// Seeds the engine's draws so that the first draw of an hour from 12 to 20 gives hour.
void DrawHour(int hour) {
    // Tries seeds one after another on a separate source, then seeds the engine with the first
    // that fits. The upper bound 21 is excluded, so hour must lie from 12 to 20, or the search
    // finds no match. The result holds only for the next draw, so nothing else may draw before the
    // component does.
    for (uint64_t seed = 1;; ++seed)
        if (engine::RandomSource(seed).Range(12, 21) == hour) return engine::Random::InitState(seed);
}

class AndroidNotificationsTest : public testing::Test {
protected:
    // The clock member is declared below but is built before this body runs. Setting it here
    // replaces the clock that the app, built before it, works with.
    AndroidNotificationsTest() { engine::Device::Get().SetClock(deviceClock); }

    // The component in a fresh object, through its first frame.
    void Start(const DateTime& now, int hour) {
        // Time and seed must be in place before the component is added, because its start reads
        // the one and draws from the other.
        deviceClock->Set(now);
        DrawHour(hour);
        engine::GameObject::Create("AndroidNotifications")->AddComponent<AndroidNotifications>();
        app.RunFrames(1);
    }
    void Background() {
        // Posting only queues the event; the frame after it delivers it to the component.
        app.runtime().PostAppEvent(engine::AppEvent::Background);
        app.RunFrames(1);
    }
    void Foreground() {
        app.runtime().PostAppEvent(engine::AppEvent::Foreground);
        app.RunFrames(1);
    }
    const std::vector<engine::ScheduledNotification>& Scheduled() {
        return LocalNotifications::Get().scheduled();
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
    std::shared_ptr<engine::FakeDeviceClock> deviceClock = std::make_shared<engine::FakeDeviceClock>();
};

TEST_F(AndroidNotificationsTest, ABackgroundTripSendsTheTenRecordsDatedFromTheStartAndTheDrawnHour) {
    struct Case {
        DateTime start;
        int hour;
        DateTime t;  // the first daily time
    };
    // The last case starts after its hour on 28 February of a leap year, so its first daily time
    // falls on the 29th.
    const Case cases[] = {
        {{2024, 3, 7, 21, 30}, 20, {2024, 3, 8, 20}},  // today's 20:00 has passed
        {{2024, 3, 7, 9, 0}, 12, {2024, 3, 7, 12}},
        {{2024, 3, 7, 16, 0}, 16, {2024, 3, 7, 16}},  // on the hour is not past; gone by the trip
        {{2024, 2, 28, 23, 0}, 15, {2024, 2, 29, 15}},
    };
    // This separate copy is never attached to an object and serves only as the source of the
    // expected texts.
    const AndroidNotifications texts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.ToInvariantString());
        Start(c.start, c.hour);
        // The 90 seconds between start and trip show which records follow the trip and which the
        // start. They also put the third case's 16:00 in the past, since the trip comes at
        // 16:01:30.
        DateTime away = c.start.AddSeconds(90);
        deviceClock->Set(away);
        Background();

        struct Expected {
            int text;
            DateTime fireTime;
            const char* channel;
        };
        // A text of -1 marks the record whose text is drawn and so is only checked for being in
        // the list. The sixth entry counts from the start's date, not from the first daily time:
        // for a start on 7 March at 21:30 with hour 20, the daily times begin on 8 March, yet this
        // one fires on 10 March at 18:00, before the fifth on 11 March.
        const Expected expected[] = {
            {-1, away.AddSeconds(20), kDaily},
            {6, c.t, kDaily},
            {0, c.t.AddDays(1), kDaily},
            {2, c.t.AddDays(2), kDaily},
            {9, c.t.AddDays(3), kDaily},
            {9, c.start.Date().AddDays(3).AddSeconds(18 * 3600), kTotal},  // 18:00 whatever the hour
            {9, c.t.AddDays(5), kTotal},
            {9, c.t.AddDays(7), kTotal},
            {9, c.t.AddDays(14), kTotal},
            {9, c.t.AddDays(28), kTotal},
        };
        auto component = app.FindComponent<AndroidNotifications>("AndroidNotifications");
        // The order must match the expected list entry by entry, since both are read with the same
        // index.
        const engine::LocalNotification* records[] = {
            &component->veryFirst,   &component->currentDay, &component->firstDay,    &component->secondDay,
            &component->thirdDay,    &component->firstTotal, &component->secondTotal, &component->thirdTotal,
            &component->fourthTotal, &component->fifthTotal};
        size_t sent = 0;
        for (size_t i = 0; i < std::size(expected); ++i) {
            const engine::LocalNotification& n = *records[i];
            EXPECT_EQ(n.fireTime, expected[i].fireTime) << "record " << i;
            if (expected[i].text >= 0) {
                EXPECT_EQ(n.text, texts.notificationTexts[size_t(expected[i].text)]) << "record " << i;
            }
            EXPECT_EQ(n.title, "test");  // the app's name, as the host has it
            EXPECT_EQ(n.smallIcon, "icon_small");
            EXPECT_EQ(n.largeIcon, "icon_large");
            EXPECT_TRUE(n.showTimestamp);
            // Skipping without advancing sent keeps the two positions right: the records are all
            // checked, but the scheduled list holds only those still ahead.
            if (n.fireTime < away) continue;  // passed already: not sent
            ASSERT_LT(sent, Scheduled().size());
            EXPECT_EQ(Scheduled()[sent].notification, n) << "record " << i;
            EXPECT_EQ(Scheduled()[sent].channel, expected[i].channel) << "record " << i;
            ++sent;
        }
        EXPECT_EQ(sent, Scheduled().size());
        // Only the third case starts exactly on its first daily time, so it alone loses one
        // record.
        EXPECT_EQ(sent, c.start == c.t ? 9u : 10u);
        EXPECT_NE(std::find(texts.notificationTexts.begin(), texts.notificationTexts.end(),
                            component->veryFirst.text),
                  texts.notificationTexts.end());
        Foreground();
        // The old component has to be gone before the next case, or two would answer the next
        // background event and the lookup by name could find the wrong one.
        engine::Destroy(app.Find("AndroidNotifications").get());
        app.RunFrames(1);
    }
}

TEST_F(AndroidNotificationsTest, TwoTripsToTheBackgroundLeaveOneSetAndTheForegroundCancelsNothing) {
    Start({2024, 3, 7, 10, 0}, 14);
    Background();
    // The start at 10:00 lies before the drawn 14:00, so all ten records are still ahead.
    ASSERT_EQ(Scheduled().size(), 10u);
    Foreground();
    EXPECT_EQ(Scheduled().size(), 10u);

    deviceClock->Set({2024, 3, 7, 10, 0, 40});
    Background();
    ASSERT_EQ(Scheduled().size(), 10u);
    // The second trip leaves at 10:00:40, and 20 seconds later is 10:01:00. The first trip's
    // record for 10:00:20 must no longer be there.
    EXPECT_EQ(Scheduled()[0].notification.fireTime, (DateTime{2024, 3, 7, 10, 1}));  // the second trip's
    // The ids run on past the first trip's ten, so the new set replaces the old one without
    // reusing its ids.
    EXPECT_EQ(Scheduled()[0].id, 11);
    EXPECT_EQ(Scheduled()[1].notification.fireTime, (DateTime{2024, 3, 7, 14}));
}

TEST_F(AndroidNotificationsTest, RecordsWhoseTimeHasPassedAreNotSentAndTheRestKeepTheirTimes) {
    Start({2024, 3, 7, 9, 0}, 12);  // daily reminders at 12:00 from the 7th
    // Three days on, the four daily times at 12:00 on the 7th, 8th, 9th and 10th have passed. What
    // remains is the record 20 seconds after the trip, the one at 18:00 on the 10th and those 5,
    // 7, 14 and 28 days after the start, the last falling on 4 April.
    deviceClock->Set({2024, 3, 10, 13, 0});
    Background();
    std::vector<DateTime> times;
    for (const auto& s : Scheduled()) times.push_back(s.notification.fireTime);
    EXPECT_EQ(times, (std::vector<DateTime>{{2024, 3, 10, 13, 0, 20},
                                            {2024, 3, 10, 18},
                                            {2024, 3, 12, 12},
                                            {2024, 3, 14, 12},
                                            {2024, 3, 21, 12},
                                            {2024, 4, 4, 12}}));
}

TEST(AndroidNotificationsRestart, TheNextStartCancelsWhatTheLastRunScheduledAndRegistersTheChannels) {
    std::string lastRun;  // what the last run left in notifications.json
    {
        engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
        engine::GameObject::Create("AndroidNotifications")->AddComponent<AndroidNotifications>();
        app.RunFrames(1);
        app.runtime().PostAppEvent(engine::AppEvent::Background);
        app.RunFrames(1);
        // The text is kept outside the block so that it outlives the first app and can be handed
        // to the second.
        lastRun = engine_tests::ReadText(LocalNotifications::FilePath());
    }
    engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
    // The file must be written before the service is first asked for its list here, which then
    // shows the ten records of the last run.
    engine_tests::WriteText(LocalNotifications::FilePath(), lastRun);
    ASSERT_EQ(LocalNotifications::Get().scheduled().size(), 10u);  // what a phone still holds

    engine::GameObject::Create("AndroidNotifications")->AddComponent<AndroidNotifications>();
    app.RunFrames(1);
    // No background trip has happened in this run, so an empty list shows that the start itself
    // cancelled the old records.
    EXPECT_TRUE(LocalNotifications::Get().scheduled().empty());
    const std::vector<engine::NotificationChannel> channels{
        {kDaily, "Daily Notification", 3, "Everyday Notifications"},
        {kTotal, "After Total Days Notification", 3, "After amount days notifications"}};
    EXPECT_EQ(LocalNotifications::Get().channels(), channels);
}

TEST(AndroidNotificationsPermission, IsAskedUnlessAllowedAndADenialStillSendsTheRecords) {
    // An empty answer stands for a player who hasn't replied yet, which leaves the permission
    // pending.
    struct Case {
        NotificationPermission before;
        std::optional<NotificationPermission> answer;
        NotificationPermission after;
    };
    const Case cases[] = {
        {NotificationPermission::NotRequested, NotificationPermission::Denied,
         NotificationPermission::Denied},
        {NotificationPermission::Denied, NotificationPermission::Allowed, NotificationPermission::Allowed},
        {NotificationPermission::Allowed, NotificationPermission::Denied, NotificationPermission::Allowed},
        {NotificationPermission::NotRequested, std::nullopt, NotificationPermission::Pending},
    };
    for (const Case& c : cases) {
        engine_tests::TestApp each{engine_tests::TestAppOptions{"", 64, 64}};
        LocalNotifications& service = LocalNotifications::Get();
        // A state other than NotRequested is reached by going through a real request with that
        // answer, and the frame lets the answer arrive before the component exists.
        if (c.before != NotificationPermission::NotRequested) {
            service.SetPermissionAnswer(c.before);
            service.RequestPermission();
            each.RunFrames(1);
        }
        service.SetPermissionAnswer(c.answer);
        engine::GameObject::Create("AndroidNotifications")->AddComponent<AndroidNotifications>();
        each.RunFrames(1);  // Start asks; the answer comes at a later frame
        // A permission already granted isn't asked for again, so the Denied prepared in the third
        // case has no effect. An earlier denial is asked again and turns pending.
        EXPECT_EQ(service.permission(),
                  c.before == NotificationPermission::Allowed ? c.before : NotificationPermission::Pending);
        each.RunFrames(2);
        EXPECT_EQ(service.permission(), c.after);
        // One routine keeps waiting while no answer has come, and none is left over once it has.
        EXPECT_EQ(each.runtime().routineCount(), c.after == NotificationPermission::Pending ? 1u : 0u);
        each.runtime().PostAppEvent(engine::AppEvent::Background);
        each.RunFrames(1);
        // The set is handed over in all four cases, even while the answer is denied or still
        // pending.
        EXPECT_EQ(service.scheduled().size(), 10u);
    }
}

}  // namespace
