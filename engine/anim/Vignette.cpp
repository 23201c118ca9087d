/*
 * Holds the intensity of a darkening towards the screen's edges, fades it in a per-frame step of
 * the animation phase, and computes its falloff. The overlay object is created when first enabled
 * and kept when disabled.
 */
#include "engine/anim/Vignette.h"

#include <cmath>

#include "engine/anim/VignetteOverlay.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

Vignette::Vignette(Runtime& rt) : rt_(rt) {
    system_ = rt.AddSystem(Phase::Animation, [this] { Step(); });
}

Vignette::~Vignette() {
    // The step captures this, so it must not outlive the service.
    rt_.RemoveSystem(system_);
}

void Vignette::SetEnabled(bool on) {
    enabled_ = on;
    if (!on || overlay_) return;
    GameObject* go = GameObject::Create("Vignette");
    go->AddComponent<VignetteOverlay>();
    rt_.DontDestroyOnLoad(*go);
    overlay_ = go;
}

void Vignette::SetIntensity(float value) {
    intensity_ = Mathf::Clamp01(value);
    fadeLeft_ = 0;
}

void Vignette::FadeIntensity(float target, float seconds) {
    if (seconds <= 0) return SetIntensity(target);
    // A fade begun during another starts from the intensity reached so far.
    fadeFrom_ = intensity_;
    fadeTo_ = Mathf::Clamp01(target);
    fadeLength_ = fadeLeft_ = seconds;
}

void Vignette::Step() {
    if (fadeLeft_ <= 0) return;
    fadeLeft_ = std::max(0.0f, fadeLeft_ - Time::unscaledDeltaTime());
    intensity_ = fadeLeft_ <= 0 ? fadeTo_ : Mathf::Lerp(fadeFrom_, fadeTo_, 1 - fadeLeft_ / fadeLength_);
}

float Vignette::Shape(Vec2 viewport, float smoothness) {
    // Distance from the centre: 0 there, 1 at the corners.
    Vec2 d = (viewport - Vec2{0.5f, 0.5f}) * 2.0f;
    float r = Mathf::Clamp01(d.Length() / std::sqrt(2.0f));
    float inner = 1 - Mathf::Clamp(smoothness, 0.01f, 1.0f);
    // With smoothness 0.5, inner is 0.5; at r 0.75 u is 0.5 and the smoothstep below gives 0.5.
    float u = Mathf::Clamp01((r - inner) / (1 - inner));
    return u * u * (3 - 2 * u);
}

}  // namespace engine
