/*
 * Starts and quits the notification manager on a fake clock, then checks what it asked of the
 * plugin by reading the JSON file in which those calls are recorded. The file lists the requests
 * under calls and the pushes still due under scheduled. Calls pile up within a test, so later
 * steps look only at those past a known index. The ids of sent pushes and the last login day live
 * in the preferences, and a quit uses those ids to cancel what the start had scheduled.
 */
#include "notifications/GameNotificationManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Text.h"
#include "notifications/MyNotification.h"
#include "notifications/NotificationData.h"
#include "notifications/PushUtil.h"
#include "notifications/TestPush.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace {

using engine::DateTime;
using engine::LogLevel;
using engine::OrderedJson;
using game::GameNotificationManager;
using game::MyNotification;
using game::NotificationData;

const OrderedJson kContext = {{"object", engine::AndroidBridge::kContextClass}};
const OrderedJson kActivity = {{"object", engine::AndroidBridge::kActivityClass}};

class PluginTest : public testing::Test {
protected:
    PluginTest() { engine::Device::Get().SetClock(deviceClock); }

    // Reads the file afresh, so a result is a snapshot to be fetched again once the app has run
    // on. Before the first plugin call there is no file to read.
    OrderedJson Plugin() const {
        return OrderedJson::parse(engine_tests::ReadText(game::PushUtil::FilePath()));
    }
    // The plugin's calls from the first'th on.
    OrderedJson CallsFrom(size_t first) const {
        OrderedJson calls = Plugin()["calls"];
        // The clamp yields an empty array when first is past the end: of 5 calls, first 4 leaves
        // one and first 9 leaves none.
        return OrderedJson(
            std::vector<OrderedJson>(calls.begin() + long(std::min(first, calls.size())), calls.end()));
    }
    std::vector<std::string> Methods(const OrderedJson& calls) const {
        std::vector<std::string> out;
        for (const OrderedJson& c : calls) out.push_back(c["method"]);
        return out;
    }
    size_t CallCount() const { return Plugin()["calls"].size(); }
    std::vector<int32_t> StoredIds() const { return NotificationData::GetInstance().notificationID; }

    // A start of the manager: a fresh one, through its first frame.
    void Start(const DateTime& now) {
        // The clock goes first, because the manager takes its day and its delays from it in the
        // frame below.
        deviceClock->Set(now);
        // The old manager gets a frame to go before the new one appears. Preferences and the
        // plugin file are left alone, which makes a second Start a restart and not a first launch.
        if (auto old = app.Find("GameNotificationManager")) {
            engine::Destroy(old.get());
            app.RunFrames(1);
        }
        engine::GameObject::Create("GameNotificationManager")->AddComponent<GameNotificationManager>();
        app.RunFrames(1);
    }
    void Quit(const DateTime& now) {
        deviceClock->Set(now);
        app.runtime().PostAppEvent(engine::AppEvent::Quit);
        app.RunFrames(1);
    }

    engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
    std::shared_ptr<engine::FakeDeviceClock> deviceClock = std::make_shared<engine::FakeDeviceClock>();
};

// A push as the plugin was asked for it: (context, activity, id, title, text, delay, callback).
void ExpectPush(const OrderedJson& call, const char* method, const std::string& text, int delay,
                const char* callBack) {
    ASSERT_EQ(call["method"], method);
    const OrderedJson& a = call["args"];
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the indexing
    // below within the seven arguments.
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0], kContext);
    EXPECT_EQ(a[1], MyNotification::MainActivity);
    EXPECT_TRUE(a[2].is_number_integer() && a[2] >= 0);
    // The fixed title ties this helper to the manager's own pushes; the debug panel's carry
    // another title and are checked field by field.
    EXPECT_EQ(a[3], "Zada do!");
    EXPECT_EQ(a[4], text);
    EXPECT_EQ(a[5], delay);
    EXPECT_EQ(a[6], callBack);
}

// Three starts share one stored state: a first one, one later that day and one at midnight. A
// start on a new day clears the display, schedules the pair and stores the date; the immediate
// push goes out on all three.
TEST_F(PluginTest, TheFirstStartOfADayPostsAtOnceAndSchedulesThePairForTheNextDay) {
    Start({2024, 3, 7, 7, 59, 30});
    OrderedJson calls = Plugin()["calls"];
    ASSERT_EQ(Methods(calls),
              (std::vector<std::string>{"start", "clearAllNotification", "startSpecial", "startSpecial"}));
    ExpectPush(calls[0], "start", "Good evening mate ! Relax and chill with us after a long working da", 0,
               "");
    EXPECT_EQ(calls[1]["args"], OrderedJson::array({kContext}));
    // From 07:59:30 to 08:00 the next day is 86400 + 30 seconds; the second push comes exactly 24
    // hours after the start.
    ExpectPush(calls[2], "startSpecial", "Hey! Wake up with me!", 86430, "d1");  // tomorrow 08:00
    ExpectPush(calls[3], "startSpecial", "I miss you so much!!!!!", 86400, "d1-1");
    EXPECT_EQ(engine::Preferences::Default().GetString("last_time_login"), "03/07/2024");
    // Each id is stored before its call, in order.
    EXPECT_EQ(StoredIds(),
              (std::vector<int32_t>{calls[0]["args"][2], calls[2]["args"][2], calls[3]["args"][2]}));
    // The immediate push was on display and went with the clearing; the pair waits.
    OrderedJson scheduled = Plugin()["scheduled"];
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0]["fireTime"], "03/08/2024 08:00:00");
    EXPECT_EQ(scheduled[1]["fireTime"], "03/08/2024 07:59:30");

    Start({2024, 3, 7, 23, 59, 59});  // the same day: the immediate push only
    EXPECT_EQ(Methods(CallsFrom(4)), std::vector<std::string>{"start"});
    Start({2024, 3, 8, 0, 0, 0});  // past midnight: the next day's pair
    OrderedJson next = CallsFrom(5);
    ASSERT_EQ(Methods(next),
              (std::vector<std::string>{"start", "clearAllNotification", "startSpecial", "startSpecial"}));
    // From midnight on the 8th to 08:00 on the 9th is 24 + 8 hours: the wake-up push skips today's
    // 08:00 although it is still ahead.
    ExpectPush(next[2], "startSpecial", "Hey! Wake up with me!", 32 * 3600, "d1");
    EXPECT_EQ(engine::Preferences::Default().GetString("last_time_login"), "03/08/2024");
}

// The pair is scheduled when today's date is later than the stored one. Text that does not read as
// month/day/year, such as 13/07/2024 with its month 13, acts like no entry and is replaced by
// today.
TEST_F(PluginTest, TheStoredDayIsInvariantAndATextThatIsNoDateCountsAsAbsent) {
    struct Case {
        const char* stored;
        bool pair;  // the day's pair is scheduled and the text overwritten
    };
    const Case cases[] = {
        {"03/07/2024", false}, {"03/07/2024 06:10:00", false},  // the full invariant form reads too
        {"03/08/2024", false},                                  // today is not later
        {"03/06/2024", true},  {"07.03.2024", true},            // written in another region's form
        {"2024-03-07", true},  {"13/07/2024", true},           {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Preferences::Default().SetString("last_time_login", c.stored);
        // The first case runs before any plugin file exists; the later ones add to the same file.
        size_t before = std::filesystem::exists(game::PushUtil::FilePath()) ? CallCount() : 0;
        app.log().Clear();
        Start({2024, 3, 7, 12, 0});
        EXPECT_EQ(Methods(CallsFrom(before)).size(), c.pair ? 4u : 1u);
        EXPECT_EQ(engine::Preferences::Default().GetString("last_time_login"),
                  c.pair ? "03/07/2024" : c.stored);
        // 03/06/2024 is a valid earlier day and an empty text is no entry at all, so neither may
        // be reported; the other replaced texts must be.
        bool noDate = c.pair && std::string(c.stored) != "03/06/2024" && *c.stored;
        EXPECT_EQ(app.log().Contains(LogLevel::Warning, "'last_time_login' holds"), noDate);
    }
}

// The base is 20:00 on the day the quit time falls on once rounded up to a full hour: 23:00:00
// stays on the 7th, while 23:30 rounds to midnight and moves to the 8th. Comebacks lie whole days
// after that base.
TEST_F(PluginTest, AQuitCancelsTheStoredIdsAndSchedulesTheComebacksFromTwentyOClock) {
    struct Case {
        DateTime quit;
        int d;  // seconds to the base time
        DateTime firstComeback;
    };
    const Case cases[] = {
        {{2024, 3, 7, 10, 15, 30}, 35070, {2024, 3, 10, 20}}, {{2024, 3, 7, 20, 0, 0}, 0, {2024, 3, 10, 20}},
        {{2024, 3, 7, 21, 30}, -5400, {2024, 3, 10, 20}},     // after 20:00: a negative d
        {{2024, 3, 7, 23, 0, 0}, -10800, {2024, 3, 10, 20}},  // on the hour stays on the day
        {{2024, 3, 7, 23, 30}, 73800, {2024, 3, 11, 20}},     // the next hour is tomorrow's
        {{2024, 2, 28, 23, 0, 1}, 75599, {2024, 3, 3, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quit.ToInvariantString());
        // The result is signed: a quit at 21:30 gives -5400, and with three days added, 259200 -
        // 5400 = 253800 seconds lead to 20:00 on the 10th.
        EXPECT_EQ(GameNotificationManager::SecondsToComebackBase(c.quit), c.d);
        EXPECT_EQ(c.quit.AddSeconds(c.d + 3 * 86400), c.firstComeback);
    }

    // The immediate push is no longer on display but its id stays in the list, so the quit cancels
    // three ids and not just the pair's.
    Start({2024, 3, 7, 9, 0});
    std::vector<int32_t> atStart = StoredIds();
    ASSERT_EQ(atStart.size(), 3u);
    size_t before = CallCount();
    app.log().Clear();
    Quit({2024, 3, 7, 21, 30});

    OrderedJson calls = CallsFrom(before);
    ASSERT_EQ(calls.size(), 10u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(calls[i], (OrderedJson{{"method", "CancelScheduledNotification"},
                                         {"args", {kActivity, atStart[i]}}}));
    // The midday-or-evening push, which the comeback schedule cancels at once.
    GameNotificationManager texts;
    ASSERT_EQ(calls[3]["method"], "start");
    EXPECT_EQ(calls[3]["args"][5], 5);
    // The text must be among the first seven. One that is found nowhere gives end(), whose index
    // is the list's size, so a list of seven or more fails the bound below.
    auto drawn = std::find(texts.pushTexts.begin(), texts.pushTexts.end(), calls[3]["args"][4]);
    EXPECT_LT(drawn - texts.pushTexts.begin(), 7);
    EXPECT_EQ(calls[4]["args"], OrderedJson::array({kActivity, calls[3]["args"][2]}));
    const int days[] = {3, 5, 7, 14, 28};
    for (size_t i = 0; i < 5; ++i)
        ExpectPush(calls[5 + i], "start", texts.comebackTexts[i], -5400 + days[i] * 86400, "");
    // Two cancel passes run: the first empties the list of its 3 ids, so the second finds just the
    // 1 push sent in between.
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Cancel Noti - Count 3"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Cancel Noti - Count 1"));

    // What is left: the five comebacks, at 20:00.
    std::vector<int32_t> left;
    for (size_t i = 0; i < 5; ++i) left.push_back(calls[5 + i]["args"][2]);
    EXPECT_EQ(StoredIds(), left);
    OrderedJson scheduled = Plugin()["scheduled"];
    ASSERT_EQ(scheduled.size(), 5u);
    EXPECT_EQ(scheduled[0]["fireTime"], "03/10/2024 20:00:00");
    EXPECT_EQ(scheduled[4]["fireTime"], "04/04/2024 20:00:00");
}

TEST_F(PluginTest, ADamagedIdListIsEmptyWithAWarningAndCancelsNothing) {
    // The damage runs from broken JSON through a wrong root, key or list type to a single bad
    // element; 4294967296 is 2^32 and does not fit an int32_t. One bad element drops the whole
    // list, so the valid 1 beside it is lost too.
    const char* damaged[] = {
        "{broken",
        "[1, 2]",
        R"({"ids": [1]})",
        R"({"notificationID": "1"})",
        R"({"notificationID": [1, "2"]})",
        R"({"notificationID": [4294967296]})",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        engine::Preferences::Default().SetString("notification_data", text);
        app.log().Clear();
        EXPECT_TRUE(StoredIds().empty());
        EXPECT_EQ(app.log().Count(LogLevel::Warning), 1);
        MyNotification::CancelAllScheduleNotification();
        EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Cancel Noti - Count 0"));
        EXPECT_EQ(engine::Preferences::Default().GetString("notification_data"), R"({"notificationID":[]})");
    }
    EXPECT_FALSE(std::filesystem::exists(game::PushUtil::FilePath()));  // no call reached the plugin

    engine::Preferences::Default().DeleteKey("notification_data");
    app.log().Clear();
    EXPECT_TRUE(StoredIds().empty());  // a missing entry is simply empty
    // Ids are stored whichever way the fourth argument is set, so one cancel reaches both pushes.
    MyNotification::SendPush("t", "one", 5, false, "");
    MyNotification::SendPush("t", "two", 5, true, "");
    EXPECT_EQ(StoredIds().size(), 2u);
    MyNotification::CancelAllScheduleNotification();
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "Cancel Noti - Count 2"));
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_EQ(Plugin()["scheduled"], OrderedJson::array());
    EXPECT_EQ(app.log().Count(LogLevel::Warning), 0);
}

TEST_F(PluginTest, TheDebugPanelDrivesTheBridgeAndShowsTheLaunchCallbackOnce) {
    auto* panel = engine::GameObject::Create("TestPush")->AddComponent<game::TestPush>();
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    panel->textCallBack = engine::Ref<engine::Text>(label);
    app.RunFrames(1);
    EXPECT_FALSE(std::filesystem::exists(game::PushUtil::FilePath()));  // nothing at start

    panel->OnGetCallBack();
    EXPECT_EQ(label->text, "Call back: ");  // a desktop start has no callback
    engine::AndroidBridge::Get().PutExtra("call_back", "d1");
    panel->OnGetCallBack();
    EXPECT_EQ(label->text, "Call back: d1");
    EXPECT_EQ(MyNotification::GetNotificationCallback(), "");  // consumed

    panel->OnPushClick();
    panel->OnPushSpecialClick();
    panel->OnCalcelDisplay();
    // Clearing the display leaves the stored ids in place, so this button still finds both pushes
    // and makes one cancel call for each.
    panel->OnCancelPlanNoti();
    OrderedJson calls = Plugin()["calls"];
    ASSERT_EQ(Methods(calls),
              (std::vector<std::string>{"start", "startSpecial", "clearAllNotification",
                                        "CancelScheduledNotification", "CancelScheduledNotification"}));
    EXPECT_EQ(calls[0]["args"][3], "This is tittle");
    EXPECT_EQ(calls[0]["args"][6], "normal noti");
    EXPECT_EQ(calls[1]["args"][4], "Day la mo ta cua noti1");
    EXPECT_EQ(calls[1]["args"][6], "special noti");
}

}  // namespace
