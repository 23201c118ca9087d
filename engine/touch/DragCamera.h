#pragma once
// One finger (or the mouse) dragged over the map pans a camera, within an optional pan-limit plane.
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/touch/PanLimitPlane.h"

namespace engine {

class DragCamera : public Component {
public:
    void Fields(engine::Fields& f) override;
    Ref<Camera> camera;        // defaults to the camera on this object
    Ref<PanLimitPlane> plane;  // optional bounds for the camera's position
    float sensitivity = 1;
    // After the finger lifts the pan slows by this factor per second (0 stops at once).
    float inertia = 0;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Vec2 velocity_;  // world units per second
};

}  // namespace engine
