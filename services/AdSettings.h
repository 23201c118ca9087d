#pragma once
// The ad services' settings: Settings/Ads.json in the content, an object of texts (ad unit ids) and
// lists of texts (test-device ids).
#include <string>
#include <vector>

namespace game {

class AdSettings {
public:
    // The text under key; empty (with an error line when the file is unreadable) when there is none.
    static std::string Get(const std::string& key);
    // The texts of the list under key; empty when there is none.
    static std::vector<std::string> GetList(const std::string& key);
};

}  // namespace game
