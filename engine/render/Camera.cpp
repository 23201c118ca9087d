/*
 * Lists a camera in the render registry while it is enabled, and converts points between world,
 * screen and viewport space. Each conversion builds a new view() from the transform and the
 * display, so moving the camera or resizing takes effect at the next call. World and viewport
 * points convert by way of screen pixels.
 */
#include "engine/render/Camera.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderRegistry.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

ENGINE_COMPONENT(Camera)

void Camera::Fields(engine::Fields& f) {
    f("orthographicSize", orthographicSize);
    f("backgroundColor", backgroundColor);
}

void Camera::OnEnable() {
    Runtime::Current().Service<RenderRegistry>().Register(*this);
}

void Camera::OnDisable() {
    // Find can give null, and then there is no list to leave.
    if (RenderRegistry* registry = RenderRegistry::Find()) registry->Unregister(*this);
}

Ref<Camera> Camera::main() {
    RenderRegistry* registry = RenderRegistry::Find();
    return registry ? registry->mainCamera() : Ref<Camera>();
}

std::vector<Camera*> Camera::allCameras() {
    RenderRegistry* registry = RenderRegistry::Find();
    return registry ? registry->cameras() : std::vector<Camera*>();
}

View Camera::view() const {
    View v;
    v.center = transform().position().xy();
    v.orthographicSize = orthographicSize;
    // Without a current runtime, the view keeps its own default pixel size.
    if (Runtime* rt = Runtime::TryCurrent()) {
        const Display& d = rt->Service<Display>();
        v.width = d.width;
        v.height = d.height;
    }
    return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = view().WorldToScreen(world.xy());
    // With the camera at z -10, a world point at z 0 gets depth 10; ScreenToWorldPoint adds the
    // camera's z back.
    return {s.x, s.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = view().ScreenToWorld(screen.xy());
    return {w.x, w.y, transform().position().z + screen.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    View v = view();
    // On a 540 x 960 display, screen (270, 240) becomes (0.5, 0.75), since y flips. A side of zero
    // gives 0 instead of a division by zero.
    return {v.width > 0 ? screen.x / float(v.width) : 0, v.height > 0 ? 1.0f - screen.y / float(v.height) : 0,
            screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    View v = view();
    return {viewport.x * float(v.width), (1.0f - viewport.y) * float(v.height), viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
