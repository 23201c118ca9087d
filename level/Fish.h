#pragma once
// A fish of a map picture: swims along its own right (or left) direction, picking up speed smoothly,
// and faces the way it swims. Run in the fixed step; TeleportBoudery wraps it around the picture.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class ListFishdVariable;

class Fish : public engine::Component {
public:
    engine::Ref<ListFishdVariable> listFishd;  // not used
    float radius = 2;                          // world units, for Separation
    float forwardSpeed = 5;                    // not used by the motion
    float visionAngle = 270;                   // degrees, for InVisionCone
    float turnSpeed = 0;                       // per second; set by SpawnFishManager
    engine::Vec3 Velocity{};                   // world units per second
    engine::Vec3 directionMove{};              // unit direction drawn at start

    // Flocking helpers over other fish (no caller in the game).
    bool InVisionCone(engine::Vec3 point) const;
    engine::Vec3 Separation(const std::vector<engine::Ref<Fish>>& fish) const;
    engine::Vec3 Aligment(const std::vector<engine::Ref<Fish>>& fish) const;
    engine::Vec3 Cohesion(const std::vector<engine::Ref<Fish>>& fish) const;

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
