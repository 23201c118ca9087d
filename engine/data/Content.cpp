#include "engine/data/Content.h"

#include <filesystem>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Optional "Settings/Layers.json": {"layers": ["Item", "Background", ...]} into the free user layers.
void ReadLayers(const std::string& contentRoot) {
    std::string path = (std::filesystem::path(contentRoot) / "Settings" / "Layers.json").string();
    Json::Names read = Json::ReadNames(path, "Settings/Layers.json", "layers");
    if (read.missing) return;
    if (!read.ok) Log::Error("Content: ", read.error);
    for (const std::string& name : read.names) Layers::Register(name);
}

// The picture files that texts of a template's JSON name by resource path.
void CollectPictureFiles(const OrderedJson& j, std::vector<std::string>& files) {
    if (j.is_array() || j.is_object()) {
        for (const auto& v : j) CollectPictureFiles(v, files);
        return;
    }
    if (!j.is_string()) return;
    const std::string& text = j.get_ref<const std::string&>();
    if (text.empty() || !Resources::IsSafePath(text)) return;
    std::error_code ec;
    std::string file = Resources::Root() + "/" + text + ".png";
    if (std::filesystem::is_regular_file(file, ec)) files.push_back(std::move(file));
}

bool BuildScene(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots) {
    std::optional<std::string> path = Resources::Join("Scenes", sceneName);
    if (!path) return false;
    Ref<Template> scene = Resources::Load<Template>(*path);
    if (!scene) {
        Log::Error("Content: no scene template ", *path, ".json");
        return false;
    }
    // The scene's own pictures decode together on several threads before the build asks for them one by
    // one (full-screen backgrounds, mostly); held until every object has its sprite.
    std::vector<std::string> files;
    CollectPictureFiles(scene->json(), files);
    const auto pictures = Texture::LoadMany(files);
    return TemplateBuilder::BuildScene(*scene, roots);
}
}  // namespace

bool MountContent(Runtime& runtime, const std::string& contentRoot) {
    Resources::SetRoot(contentRoot);
    ReadLayers(contentRoot);
    SortingLayers::LoadFromContent(contentRoot);
    Json::Names read = Json::ReadNames(contentRoot + "/Scenes/BuildSettings.json", "", "scenes");
    if (!read.ok) {
        Log::Error("Content: ", read.error);
        return false;
    }
    runtime.SetBuildScenes(read.names);
    runtime.SetSceneBuilder(BuildScene);
    return true;
}

}  // namespace engine
