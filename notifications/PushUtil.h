#pragma once
// The game's Android notification plugin as a desktop has it. It keeps, in notification-plugin.json of
// the data folder, every call of this run in order with its arguments and the notifications still
// scheduled (started, neither cancelled nor cleared from display), with their fire times in local time.
// The schedule is read back at the next start, as a phone keeps it; the calls start afresh.
//
//   "start", "startSpecial"        (context, activity class name, id, title, text, delay s, callback)
//   "clearAllNotification"         (context): those whose time has come leave the display
//   "CancelScheduledNotification"  (activity, id)
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DateTime.h"

namespace game {

class PushUtil : public engine::AndroidBridge::JavaClass {
public:
    static constexpr const char* kClassName = "com.example.abc.pushnoty2.PushUtil";

    explicit PushUtil(engine::Runtime& runtime);
    // notification-plugin.json in the data folder.
    static std::string FilePath();

    bool CallStatic(const std::string& method, const std::vector<engine::AndroidValue>& args) override;

private:
    struct Scheduled {
        int id = 0;
        bool special = false;
        std::string title, text, callBack;
        engine::DateTime fireTime;  // local time
    };

    bool Start(const std::vector<engine::AndroidValue>& args, bool special);
    engine::DateTime Now() const;
    void Write() const;

    engine::Runtime& runtime_;  // the owner of the bridge that made this
    std::string file_;
    engine::OrderedJson calls_ = engine::OrderedJson::array();
    std::vector<Scheduled> scheduled_;
};

}  // namespace game
