/*
 * Compares the object's x with the area's half width in each fixed step and moves it across once
 * beyond.
 */
#include "level/TeleportBoudery.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Transform.h"
#include "level/Boundery.h"

namespace game {

void TeleportBoudery::FixedUpdate() {
    if (!boundery) return;
    engine::Transform& t = transform();
    engine::Vec3 p = t.position();
    float halfWidth = boundery->Bot().x;
    if (std::fabs(p.x) <= halfWidth) return;
    // With a half width of 8, x = 8.2 becomes -8, which passes the <= test above, so it stays
    // there next step.
    p.x = p.x > 0 ? -halfWidth : halfWidth;
    p.y = engine::Random::Range(boundery->Bot().y, boundery->Top().y);
    t.SetPosition(p);
}

void TeleportBoudery::Fields(engine::Fields& f) {
    f("boundery", boundery);
}

}  // namespace game

ENGINE_COMPONENT(game::TeleportBoudery)
