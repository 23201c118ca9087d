/*
 * Prepares a runtime to build scenes from a content folder. MountContent sets the resource root,
 * reads the optional layer settings and the required scene list, then gives the runtime the scene
 * names and the BuildScene callback. The runtime later calls that callback with a scene name, and
 * it loads the template through the root set here and builds the root objects from it.
 */
#include "engine/data/Content.h"

#include <filesystem>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Optional "Settings/Layers.json": {"layers": ["Item", "Background", ...]} into the free user layers.
void ReadLayers(const std::string& contentRoot) {
    std::string path = (std::filesystem::path(contentRoot) / "Settings" / "Layers.json").string();
    std::error_code ec;
    // The layer file is optional, so its absence is not an error.
    if (!std::filesystem::exists(path, ec)) return;
    Json::Result read = Json::ReadFile(path, "Settings/Layers.json");
    if (!read.ok) {
        Log::Error("Content: ", read.error);
        return;
    }
    const OrderedJson& j = read.value;
    // The checks run from left to right: j must be an object holding the key before it can be
    // indexed, as a const value cannot gain a new entry.
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        Log::Error("Content: Settings/Layers.json: expected {\"layers\": [names]}");
        return;
    }
    for (const OrderedJson& name : j["layers"]) {
        // A bad entry is logged and skipped, and the names after it still register.
        if (name.is_string())
            Layers::Register(name.get<std::string>());
        else
            Log::Error("Content: Settings/Layers.json: expected a layer name, got ", Json::Describe(name));
    }
}

bool BuildScene(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots) {
    std::optional<std::string> path = Resources::Join("Scenes", sceneName);
    // Join gives no path for a name it does not accept, and the build fails before anything loads.
    if (!path) return false;
    Ref<Template> scene = Resources::Load<Template>(*path);
    if (!scene) {
        Log::Error("Content: no scene template ", *path, ".json");
        return false;
    }
    return TemplateBuilder::BuildScene(*scene, roots);
}
}  // namespace

bool MountContent(Runtime& runtime, const std::string& contentRoot) {
    // The root is global state in Resources and is set first, since BuildScene resolves its
    // templates against it.
    Resources::SetRoot(contentRoot);
    ReadLayers(contentRoot);
    SortingLayers::LoadFromContent(contentRoot);
    std::string path = contentRoot + "/Scenes/BuildSettings.json";
    Json::Result read = Json::ReadFile(path);
    if (!read.ok) {
        Log::Error("Content: ", read.error);
        // Failing here leaves the new root and layers in place, but the runtime's scene list and
        // builder are unchanged.
        return false;
    }
    const OrderedJson& j = read.value;
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        Log::Error("Content: ", path, ": expected {\"scenes\": [names]}");
        return false;
    }
    std::vector<std::string> names;
    for (auto& n : j["scenes"]) {
        // Skipped entries leave no gap: ["A", 3, "B"] yields A at 0 and B at 1.
        if (n.is_string())
            names.push_back(n.get<std::string>());
        else
            Log::Error("Content: ", path, ": expected a scene name, got ", Json::Describe(n));
    }
    runtime.SetBuildScenes(names);
    runtime.SetSceneBuilder(BuildScene);
    return true;
}

}  // namespace engine
