/*
 * Passes the game's pushes to the plugin class and keeps track of their ids. SendPush adds each id
 * to the stored NotificationData, whether the push is normal or special, and
 * CancelAllScheduleNotification later works through that same list. Both read the store afresh and
 * write it back, so no copy of the list lives here between calls. Calls go through CallPlugin,
 * which drops them when the class was not found.
 */
#include "notifications/MyNotification.h"

#include <limits>

#include "engine/platform/AndroidBridge.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "notifications/NotificationData.h"

namespace game {

namespace {

// What the first call of a run looked up: the activity and whether the plugin class is there.
struct PluginLink : engine::RuntimeService {
    // Uses the runtime it is given, since it is built as one of that runtime's services.
    explicit PluginLink(engine::Runtime& runtime) {
        engine::AndroidBridge& bridge = runtime.Service<engine::AndroidBridge>();
        activity = bridge.CurrentActivity();
        pluginFound = bridge.FindClass(MyNotification::PluginActivityClassName);
    }
    engine::AndroidObject activity;
    bool pluginFound = false;
};

PluginLink& Link() {
    return engine::Runtime::Current().Service<PluginLink>();
}

engine::AndroidObject ApplicationContext() {
    return engine::AndroidBridge::Get().GetApplicationContext(Link().activity);
}

void CallPlugin(const char* method, const std::vector<engine::AndroidValue>& args) {
    // The plugin's results are not checked: a failing call shows nothing.
    if (Link().pluginFound)
        engine::AndroidBridge::Get().CallStatic(MyNotification::PluginActivityClassName, method, args);
}

}  // namespace

void MyNotification::SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                              const std::string& callBack) {
    // The id is non-negative and fits the int32_t list. It is not compared with the ids already
    // stored.
    int id = engine::Random::Range(0, std::numeric_limits<int32_t>::max());
    NotificationData data = NotificationData::GetInstance();
    data.notificationID.push_back(id);
    // Saved before the plugin is called, so a push that gets scheduled already has its id on
    // record for a later cancel.
    data.SaveInstance();
    // PushUtil checks the number, order and kinds of these arguments and rejects the call if one
    // differs.
    CallPlugin(isSpecial ? "startSpecial" : "start",
               {ApplicationContext(), std::string(MainActivity), id, title, des, timeDelay, callBack});
}

void MyNotification::CancelAllDisplayNotification() {
    CallPlugin("clearAllNotification", {ApplicationContext()});
}

void MyNotification::CancelAllScheduleNotification() {
    NotificationData data = NotificationData::GetInstance();
    engine::Log::Info("Cancel Noti - Count ", data.notificationID.size());
    // This method takes the activity, where the others take the application context; PushUtil
    // checks the object's class.
    for (int32_t id : data.notificationID)
        CallPlugin("CancelScheduledNotification", {Link().activity, int(id)});
    data.notificationID.clear();
    data.SaveInstance();
}

// Removing the extra makes one tap count once: a second call returns an empty text. A push sent
// with an empty callBack gives the same result as no extra.
std::string MyNotification::GetNotificationCallback() {
    engine::AndroidBridge& bridge = engine::AndroidBridge::Get();
    engine::AndroidObject intent = bridge.GetIntent(bridge.CurrentActivity());
    if (!bridge.HasExtra(intent, "call_back")) return {};
    std::string callBack = bridge.GetStringExtra(intent, "call_back").value_or("");
    bridge.RemoveExtra(intent, "call_back");
    return callBack;
}

}  // namespace game
