/*
 * Turns the list of notification ids into preference text and back. Reading is all or nothing:
 * ReadIds reports the first problem it meets, and GetInstance then gives up the whole list. Each
 * GetInstance returns an independent copy, so a change lasts only once SaveInstance is called on
 * it.
 */
#include "notifications/NotificationData.h"

#include <limits>

#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {

const std::string kSource = std::string("preference '") + NotificationData::kKey + "'";

// The range is tested at 64 bits before ReadIds narrows the value; without that, 4294967301 would
// turn into the id 5.
bool IsId(const engine::OrderedJson& v) {
    return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
           v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
}

// The ids of the stored text into ids; what is wrong with it otherwise.
std::string ReadIds(const std::string& text, std::vector<int32_t>& ids) {
    engine::Json::Result read = engine::Json::Parse(text, kSource);
    if (!read.ok) return read.error;
    const engine::OrderedJson& value = read.value;
    // A root that is not an object takes the same path as a missing key.
    auto list = value.is_object() ? value.find("notificationID") : value.end();
    if (list == value.end() || !list->is_array()) return kSource + " holds no list \"notificationID\"";
    for (const engine::OrderedJson& id : *list) {
        if (!IsId(id)) return kSource + " holds the id " + engine::Json::Describe(id);
        ids.push_back(id.get<int32_t>());
    }
    return {};
}

}  // namespace

NotificationData NotificationData::GetInstance() {
    NotificationData data;
    std::string text = engine::Preferences::Default().GetString(kKey);
    if (text.empty()) return data;
    if (std::string problem = ReadIds(text, data.notificationID); !problem.empty()) {
        engine::Log::Warning("NotificationData: ", problem, "; no notification ids are known");
        // Returns a new record and not data, which may be partly filled: from [5, "x"] the 5 has
        // been added before the text is refused.
        return {};
    }
    return data;
}

void NotificationData::SaveInstance() const {
    engine::Preferences::Default().SetString(kKey, ToJson());
}

std::string NotificationData::ToJson() const {
    // An empty list is written as an object with an empty array, which ReadIds accepts.
    return engine::Json::Dump(engine::OrderedJson{{"notificationID", notificationID}});
}

}  // namespace game
