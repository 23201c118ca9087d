/*
 * Each enabling starts a new wait in real time, so a slowed or stopped game clock does not
 * lengthen it; then the whole object is deactivated.
 */
#include "core/DisableAfter2Second.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr double kShownFor = 2;  // seconds of real time
}

void DisableAfter2Second::OnEnable() {
    if (GetComponent<engine::Image>()) StartRoutine(HideLater());
}

engine::Routine DisableAfter2Second::HideLater() {
    co_await engine::WaitRealtime(kShownFor);
    gameObject().SetActive(false);
}

}  // namespace game

ENGINE_COMPONENT(game::DisableAfter2Second)
