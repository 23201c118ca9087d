#pragma once
// Level objects built by hand for the level tests, and a small content folder written per test.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/touch/TouchSelectable.h"
#include "level/AllItemSaveData.h"
#include "level/Item.h"
#include "support/TempFolder.h"

namespace level_tests {

inline void WriteFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// Scenes "A" (0), "B" (1, the menu's index) and "C" (2); map 1's picture; map 3's bundle without it.
inline std::string WriteLevelContent(const engine_tests::TempFolder& dir) {
    WriteFile(dir / "Scenes/BuildSettings.json", R"({"scenes": ["A", "B", "C"]})");
    for (const char* s : {"A", "B", "C"})
        WriteFile(dir / ("Scenes/" + std::string(s) + ".json"),
                  "{\"name\": \"" + std::string(s) + "\", \"objects\": []}");
    WriteFile(dir / "StreamingAssets/map1/Map1.json", R"({"name": "Map1", "components": []})");
    WriteFile(dir / "StreamingAssets/map3/Other.json", R"({"name": "Other", "components": []})");
    WriteFile(dir / "Fx/Click.json", R"({"name": "Click", "components": []})");
    for (int m = 1; m <= 3; ++m) {  // empty episodes, so the loader has nothing to complain of
        const std::string name = "Map" + std::to_string(m) + "level1";
        WriteFile(dir / ("JsonDataLevel/Map/" + name + ".json"), game::AllItemSaveData().ToJson().dump());
        WriteFile(dir / ("ItemInteractable/" + name + ".json"),
                  "{\"name\": \"" + name + "\", \"components\": []}");
    }
    return dir.path();
}

inline void RegisterLevelLayers() {
    for (const char* l : {"Item", "Interactable", "FlyObject", "Coin", "CoinStack"})
        engine::Layers::Register(l);
}

// The level camera: 10.8 x 19.2 world units in view on the 540 x 960 test display.
inline engine::Camera* MakeCamera() {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = engine::Camera::kMainCameraTag;
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    return cam;
}

// A hidden object of 1 x 1 world unit, inactive as the loader leaves it.
inline game::Item* MakeItem(const std::string& name, engine::Vec3 at, int id, bool active = false) {
    auto* go = engine::GameObject::Create(name);
    go->layer = engine::Layers::NameToLayer("Item");
    go->transform().SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::TouchSelectable>();
    auto* item = go->AddComponent<game::Item>();
    item->id = id;
    go->SetActive(active);
    return item;
}

}  // namespace level_tests
