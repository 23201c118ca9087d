#include "level_screen/UIGame.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

engine::Ref<UIGame> UIGame::instance;

void UIGame::Awake() {
    instance = engine::Ref<UIGame>(this);
}

void UIGame::CheckTut() {}

}  // namespace game

ENGINE_COMPONENT(game::UIGame)
