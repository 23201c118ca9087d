#pragma once
// A walker of a map picture: waits, walks along its waypoints, stands, turns, and walks back. Its
// animator's bool "isMoving" follows the walk in the fixed step.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

namespace game {

class CharacterMoveTween : public engine::Component {
public:
    float minTravelDuration = 4;  // seconds of one walk
    float maxTravelDuration = 6;
    float minDelay = 0.5f;  // seconds of the wait before a walk
    float maxDelay = 3;
    bool isCharacterChangeSortingOrderWhileMoving = false;  // keep the depth order while walking
    engine::Ref<engine::Transform> waypoints;               // its children, in order, are the path
    std::vector<engine::Vec3> points;                       // world positions; reversed after every walk
    bool isMoving = false;
    engine::Ref<engine::Animator> characterAnim;  // the first animator on the object or below

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Walk();
    void StartWalk(float duration);
};

}  // namespace game
