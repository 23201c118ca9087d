/*
 * Builds one map of names to addresses by reading the content file first and the user's override
 * file second. The second pass may replace a value but adds no name, so it needs the first pass's
 * entries in place. A bad file or entry is logged and skipped, and the rest still counts.
 */
#include "engine/net/Endpoints.h"

#include <filesystem>

#include "engine/data/DataFolder.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"

namespace engine {

Endpoints Endpoints::Load(const std::string& contentRoot, const std::string& dataFolder) {
    namespace fs = std::filesystem;
    Endpoints e;
    e.Read((fs::path(contentRoot) / kContentFile).string(), kContentFile, false);
    std::string overrides = (fs::path(dataFolder) / kOverrideFile).string();
    std::error_code ec;
    // Having no override file is normal and stays silent; the content file gets no such test, so
    // its absence is logged.
    if (fs::exists(overrides, ec)) e.Read(overrides, overrides, true);
    return e;
}

Endpoints Endpoints::Load() {
    return Load(Resources::Root(), DataFolder());
}

const std::string& Endpoints::Get(const std::string& name) const {
    // Static, so the reference returned for an unknown name stays valid.
    static const std::string none;
    auto it = addresses_.find(name);
    return it == addresses_.end() ? none : it->second;
}

void Endpoints::Read(const std::string& path, const std::string& source, bool isOverride) {
    Json::Result read = Json::ReadFile(path, source);
    if (!read.ok) {
        Log::Error("Endpoints: ", read.error);
        return;
    }
    if (!read.value.is_object()) {
        Log::Error("Endpoints: ", source, ": expected an object of addresses");
        return;
    }
    for (const auto& [name, value] : read.value.items()) {
        if (!value.is_string()) {
            Log::Error("Endpoints: ", source, ": \"", name, "\" should be an address text");
        } else if (isOverride && !addresses_.count(name)) {
            Log::Warning("Endpoints: ", source, ": \"", name, "\" is not one of the endpoints of ",
                         kContentFile, "; ignored");
        } else {
            addresses_[name] = value.get<std::string>();
        }
    }
}

}  // namespace engine
