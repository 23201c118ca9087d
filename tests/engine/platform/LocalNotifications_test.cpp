/*
 * Exercises the notification service through its public calls and through the JSON file it keeps,
 * which is how channels, scheduled records and the permission survive a restart. The tests act on
 * service(), read the file back with File(), then call Restart() to see what a new service makes
 * of the same file. The data folder outlives the runtimes, so whatever one service wrote is there
 * for the next. Permission answers arrive only when a frame runs, so that test steps the runtime
 * itself.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/runtime/Log.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine_tests {
namespace {

using engine::DateTime;
using engine::LocalNotification;
using engine::LocalNotifications;
using engine::LogLevel;
using engine::NotificationPermission;
using engine::OrderedJson;

// Member order matters: the clock is declared before the runtime built on it, and the temporary
// folder before both. Members are destroyed in reverse, so the runtime goes first, while its clock
// and folder still exist.
class LocalNotificationsTest : public testing::Test {
protected:
    // The body runs after the members are built, so the runtime already exists when the folder is
    // set.
    LocalNotificationsTest() { engine::SetDataFolder(folder.path()); }

    LocalNotifications& service() { return runtime->Service<LocalNotifications>(); }
    // What the next start finds: a new service over the same file.
    LocalNotifications& Restart() {
        // Destroys the old runtime before the new one is built. Assigning make_unique straight
        // away would construct the second while the first was still alive. A service reference
        // obtained before this call must not be used after it.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(clock);
        engine::SetDataFolder(folder.path());  // the data folder belongs to its runtime
        return service();
    }
    OrderedJson File() const { return OrderedJson::parse(ReadText(LocalNotifications::FilePath())); }

    TempFolder folder;
    LogCapture log;
    engine::FakeClock clock;
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>(clock);
};

LocalNotification Reminder(const std::string& text, DateTime fireTime) {
    return {"Game", text, "icon_small", "icon_large", true, fireTime};
}

TEST_F(LocalNotificationsTest, ChannelsPermissionAndScheduleAreKeptInTheFileAndReadBackAtTheNextStart) {
    service().RegisterChannel({"DAILY", "Daily", 3, "Every day"});
    service().RegisterChannel({"LATER", "Later", 2, "Some days on"});
    service().RegisterChannel({"DAILY", "Daily reminders", 4, "Each day"});  // replaces in place
    EXPECT_EQ(service().Send(Reminder("a", {2024, 3, 8, 20}), "DAILY"), 1);
    EXPECT_EQ(service().Send(Reminder("b", {2024, 3, 10, 18}), "LATER"), 2);

    // Times are stored month first: {2024, 3, 8, 20} becomes "03/08/2024 20:00:00". The replaced
    // DAILY channel keeps its first position but has its new name, importance and description.
    EXPECT_EQ(File(), OrderedJson::parse(R"({
        "permission": "NotRequested",
        "channels": [
            {"id": "DAILY", "name": "Daily reminders", "importance": 4, "description": "Each day"},
            {"id": "LATER", "name": "Later", "importance": 2, "description": "Some days on"}],
        "scheduled": [
            {"id": 1, "channel": "DAILY", "title": "Game", "text": "a", "smallIcon": "icon_small",
             "largeIcon": "icon_large", "showTimestamp": true, "fireTime": "03/08/2024 20:00:00"},
            {"id": 2, "channel": "LATER", "title": "Game", "text": "b", "smallIcon": "icon_small",
             "largeIcon": "icon_large", "showTimestamp": true, "fireTime": "03/10/2024 18:00:00"}]})"));

    LocalNotifications& next = Restart();
    ASSERT_EQ(next.channels().size(), 2u);
    EXPECT_EQ(next.channels()[0], (engine::NotificationChannel{"DAILY", "Daily reminders", 4, "Each day"}));
    ASSERT_EQ(next.scheduled().size(), 2u);
    EXPECT_EQ(next.scheduled()[1].id, 2);
    EXPECT_EQ(next.scheduled()[1].channel, "LATER");
    EXPECT_EQ(next.scheduled()[1].notification, Reminder("b", {2024, 3, 10, 18}));
    EXPECT_EQ(next.Send(Reminder("c", {2024, 3, 9}), "DAILY"), 3);  // ids go on from the file's

    next.CancelAll();
    EXPECT_TRUE(next.scheduled().empty());
    // Cancelling leaves an empty array under "scheduled" rather than dropping the key.
    EXPECT_EQ(File()["scheduled"], OrderedJson::array());
    EXPECT_EQ(File()["channels"].size(), 2u);  // channels stay registered
}

TEST_F(LocalNotificationsTest, ARecordOnAChannelNeverRegisteredIsNotSent) {
    service().RegisterChannel({"DAILY", "Daily", 3, ""});
    // A refused record returns -1 instead of an id, is not added to the schedule and leaves a
    // warning naming the channel.
    EXPECT_EQ(service().Send(Reminder("lost", {2024, 3, 8}), "WEEKLY"), -1);
    EXPECT_TRUE(service().scheduled().empty());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no channel 'WEEKLY'"));
}

TEST_F(LocalNotificationsTest, APermissionRequestIsPendingUntilTheAnswerOfALaterFrame) {
    struct Case {
        std::optional<NotificationPermission> answer;
        NotificationPermission after;
        const char* stored;
    };
    // The answer is what the simulated user will say; nullopt means none comes, so the state stays
    // Pending after the frame as well.
    const Case cases[] = {
        {NotificationPermission::Allowed, NotificationPermission::Allowed, "Allowed"},
        {NotificationPermission::Denied, NotificationPermission::Denied, "Denied"},
        {std::nullopt, NotificationPermission::Pending, "Pending"},  // the user never answers
    };
    for (const Case& c : cases) {
        LocalNotifications& s = Restart();
        s.SetPermissionAnswer(c.answer);
        s.RequestPermission();
        EXPECT_EQ(s.permission(), NotificationPermission::Pending);
        // One frame is enough to deliver the answer; until it runs, the permission reads Pending
        // even though the answer is already set.
        runtime->Frame();
        EXPECT_EQ(s.permission(), c.after);
        EXPECT_EQ(File()["permission"], c.stored);
        // A phone remembers the answer; an unanswered request is asked again.
        NotificationPermission next = Restart().permission();
        // "Pending" is written to the file but is not restored: with no answer, the next start
        // reads NotRequested, so the request can be made again.
        EXPECT_EQ(next, c.answer ? c.after : NotificationPermission::NotRequested);
        // Without this the next case would start from the permission this one stored.
        std::filesystem::remove(LocalNotifications::FilePath());
    }
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsMovedAsideAndTheServiceStartsEmpty) {
    // Three ways to be unreadable: text that isn't JSON, valid JSON with a date that can't be
    // parsed, and valid JSON with an object where the channel array belongs.
    const char* bad[] = {
        "{not json",
        R"({"scheduled": [{"id": 1, "fireTime": "tomorrow"}]})",
        R"({"channels": {"id": "DAILY"}})",
    };
    for (const char* text : bad) {
        // Written before Restart(), so the new service finds the bad text when it starts.
        WriteText(LocalNotifications::FilePath(), text);
        LocalNotifications& s = Restart();
        EXPECT_TRUE(s.channels().empty()) << text;
        EXPECT_TRUE(s.scheduled().empty()) << text;
        EXPECT_FALSE(std::filesystem::exists(LocalNotifications::FilePath())) << text;
        EXPECT_TRUE(log->Contains(LogLevel::Error, "moved aside")) << text;
        // Clears the captured lines so that the next text has to produce its own error instead of
        // passing on this one's.
        log->Clear();
    }
}

}  // namespace
}  // namespace engine_tests
