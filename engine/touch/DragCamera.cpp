/*
 * Pans a camera with the fingers and lets it glide on after release. Each LateUpdate turns finger
 * movement, or the velocity left from the last drag, into a world offset, clamps the result to the
 * plane if there is one and moves the camera.
 */
#include "engine/touch/DragCamera.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/touch/TouchSystem.h"

namespace engine {

ENGINE_COMPONENT(DragCamera)

void DragCamera::Fields(engine::Fields& f) {
    f("camera", camera);
    f("plane", plane);
    f("sensitivity", sensitivity);
    f("inertia", inertia);
}

void DragCamera::Awake() {
    if (!camera) camera = GetComponent<Camera>();
}

void DragCamera::LateUpdate() {
    if (!camera) return;
    TouchSystem& ts = TouchSystem::Get();
    Vec2 screenDelta;
    int count = 0;
    if (ts.enabled())
        for (auto& f : ts.fingers())
            if (!f.up && !f.startedOverGui) {
                screenDelta += f.screenDelta();
                ++count;
            }
    Transform& t = camera->transform();
    Vec3 p = t.position();
    float dt = Time::unscaledDeltaTime();
    Vec2 worldDelta;
    if (count > 0) {
        // The average keeps a two-finger drag as fast as one finger: 10 and 20 pixels move the map
        // by 15.
        screenDelta = screenDelta / float(count);
        // Screen y points down; the map follows the finger, so the camera moves against it.
        float unitsPerPixel = 1.0f / std::max(1e-6f, camera->view().pixelsPerUnit());
        worldDelta = Vec2{-screenDelta.x, screenDelta.y} * unitsPerPixel * sensitivity;
        if (dt > 0) velocity_ = worldDelta / dt;
    } else if (inertia > 0 && velocity_.SqrLength() > 1e-6f) {
        worldDelta = velocity_ * dt;
        // Raising to the power of dt makes the decay independent of frame rate: inertia 0.9 leaves
        // a tenth of the speed after one second.
        velocity_ *= std::pow(std::clamp(1.0f - inertia, 0.0f, 1.0f), dt);
    } else {
        velocity_ = {};
    }
    Vec3 next{p.x + worldDelta.x, p.y + worldDelta.y, p.z};
    if (plane) next = plane->Clamp(next);
    // Skips the write when nothing moved, so the transform's version stays the same.
    if (!(next == p)) t.SetPosition(next);
}

}  // namespace engine
