#include "level_screen/UIGame.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"

namespace game {

engine::Ref<UIGame> UIGame::instance;

namespace {
constexpr float kParticleFlightSeconds = 0.6f;
}  // namespace

void UIGame::Awake() {
    instance = engine::Ref<UIGame>(this);
}

void UIGame::Fields(engine::Fields& f) {
    f("imgKey", imgKey);
}

void UIGame::CheckTut() {}

engine::Ref<engine::GameObject> UIGame::RunParticleCoin(engine::Transform& attractorTarget,
                                                        engine::Vec3 positionStart,
                                                        const engine::Ref<engine::Template>& particle,
                                                        std::function<void()> actionComplete) {
    engine::GameObject* go = particle ? engine::Instantiate(particle, positionStart, engine::Quat{})
                                      : engine::GameObject::Create("Particle");
    if (!go) return {};
    go->transform().SetPosition(positionStart);
    engine::Ref<engine::GameObject> flying(go);
    engine::Tween::Move(go->transform(), attractorTarget.position(), kParticleFlightSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([flying, actionComplete = std::move(actionComplete)] {
            if (actionComplete) actionComplete();
            if (flying) engine::Destroy(flying.get());
        });
    return flying;
}

}  // namespace game

ENGINE_COMPONENT(game::UIGame)
