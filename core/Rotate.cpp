/*
 * Start takes the transform's angles once; Update then advances the stored copy and writes it
 * back.
 */
#include "core/Rotate.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace game {

namespace {
constexpr float kSpeed = 100;  // degrees per second about Y
}

void Rotate::Fields(engine::Fields& f) {
    f("angle", angle);
}

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    // Scaled by frame time, so speed does not depend on frame rate: a 0.02 s frame adds 2 degrees.
    angle.y += kSpeed * engine::Time::deltaTime();
    transform().SetEulerAngles(angle);
}

}  // namespace game

ENGINE_COMPONENT(game::Rotate)
