#pragma once
// The ids of the plugin's notifications that are scheduled and not yet cancelled, in scheduling order,
// kept in the preference store under "notification_data" as {"notificationID": [ids]}.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class NotificationData {
public:
    static constexpr const char* kKey = "notification_data";

    std::vector<int32_t> notificationID;

    // The stored record: an empty list when the entry is missing or empty, and also, with a warning, when
    // it is damaged.
    static NotificationData GetInstance();
    void SaveInstance() const;
    std::string ToJson() const;
};

}  // namespace game
