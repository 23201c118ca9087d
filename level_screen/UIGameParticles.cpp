// The coin flight, plainly: a small object tweened to the coin counter's icon (the top-left corner of
// the view when the screen has none). Stands in for the particle flight to the counter; only FlyCoins
// calls it.
#include <functional>

#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "level_screen/UIGame.h"

namespace game {

namespace {
constexpr float kFlightSeconds = 0.6f;  // seconds of game time
}

void UIGame::FlyCoins(engine::Vec3 from, std::function<void()> onArrive) {
    engine::GameObject* flight = engine::GameObject::Create("CoinFlight");
    flight->transform().SetPosition(from);
    engine::Vec3 to = from;
    if (coinImage) {
        to = coinImage->transform().position();
        to.z = from.z;
    } else if (engine::Ref<engine::Camera> cam = engine::Camera::main()) {
        engine::Bounds view = cam->viewBounds();
        to = {view.min.x, view.max.y, from.z};
    }
    engine::Ref<engine::GameObject> ref(flight);
    engine::Tween::Move(flight->transform(), to, kFlightSeconds).OnComplete([ref, onArrive] {
        if (onArrive) onArrive();
        if (ref) engine::Destroy(ref.get());
    });
}

}  // namespace game
