/*
 * Turns pinch events and the spread of two fingers into a target zoom, then eases the camera's
 * orthographic size towards it in LateUpdate. SetZoom changes only the target, so a call from
 * elsewhere is eased in the same way as a pinch. When a pinch centre is known for the frame, the
 * camera also shifts to hold that point still.
 */
#include "engine/touch/PinchZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/touch/TouchSystem.h"

namespace engine {

ENGINE_COMPONENT(PinchZoomCamera)
ENGINE_METHOD(PinchZoomCamera, SetZoom)

void PinchZoomCamera::Fields(engine::Fields& f) {
    f("camera", camera);
    f("zoom", zoom);
    f("clampMin", clampMin);
    f("clampMax", clampMax);
    f("damping", damping);
    f("relative", relative);
}

void PinchZoomCamera::Awake() {
    if (!camera) camera = GetComponent<Camera>();
    // The camera's own size replaces the zoom field, so nothing moves until a pinch or SetZoom
    // changes the target.
    if (camera) zoom = camera->orthographicSize;
}

void PinchZoomCamera::SetZoom(float z) {
    // With reversed limits the upper bound is raised to clampMin, which keeps std::clamp valid and
    // makes the result clampMin.
    zoom = std::clamp(z, clampMin, std::max(clampMin, clampMax));
}

void PinchZoomCamera::LateUpdate() {
    if (!camera) return;
    TouchSystem& ts = TouchSystem::Get();
    float scale = 1;
    // A centre counts only in the frame that reports it; easing that runs on afterwards changes
    // the size without shifting the camera.
    hasCenter_ = false;
    if (ts.enabled()) {
        for (const PinchEvent& p : InputSystem::Get().pinches()) {
            scale *= p.scale;
            pinchCenter_ = p.center;
            hasCenter_ = true;
        }
        // Two fingers down on the map: the ratio of their spread to last frame's.
        std::vector<const Finger*> fingers;
        for (auto& f : ts.fingers())
            if (!f.up && !f.startedOverGui) fingers.push_back(&f);
        if (fingers.size() >= 2) {
            Vec2 a = fingers[0]->screenPosition, b = fingers[1]->screenPosition;
            Vec2 la = fingers[0]->lastScreenPosition, lb = fingers[1]->lastScreenPosition;
            float now = Vec2::Distance(a, b), before = Vec2::Distance(la, lb);
            // Spreads of a pixel or less are skipped, as they would give huge ratios or a division
            // by zero. Going from 100 to 200 pixels gives 2, which takes a zoom of 10 to 5.
            if (now > 1 && before > 1) scale *= now / before;
            pinchCenter_ = (a + b) * 0.5f;
            hasCenter_ = true;
        }
    }
    float before = camera->orthographicSize;
    if (scale != 1) SetZoom(zoom / scale);
    // The exponential makes the easing independent of frame rate: damping 5 over 0.1 s covers 1 -
    // e^-0.5, about 39 % of the gap.
    float size =
        damping < 0 ? zoom : before + (zoom - before) * (1 - std::exp(-damping * Time::unscaledDeltaTime()));
    // Easing alone only creeps closer, so the last sliver is snapped and later frames can return
    // early.
    if (std::fabs(size - zoom) < 1e-4f) size = zoom;
    if (size == before) return;
    Transform& t = camera->transform();
    if (relative && hasCenter_) {
        // Keep the world point under the pinch centre where it is.
        Vec3 anchor = camera->ScreenToWorldPoint({pinchCenter_.x, pinchCenter_.y, 0});
        camera->orthographicSize = size;
        Vec3 moved = camera->ScreenToWorldPoint({pinchCenter_.x, pinchCenter_.y, 0});
        Vec3 p = t.position();
        // If the pixel showed x = 8 before the resize and shows 6 after it, the camera moves by +2
        // to bring 8 back.
        t.SetPosition({p.x + anchor.x - moved.x, p.y + anchor.y - moved.y, p.z});
    } else {
        camera->orthographicSize = size;
    }
}

}  // namespace engine
