/*
 * Reads ad settings by key from one content file, as a text or a list of texts. A file that cannot
 * be used is logged, while a missing key or a wrong type quietly gives an empty result, so callers
 * must handle empty.
 */
#include "services/AdSettings.h"

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {

// The value under key in the settings file; null when the file or the key is missing.
engine::OrderedJson Setting(const std::string& key) {
    engine::Json::Result r =
        engine::Json::ReadFile(engine::Resources::Root() + "/Settings/Ads.json", "Settings/Ads.json");
    if (!r.ok || !r.value.is_object()) {
        engine::Log::Error("ad settings: ", r.ok ? "Settings/Ads.json is not an object" : r.error);
        return nullptr;
    }
    auto it = r.value.find(key);
    // Copied out, since the parsed file is a local that ends with this call.
    return it != r.value.end() ? engine::OrderedJson(*it) : engine::OrderedJson(nullptr);
}

}  // namespace

std::string AdSettings::Get(const std::string& key) {
    engine::OrderedJson value = Setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::vector<std::string> AdSettings::GetList(const std::string& key) {
    std::vector<std::string> texts;
    engine::OrderedJson value = Setting(key);
    if (!value.is_array()) return texts;
    // Other entries are skipped: ["a", 3, "b"] gives "a" and "b", so positions may shift.
    for (const engine::OrderedJson& v : value)
        if (v.is_string()) texts.push_back(v.get<std::string>());
    return texts;
}

}  // namespace game
