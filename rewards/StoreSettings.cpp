/*
 * Looks up store texts in two files, the user's override before the shipped content, and joins two
 * of them into the store page address. Both files are asked for again at each lookup.
 */
#include "rewards/StoreSettings.h"

#include <filesystem>
#include <optional>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace game {

namespace {
// The text under key in the file; none when the file or the key is missing. A broken file logs.
std::optional<std::string> Read(const std::filesystem::path& path, const std::string& source,
                                const std::string& key) {
    // With an error code exists does not throw; a path that cannot be checked counts as missing.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    engine::Json::Result r = engine::Json::ReadFile(path.string(), source);
    if (!r.ok || !r.value.is_object()) {
        engine::Log::Error("store settings: ", r.ok ? source + " is not an object" : r.error);
        return std::nullopt;
    }
    auto it = r.value.find(key);
    if (it == r.value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}
}  // namespace

std::string StoreSettings::Get(const std::string& key) {
    namespace fs = std::filesystem;
    // An override that is present but empty still wins, and StorePage then returns an empty
    // address.
    if (auto own = Read(fs::path(engine::DataFolder()) / kOverrideFile, kOverrideFile, key)) return *own;
    return Read(fs::path(engine::Resources::Root()) / kContentFile, kContentFile, key).value_or("");
}

std::string StoreSettings::StorePage() {
    std::string prefix = Get("storePagePrefix"), id = Get("packageId");
    // A lone prefix or id would make a useless address, so both are required.
    return prefix.empty() || id.empty() ? std::string() : prefix + id;
}

}  // namespace game
