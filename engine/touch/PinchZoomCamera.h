#pragma once
// Pinch (two fingers, the mouse wheel or a trackpad pinch) changes a camera's orthographic size
// around the pinch centre, within limits, eased by damping.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"

namespace engine {

class PinchZoomCamera : public Component {
public:
    void Fields(engine::Fields& f) override;
    Ref<Camera> camera;   // defaults to the camera on this object
    float zoom = 5;       // target orthographic size, world units
    float clampMin = 2;   // world units
    float clampMax = 20;  // world units
    // How fast the camera follows zoom (per second); -1 applies changes at once.
    float damping = -1;
    bool relative = true;  // keep the world point under the pinch centre in place

    void SetZoom(float z);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float lastSpread_ = 0;
    Vec2 pinchCenter_;
    bool hasCenter_ = false;
};

}  // namespace engine
