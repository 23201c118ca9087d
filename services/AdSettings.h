#pragma once
// The ad services' settings: Settings/Ads.json in the content, an object of texts (ad unit ids).
#include <string>

namespace game {

class AdSettings {
public:
    // The text under key; empty (with an error line when the file is unreadable) when there is none.
    static std::string Get(const std::string& key);
};

}  // namespace game
