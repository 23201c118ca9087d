#pragma once
// A full-screen darkening towards the edges, drawn over the world and below or above the interface
// (below: just under the lowest canvas).
//
// The darkness at a point grows from nothing, at (1 - smoothness) of the way from the screen's centre
// to a corner, to intensity at the corners.
#include "engine/runtime/Math.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Vignette : public RuntimeService {
public:
    enum class Placement { BelowInterface, AboveInterface };

    explicit Vignette(Runtime& rt);
    ~Vignette() override;
    static Vignette& Get() { return Runtime::Current().Service<Vignette>(); }

    bool enabled() const { return enabled_; }
    // Turning it on puts its overlay on a persistent object named "Vignette" (once).
    void SetEnabled(bool on);
    float intensity() const { return intensity_; }
    // Clamped to 0..1; stops a fade.
    void SetIntensity(float value);
    // Moves the intensity to target over seconds of real time (a pause or a time scale leaves it going).
    void FadeIntensity(float target, float seconds);
    bool fading() const { return fadeLeft_ > 0; }
    float smoothness() const { return smoothness_; }
    void SetSmoothness(float value) { smoothness_ = Mathf::Clamp(value, 0.01f, 1.0f); }
    Color color = Color::Black();  // its alpha scales the darkness
    Placement placement = Placement::BelowInterface;

    // What is drawn: the intensity while enabled, else 0.
    float effectiveIntensity() const { return enabled_ ? intensity_ : 0.0f; }
    // Darkness (0..1) at a viewport point ((0, 0) bottom-left, (1, 1) top-right).
    float AlphaAt(Vec2 viewport) const {
        return effectiveIntensity() * color.a * Shape(viewport, smoothness_);
    }
    // The darkening at full intensity: 0 at the centre, 1 at the corners.
    static float Shape(Vec2 viewport, float smoothness);

private:
    void Step();

    Runtime& rt_;
    int system_ = 0;
    Ref<GameObject> overlay_;
    bool enabled_ = false;
    float intensity_ = 0.5f;
    float smoothness_ = 0.5f;
    float fadeFrom_ = 0, fadeTo_ = 0, fadeLeft_ = 0, fadeLength_ = 0;  // seconds
};

}  // namespace engine
