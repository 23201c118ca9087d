/*
 * Stands in for the phone's plugin by keeping a list of scheduled notifications and writing it to
 * a file. The constructor fills scheduled_ from that file after Validate has accepted it.
 * CallStatic then picks the action by method name, checks the arguments with Fits, changes the
 * list, adds the call to calls_ and has Write store both. Nothing is displayed: a notification
 * counts as on display once its fire time has come.
 */
#include "notifications/PushUtil.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/DataFolder.h"
#include "engine/data/StoreFile.h"
#include "engine/platform/Device.h"

namespace game {

namespace {

using engine::AndroidObject;
using engine::AndroidValue;
using engine::OrderedJson;

// The kinds a method takes, in order: 'o' an object of the class given, 'i' an int, 's' a text.
bool Fits(const std::vector<AndroidValue>& args, std::string_view kinds, const char* objectClass = "") {
    // Equal sizes are needed before the loop, which indexes both by the same i. The kinds "oi"
    // accept an activity followed by 42, but not by the text "42".
    if (args.size() != kinds.size()) return false;
    for (size_t i = 0; i < args.size(); ++i) {
        bool ok = kinds[i] == 'i'   ? std::holds_alternative<int>(args[i])
                  : kinds[i] == 's' ? std::holds_alternative<std::string>(args[i])
                                    : std::holds_alternative<AndroidObject>(args[i]) &&
                                          std::get<AndroidObject>(args[i]).className == objectClass;
        if (!ok) return false;
    }
    return true;
}

OrderedJson ToJson(const AndroidValue& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    // What is neither an int nor a text is taken as an object, and only its class name is
    // recorded.
    return OrderedJson{{"object", std::get<AndroidObject>(v).className}};
}

// A missing key and a value of another type both give an empty text, so a record without a title
// still loads.
std::string Text(const OrderedJson& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Returns an empty text when the file is acceptable, otherwise the problem. The constructor reads
// ids and dereferences parsed fire times without tests of its own, so both checks here must stay
// as strict as that reading. A file without "scheduled" is accepted as having none.
std::string Validate(const OrderedJson& file) {
    auto list = file.find("scheduled");
    if (list == file.end()) return {};
    if (!list->is_array()) return "'scheduled' holds " + engine::Json::Describe(*list) + ", not a list";
    for (const OrderedJson& s : *list) {
        // contains comes before the lookup because operator[] on a constant object must not be
        // given a missing key.
        if (!s.is_object() || !s.contains("id") || !s["id"].is_number_integer())
            return "'scheduled' holds " + engine::Json::Describe(s) + ", not a record with an id";
        if (!engine::DateTime::ParseInvariant(Text(s, "fireTime")))
            return "a scheduled record with the fire time '" + Text(s, "fireTime") + "'";
    }
    return {};
}

}  // namespace

PushUtil::PushUtil(engine::Runtime& runtime) : runtime_(runtime), file_(FilePath()) {
    bool exists = false;
    OrderedJson file = engine::StoreFile::ReadObject(file_, "PushUtil", exists, Validate);
    for (const OrderedJson& s : file.value("scheduled", OrderedJson::array())) {
        auto special = s.find("special");
        // Only a stored true makes the record special; a missing key or a value of another type
        // counts as false.
        scheduled_.push_back({s["id"].get<int>(), special != s.end() && *special == true, Text(s, "title"),
                              Text(s, "text"), Text(s, "callBack"),
                              *engine::DateTime::ParseInvariant(Text(s, "fireTime"))});
    }
}

std::string PushUtil::FilePath() {
    return (std::filesystem::path(engine::DataFolder()) / "notification-plugin.json").string();
}

engine::DateTime PushUtil::Now() const {
    return runtime_.Service<engine::Device>().Now();
}

// Returns false for an unknown method or arguments that do not fit, and then neither the schedule,
// the call list nor the file changes.
bool PushUtil::CallStatic(const std::string& method, const std::vector<AndroidValue>& args) {
    bool known = false;
    if (method == "start" || method == "startSpecial") {
        known = Start(args, method == "startSpecial");
    } else if (method == "clearAllNotification") {
        known = Fits(args, "o", engine::AndroidBridge::kContextClass);
        engine::DateTime now = Now();
        // At 12:00 this drops entries due at 11:59 and 12:00 and keeps one due at 12:01.
        if (known) std::erase_if(scheduled_, [&](const Scheduled& s) { return s.fireTime <= now; });
    } else if (method == "CancelScheduledNotification") {
        known = Fits(args, "oi", engine::AndroidBridge::kActivityClass);
        // Fits has already shown that args[1] is an int. All entries with that id go, due or not;
        // an id with no entry is still a known call and is recorded.
        if (known)
            std::erase_if(scheduled_, [&](const Scheduled& s) { return s.id == std::get<int>(args[1]); });
    }
    if (!known) return false;
    OrderedJson values = OrderedJson::array();
    for (const AndroidValue& v : args) values.push_back(ToJson(v));
    calls_.push_back({{"method", method}, {"args", values}});
    Write();
    return true;
}

bool PushUtil::Start(const std::vector<AndroidValue>& args, bool special) {
    if (!Fits(args, "osissis", engine::AndroidBridge::kContextClass)) return false;
    // (context, activity class name, id, title, text, delay, callback)
    scheduled_.push_back({std::get<int>(args[2]), special, std::get<std::string>(args[3]),
                          std::get<std::string>(args[4]), std::get<std::string>(args[6]),
                          Now().AddSeconds(std::get<int>(args[5]))});
    return true;
}

// Rewrites the whole file from memory. The keys and the invariant time format must match what
// Validate and the constructor read, or the schedule would not load at the next start.
void PushUtil::Write() const {
    OrderedJson scheduled = OrderedJson::array();
    for (const Scheduled& s : scheduled_)
        scheduled.push_back({{"id", s.id},
                             {"special", s.special},
                             {"title", s.title},
                             {"text", s.text},
                             {"callBack", s.callBack},
                             {"fireTime", s.fireTime.ToInvariantString()}});
    engine::StoreFile::WriteAtomically(
        file_, engine::Json::Dump(OrderedJson{{"calls", calls_}, {"scheduled", scheduled}}, 2));
}

}  // namespace game

ENGINE_ANDROID_CLASS(game::PushUtil::kClassName, game::PushUtil)
