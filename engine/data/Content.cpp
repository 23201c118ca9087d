#include "engine/data/Content.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Placeholder until templates exist: scenes are known by name and build empty.
bool MountContent(Runtime& runtime, const std::string& contentRoot) {
    std::string path = contentRoot + "/Scenes/BuildSettings.json";
    std::ifstream in(path);
    if (!in) {
        Log::Error("Content: cannot read ", path);
        return false;
    }
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("scenes") || !j["scenes"].is_array()) {
        Log::Error("Content: ", path, ": expected {\"scenes\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (auto& n : j["scenes"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    runtime.SetBuildScenes(names);
    runtime.SetSceneBuilder([](const std::string&, std::vector<std::unique_ptr<GameObject>>&) { return true; });
    return true;
}

}  // namespace engine
