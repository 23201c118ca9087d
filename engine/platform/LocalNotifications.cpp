/*
 * Holds the permission, channels and scheduled records in memory and mirrors them to one JSON
 * file. The constructor loads the file once; after that, each change to this state rewrites the
 * file whole. Validate is handed to the reader to check the file's shape, and Load leans on those
 * checks when it converts ids and fire times. A permission answer arrives through the runtime's
 * later-frame queue and causes a second write.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/StoreFile.h"
#include "engine/runtime/LaterFrame.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// Used in both directions, for writing and for reading. These names are the file's format: a
// stored name that is not in the table reads back as NotRequested.
constexpr std::array<std::pair<NotificationPermission, const char*>, 4> kPermissionNames{{
    {NotificationPermission::NotRequested, "NotRequested"},
    {NotificationPermission::Pending, "Pending"},
    {NotificationPermission::Allowed, "Allowed"},
    {NotificationPermission::Denied, "Denied"},
}};

const char* PermissionName(NotificationPermission p) {
    for (auto& [value, name] : kPermissionNames)
        if (value == p) return name;
    return "NotRequested";
}

// A request that was pending when the last run ended was never answered: ask again.
NotificationPermission PermissionNamed(const std::string& name) {
    // If Pending were restored, RequestPermission would return at its first line and the question
    // could not be asked again.
    for (auto& [value, n] : kPermissionNames)
        if (name == n && value != NotificationPermission::Pending) return value;
    return NotificationPermission::NotRequested;
}

// Validate and Load look these keys up by the same spelling, so a key has to change in all three
// places.
OrderedJson ToJson(const ScheduledNotification& s) {
    const LocalNotification& n = s.notification;
    return OrderedJson{{"id", s.id},
                       {"channel", s.channel},
                       {"title", n.title},
                       {"text", n.text},
                       {"smallIcon", n.smallIcon},
                       {"largeIcon", n.largeIcon},
                       {"showTimestamp", n.showTimestamp},
                       {"fireTime", n.fireTime.ToInvariantString()}};
}

// A missing key or a value of another type reads as empty text, so optional fields need no check
// of their own.
std::string Text(const OrderedJson& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const OrderedJson& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

// The fields of the file that this service reads back, each of its own kind.
std::string Validate(const OrderedJson& file) {
    for (const char* list : {"channels", "scheduled"}) {
        auto it = file.find(list);
        if (it == file.end()) continue;
        if (!it->is_array())
            return std::string("'") + list + "' holds " + Json::Describe(*it) + ", not a list";
        for (const OrderedJson& entry : *it)
            if (!entry.is_object()) return std::string("'") + list + "' holds " + Json::Describe(entry);
    }
    if (auto it = file.find("scheduled"); it != file.end())
        for (const OrderedJson& entry : *it) {
            // Id and fire time are the strict fields because Load converts them without a
            // fallback. The others become empty, false or a default when they are missing.
            auto id = entry.find("id");
            if (id == entry.end() || !id->is_number_integer()) return "a scheduled record without an id";
            if (!DateTime::ParseInvariant(Text(entry, "fireTime")))
                return "a scheduled record with the fire time '" + Text(entry, "fireTime") + "'";
        }
    return {};
}

}  // namespace

// The path is settled here and not looked up again, so the data folder must be set before this
// service is first created.
LocalNotifications::LocalNotifications(Runtime& runtime) : runtime_(runtime), file_(FilePath()) {
    Load();
}

std::string LocalNotifications::FilePath() {
    // No data folder, no file: never one relative to the working folder.
    const std::string& folder = DataFolder();
    return folder.empty() ? std::string() : (std::filesystem::path(folder) / "notifications.json").string();
}

void LocalNotifications::Load() {
    bool exists = false;
    OrderedJson file = StoreFile::ReadObject(file_, "LocalNotifications", exists, Validate);
    permission_ = PermissionNamed(Text(file, "permission"));
    for (const OrderedJson& c : file.value("channels", OrderedJson::array())) {
        auto importance = c.find("importance");
        channels_.push_back(
            {Text(c, "id"), Text(c, "name"),
             importance != c.end() && importance->is_number_integer() ? importance->get<int>() : 3,
             Text(c, "description")});
    }
    for (const OrderedJson& s : file.value("scheduled", OrderedJson::array())) {
        // Dereferencing the parsed fire time relies on Validate having refused text that does not
        // parse.
        LocalNotification n{Text(s, "title"),         Text(s, "text"),
                            Text(s, "smallIcon"),     Text(s, "largeIcon"),
                            Flag(s, "showTimestamp"), *DateTime::ParseInvariant(Text(s, "fireTime"))};
        scheduled_.push_back({s["id"].get<int>(), Text(s, "channel"), n});
        // Keeps new ids above every loaded one: after records 3 and 7, the next id is 8.
        nextId_ = std::max(nextId_, scheduled_.back().id + 1);
    }
}

void LocalNotifications::Write() const {
    OrderedJson channels = OrderedJson::array(), scheduled = OrderedJson::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"importance", c.importance}, {"description", c.description}});
    for (const ScheduledNotification& s : scheduled_) scheduled.push_back(ToJson(s));
    OrderedJson file{
        {"permission", PermissionName(permission_)}, {"channels", channels}, {"scheduled", scheduled}};
    StoreFile::WriteAtomically(file_, Json::Dump(file, 2));
}

void LocalNotifications::RequestPermission() {
    // Only a pending request blocks another. After Allowed or Denied, a new call goes back to
    // Pending and asks again.
    if (permission_ == NotificationPermission::Pending) return;
    permission_ = NotificationPermission::Pending;
    Write();
    // With no answer set, or Pending as the answer, the status stays Pending for the rest of the
    // run.
    if (!answer_ || *answer_ == NotificationPermission::Pending) return;
    // The service lives as long as the runtime whose queue runs this.
    LaterFrame::Post(runtime_, [this, answer = *answer_] {
        permission_ = answer;
        Write();
    });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channel.id; });
    // Scheduled records name their channel by id, so replacing its details leaves them attached.
    if (same != channels_.end())
        *same = channel;
    else
        channels_.push_back(channel);
    Write();
}

int LocalNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
    // Only the channel is checked; the permission status plays no part in whether a record is
    // kept.
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        Log::Warning("LocalNotifications: no channel '", channelId, "'; '", notification.text,
                     "' is not sent");
        return -1;
    }
    scheduled_.push_back({nextId_++, channelId, notification});
    Write();
    // nextId_ has already moved on, so the id is read back from the stored record.
    return scheduled_.back().id;
}

// Channels, permission and nextId_ stay, so ids are not reused within this run. A later start that
// finds the list empty counts from 1 again.
void LocalNotifications::CancelAll() {
    scheduled_.clear();
    Write();
}

}  // namespace engine
