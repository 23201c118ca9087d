/*
 * Builds a camera and hidden items straight through the engine's object calls, without a level
 * file. RegisterLevelLayers comes first, because MakeItem looks its layer up by name.
 */
#include "support/game/LevelObjects.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/touch/TouchSelectable.h"

namespace game_tests {

void RegisterLevelLayers() {
    for (const char* l : {"Item", "Interactable", "FlyObject", "Coin", "CoinStack"})
        engine::Layers::Register(l);
}

engine::Camera* MakeCamera() {
    auto* go = engine::GameObject::Create("Main Camera");
    go->tag = engine::Camera::kMainCameraTag;
    go->transform().SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    // Half the height in view: 9.6 gives 19.2 units, and 19.2 * 540 / 960 gives the 10.8 across.
    cam->orthographicSize = 9.6f;
    return cam;
}

game::Item* MakeItem(const std::string& name, engine::Vec3 at, int id, bool active) {
    auto* go = engine::GameObject::Create(name);
    go->layer = engine::Layers::NameToLayer("Item");
    go->transform().SetPosition(at);
    go->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<engine::BoxCollider2D>();
    go->AddComponent<engine::TouchSelectable>();
    auto* item = go->AddComponent<game::Item>();
    item->id = id;
    // Set last, once the components and the id are in place.
    go->SetActive(active);
    return item;
}

}  // namespace game_tests
