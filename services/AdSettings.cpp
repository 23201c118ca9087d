#include "services/AdSettings.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace game {

std::string AdSettings::Get(const std::string& key) {
    engine::Json::Result r =
        engine::Json::ReadFile(engine::Resources::Root() + "/Settings/Ads.json", "Settings/Ads.json");
    if (!r.ok || !r.value.is_object()) {
        engine::Log::Error("ad settings: ", r.ok ? "Settings/Ads.json is not an object" : r.error);
        return {};
    }
    auto it = r.value.find(key);
    return it != r.value.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace game
