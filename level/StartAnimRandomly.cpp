/*
 * Reads the animator's current state once at start, replays it from a random offset and gives the
 * animator its own playback rate.
 */
#include "level/StartAnimRandomly.h"

#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Random.h"

namespace game {

void StartAnimRandomly::Start() {
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    engine::AnimatorStateInfo state = animator->GetCurrentStateInfo();
    float at = engine::Random::Range(0.0f, 1.0f);  // normalised time into the state
    // Without a state name nothing is replayed, but the speed still varies.
    if (!state.name.empty()) animator->Play(state.name, at);
    animator->speed = engine::Random::Range(0.9f, 1.1f);
}

}  // namespace game

ENGINE_COMPONENT(game::StartAnimRandomly)
