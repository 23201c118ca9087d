#pragma once
// Points the game's service addresses at a loopback port where nothing listens, through the data
// folder's endpoints.json, so no test reaches the internet. A test that starts its own server names
// the addresses it serves; the others stay offline.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine_tests {

inline constexpr const char* kNowhere = "http://127.0.0.1:9/";  // the discard port: refused

inline void WriteEndpoints(const std::filesystem::path& dataDir,
                           const std::map<std::string, std::string>& served = {}) {
    nlohmann::json file;
    for (const char* name : {"probe", "ipLookup", "remoteConfig", "eventContent"}) file[name] = kNowhere;
    for (const auto& [name, url] : served) file[name] = url;
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "endpoints.json") << file.dump() << '\n';
}

inline void WriteOfflineEndpoints(const std::filesystem::path& dataDir) {
    WriteEndpoints(dataDir);
}

}  // namespace engine_tests
