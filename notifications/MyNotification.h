#pragma once
// The game's way to its Android notification plugin, through the engine's bridge. The activity and the
// plugin class are looked up at the first call that needs them and kept for the run.
#include <string>

#include "notifications/PushUtil.h"

namespace game {

class MyNotification {
public:
    static constexpr const char* PluginActivityClassName = PushUtil::kClassName;
    // The launching activity, which a tap on a notification opens.
    static constexpr const char* MainActivity = "com.example.abc.game.MainActivity";

    // Draws an id, stores it with the others, then asks the plugin to show the notification after
    // timeDelay seconds; callBack comes back as the launch extra "call_back" when it is tapped.
    static void SendPush(const std::string& title, const std::string& des, int timeDelay, bool isSpecial,
                         const std::string& callBack);
    // Removes the app's notifications on display.
    static void CancelAllDisplayNotification();
    // Cancels every stored id, in order, and empties the stored list.
    static void CancelAllScheduleNotification();
    // The launch extra "call_back", removed as it is read; empty when there is none.
    static std::string GetNotificationCallback();
};

}  // namespace game
