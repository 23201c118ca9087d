/*
 * Walks a figure to and fro along its waypoints in an endless routine. Walk sets isMoving and
 * starts the tween, the tween's completion clears it, and FixedUpdate passes it on to the
 * animator. The routine does not wait on the tween itself but on the same duration, so both must
 * be given one value.
 */
#include "level/CharacterMoveTween.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Random.h"
#include "level/DepthOrder.h"
#include "level/PathMove.h"

namespace game {

namespace {
constexpr float kStandSeconds = 2;   // standing after a walk, before the turn
constexpr float kMaxTurnedWait = 2;  // upper bound of the wait after the turn, whatever maxDelay is
}  // namespace

void CharacterMoveTween::Awake() {
    characterAnim = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>());
}

void CharacterMoveTween::Start() {
    if (!waypoints) return;
    points = ChildPositions(*waypoints);
    isMoving = false;
    // A walk needs two points at least; with fewer the figure stands still.
    if (points.size() > 1) StartRoutine(Walk());
}

void CharacterMoveTween::FixedUpdate() {
    if (waypoints && characterAnim) characterAnim->SetBool("isMoving", isMoving);
}

void CharacterMoveTween::StartWalk(float duration) {
    // The callbacks run later, when the figure or its sprite may be gone, so they hold references
    // and test them before use.
    engine::Ref<CharacterMoveTween> self(this);
    engine::TweenHandle move = StartPathMove(transform(), points, duration).OnComplete([self] {
        if (self) self->isMoving = false;
    });
    if (isCharacterChangeSortingOrderWhileMoving) {
        engine::Ref<engine::SpriteRenderer> sprite(GetComponent<engine::SpriteRenderer>());
        if (sprite) {
            move.OnUpdate([sprite] {
                // Follows the height at each tween update: at y = 1.26 the order is -12.6 rounded,
                // -13; at y = -3 it is 30, further in front.
                if (sprite) sprite->sortingOrder = DepthOrder(sprite->transform().position().y);
            });
        }
    }
}

engine::Routine CharacterMoveTween::Walk() {
    while (true) {
        float delay = engine::Random::Range(minDelay, maxDelay);
        co_await engine::WaitSeconds(delay);
        isMoving = true;
        float duration = engine::Random::Range(minTravelDuration, maxTravelDuration);
        StartWalk(duration);
        // Turns the path round for the next walk, after this one has been started.
        std::reverse(points.begin(), points.end());
        // A walk of 5 s is followed by the turn at 7 s, which leaves 2 s of standing.
        co_await engine::WaitSeconds(duration + kStandSeconds);
        TurnAround(transform());
        // With minDelay 0.5 this draws 0.5 to 2 s; the delay at the top of the loop comes on top
        // of it.
        float turned = engine::Random::Range(minDelay, kMaxTurnedWait);
        co_await engine::WaitSeconds(turned);
    }
}

void CharacterMoveTween::Fields(engine::Fields& f) {
    f("minTravelDuration", minTravelDuration);
    f("maxTravelDuration", maxTravelDuration);
    f("minDelay", minDelay);
    f("maxDelay", maxDelay);
    f("isCharacterChangeSortingOrderWhileMoving", isCharacterChangeSortingOrderWhileMoving);
    f("waypoints", waypoints);
    f("points", points);
    f("isMoving", isMoving);
    f("characterAnim", characterAnim);
}

}  // namespace game

ENGINE_COMPONENT(game::CharacterMoveTween)
