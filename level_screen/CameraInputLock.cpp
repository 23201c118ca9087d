/*
 * Counts the holders of one camera and switches its controllers only when the count leaves zero or
 * returns to it. For gives all holders of a camera the same component, so they share one count.
 */
#include "level_screen/CameraInputLock.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/touch/DragCamera.h"
#include "engine/touch/PinchZoomCamera.h"

namespace game {

engine::Ref<CameraInputLock> CameraInputLock::For(const engine::Ref<engine::Camera>& camera) {
    if (!camera) return {};
    engine::GameObject& go = camera->gameObject();
    CameraInputLock* lock = go.GetComponent<CameraInputLock>();
    return engine::Ref<CameraInputLock>(lock ? lock : go.AddComponent<CameraInputLock>());
}

void CameraInputLock::Lock() {
    if (++count_ == 1) Apply();
}

void CameraInputLock::Unlock() {
    // Without this stop the count would fall to -1, and the next Lock would bring it to 0 and
    // leave the controllers on.
    if (count_ == 0) {
        engine::Log::Warning("camera input lock: released with no lock held");
        return;
    }
    if (--count_ == 0) Apply();
}

void CameraInputLock::Apply() const {
    const bool free = count_ == 0;
    if (auto* pinch = GetComponent<engine::PinchZoomCamera>()) pinch->SetEnabled(free);
    if (auto* drag = GetComponent<engine::DragCamera>()) drag->SetEnabled(free);
}

}  // namespace game

ENGINE_COMPONENT(game::CameraInputLock)
