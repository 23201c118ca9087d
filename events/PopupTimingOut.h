#pragma once
// The warning of an event's last seconds, in the level scene (not a popup of the popup service): big
// digits of the seconds left, one warning sound per level and a vignette that darkens the screen's
// edges while the time left stays in the range. On a normal map it switches itself off.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Text.h"

namespace game {

class PopupTimingOut : public engine::Component {
public:
    static constexpr float kRampPerSecond = 0.5f;  // t gained per second in the range
    static constexpr float kRampScale = 5;         // intensity = t / kRampScale
    static constexpr float kMaxIntensity = 0.6f;   // the vignette darkens no further

    engine::Ref<engine::Text> cdText;
    engine::Ref<engine::GameObject> container;
    float secondLeftToShowEffect = 10;  // seconds
    float secondLeft = 1000;            // the last time left heard; far away before the first tick
    float t = 0;                        // the vignette ramp
    bool isMusicPlaying = false;        // the warning sound has played in this level

    void UpdateText(engine::Vec2 v);
    // The digits for a time left: the nearest whole second, a half to the even neighbour (8.5 -> 8).
    static int Digits(float seconds);

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    bool InRange() const { return secondLeft <= secondLeftToShowEffect; }
};

}  // namespace game
