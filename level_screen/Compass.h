#pragma once
// The compass needle: follows the camera, turns toward the spawned object nearest to it and lights that
// object's hint circle, and counts down beside it. On a first use a dark overlay holds it still until a
// finger lifts.
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Signal.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/ui/Text.h"

namespace game {

class Compass : public engine::Component {
public:
    static constexpr float kLift = 3;  // world units above the camera, at the widest zoom

    engine::Ref<engine::PinchZoomCamera> camZoom;  // empty: the main camera's
    engine::Ref<engine::GameObject> blackBG;
    engine::Ref<engine::GameObject> loupeObj;  // follows the camera; empty: this object's parent
    float rotateSpeed = 6;                     // share of the way per second
    float rotateModifier = 0;                  // degrees between the picture's rest direction and +x
    engine::Ref<engine::Text> navTimerText;
    engine::Ref<engine::GameObject> closestItem;
    float timeSet = 15.5f;  // seconds left on the countdown

    // Seconds the countdown starts from at each showing (the use's duration).
    void SetDuration(float seconds) { duration_ = seconds; }
    // loupeObj, or this object's parent; readable before the needle first wakes.
    engine::Ref<engine::GameObject> LoupeObject() const;
    // mm:ss of seconds left, floored, never below 00:00.
    static std::string TimerText(float seconds);
    void CheckAndRotateForward();
    void UpdateTimer();

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetHinted(engine::GameObject& go, bool hinted) const;
    engine::Ref<engine::Camera> cam_;
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Connection fingerUp_;
    float duration_ = 15.5f;
};

}  // namespace game
