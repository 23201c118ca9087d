#pragma once
// The phone's local-notification service as a desktop has it. A desktop cannot post a notification
// after the app has quit, so this keeps, in notifications.json of the data folder, exactly what a phone
// would have been asked to show: the registered channels, the permission status and every scheduled
// record. Every change is written at once, atomically; the file is read back at the next start, as a
// phone keeps its schedule across runs.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Runtime.h"

namespace engine {

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // the platform's scale: 0 none, 2 low, 3 default, 4 high
    std::string description;
    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;  // icon names of the app's packaging
    std::string largeIcon;
    bool showTimestamp = false;
    DateTime fireTime;  // local time
    bool operator==(const LocalNotification&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string channel;
    LocalNotification notification;
};

class LocalNotifications : public RuntimeService {
public:
    explicit LocalNotifications(Runtime& runtime);

    static LocalNotifications& Get() { return Runtime::Current().Service<LocalNotifications>(); }
    // notifications.json in the data folder.
    static std::string FilePath();

    NotificationPermission permission() const { return permission_; }
    // Pending until the user answers, at the main-thread-queue phase of a later frame; never inside
    // the call. A request while one is pending changes nothing.
    void RequestPermission();
    // The stand-in user's answer: Allowed unless set; none never answers.
    void SetPermissionAnswer(std::optional<NotificationPermission> answer) { answer_ = answer; }

    // A channel with the same id is replaced in place.
    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Schedules the record on a registered channel and returns its id; -1, with a warning, on a
    // channel that was never registered.
    int Send(const LocalNotification& notification, const std::string& channelId);
    // Every scheduled and shown notification of the app goes.
    void CancelAll();
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    void Load();
    void Write() const;

    Runtime& runtime_;  // the owner of this service
    std::string file_;
    NotificationPermission permission_ = NotificationPermission::NotRequested;
    std::optional<NotificationPermission> answer_ = NotificationPermission::Allowed;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine
