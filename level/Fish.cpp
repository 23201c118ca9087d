/*
 * Swims a fish along a heading and offers the steering terms of a shoal. Start picks the heading
 * directionMove, and FixedUpdate eases Velocity towards it, moves the fish and sets the side it
 * shows. The shoal methods take a list of fish, skip empty references and return a vector without
 * changing the fish.
 */
#include "level/Fish.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "level/ListFishdVariable.h"

namespace game {

namespace {
constexpr float kTiny = 0.00001f;
constexpr engine::Vec3 kWorldRight{1, 0, 0};

// Gives zero for a vector too short to have a direction, which also avoids dividing by zero.
engine::Vec3 NormalizedOrZero(engine::Vec3 v) {
    float length = v.Length();
    return length <= kTiny ? engine::Vec3{} : v / length;
}
}  // namespace

// Heads along the fish's own right axis or against it, at even odds.
void Fish::Start() {
    engine::Vec3 right = transform().rotation().Rotate(kWorldRight);
    directionMove = engine::Random::Range(0, 2) == 1 ? right : -right;
}

void Fish::FixedUpdate() {
    float step = engine::Time::fixedDeltaTime();
    // The share of the remaining difference closed in this step: turnSpeed 4 at a step of 0.02 s
    // gives 0.04. The clamp to 1 stops a large turnSpeed from overshooting, as the lerps below do
    // not clamp.
    float k = engine::Mathf::Clamp01(turnSpeed * 0.5f * step);
    Velocity.x = engine::Mathf::LerpUnclamped(Velocity.x, directionMove.x, k);
    Velocity.y = engine::Mathf::LerpUnclamped(Velocity.y, directionMove.y, k);
    Velocity.z = 0;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + Velocity * step);
    // A fish swimming to the world right shows its mirrored side.
    bool swimsRight = engine::Vec3::Distance(directionMove, kWorldRight) <= kTiny;
    // The heading is kept in world axes, so overwriting the rotation here does not change where
    // the fish swims.
    t.SetRotation(swimsRight ? engine::Quat::Euler({0, 180, 0}) : engine::Quat{});
}

bool Fish::InVisionCone(engine::Vec3 point) const {
    engine::Vec3 forward = transform().rotation().Rotate({0, 0, 1});
    float dot = engine::Vec3::Dot(point - transform().position(), forward);
    return dot >= std::cos(visionAngle * 0.5f * engine::kDeg2Rad);
}

engine::Vec3 Fish::Separation(const std::vector<engine::Ref<Fish>>& fish) const {
    engine::Vec3 own = transform().position();
    engine::Vec3 sum{};
    for (const auto& other : fish) {
        if (!other) continue;
        engine::Vec3 at = other->transform().position();
        // A radius of 0 or less gives full weight instead of a division by zero.
        float weight = radius > 0 ? engine::Mathf::Clamp01(engine::Vec3::Distance(at, own) / radius) : 1.0f;
        sum -= (at - own) * weight;
    }
    return NormalizedOrZero(sum);
}

// The direction of the mean velocity. With no other fish to go by it falls back on its own
// velocity; this fish counts too if it is in the list.
engine::Vec3 Fish::Aligment(const std::vector<engine::Ref<Fish>>& fish) const {
    engine::Vec3 sum{};
    int count = 0;
    for (const auto& other : fish) {
        if (!other) continue;
        sum += other->Velocity;
        ++count;
    }
    return NormalizedOrZero(count > 0 ? sum / float(count) : Velocity);
}

// The offset to the mean position, not normalized: from (1, 0, 0), fish at x = 3 and x = 5 give
// (3, 0, 0). An empty list gives zero.
engine::Vec3 Fish::Cohesion(const std::vector<engine::Ref<Fish>>& fish) const {
    engine::Vec3 own = transform().position();
    engine::Vec3 sum{};
    int count = 0;
    for (const auto& other : fish) {
        if (!other) continue;
        sum += other->transform().position();
        ++count;
    }
    return (count > 0 ? sum / float(count) : own) - own;
}

void Fish::Fields(engine::Fields& f) {
    f("listFishd", listFishd);
    f("radius", radius);
    f("forwardSpeed", forwardSpeed);
    f("visionAngle", visionAngle);
    f("turnSpeed", turnSpeed);
    f("Velocity", Velocity);
    f("directionMove", directionMove);
}

}  // namespace game

ENGINE_COMPONENT(game::Fish)
