#pragma once
// The attribution service as the desktop has it: every record is one JSON line appended to
// attribution.jsonl in the data folder, its fields in the order the service takes them.
#include <string>

namespace game {

class Attribution {
public:
    static constexpr const char* kFile = "attribution.jsonl";

    // Started once per run by the ad service; the app token is a setting and is never logged.
    static void Start();
    static void TrackAdRevenue(const std::string& source, double revenue, const std::string& currency,
                               const std::string& network, const std::string& adUnit,
                               const std::string& placement);
};

}  // namespace game
