#pragma once
// An orthographic camera: its transform's position is the view's centre, orthographicSize is half the
// view height in world units, and the display gives the aspect. Screen points are pixels with y down
// from the top-left; viewport points run 0..1 with (0, 0) at the bottom-left.
#include <vector>

#include "engine/render/View.h"
#include "engine/runtime/Component.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5;                        // world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // cleared to before drawing

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled one;
    // tests false when there is none.
    void Fields(engine::Fields& f) override;

    static Ref<Camera> main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    float aspect() const { return view().aspect(); }
    // This frame's mapping: position, size and the display's pixels.
    View view() const;

    // z of a screen or viewport point is the distance in front of the camera (world z - camera z).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    // The world rectangle in sight, and whether a world box overlaps it.
    Bounds viewBounds() const { return view().worldBounds(); }
    bool IsVisible(const Bounds& world) const { return viewBounds().Intersects(world); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
