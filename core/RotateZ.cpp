#include "core/RotateZ.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace game {

void RotateZ::Fields(engine::Fields& f) {
    f("speed", speed);
}

void RotateZ::Update() {
    engine::Transform& t = transform();
    // About its own Z axis, after whatever rotation it has.
    t.SetLocalRotation(t.localRotation() * engine::Quat::Euler({0, 0, speed * engine::Time::deltaTime()}));
}

}  // namespace game

ENGINE_COMPONENT(game::RotateZ)
