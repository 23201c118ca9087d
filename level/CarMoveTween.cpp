/*
 * Start turns the children of waypoints into a list of positions and starts an endless routine,
 * which drives the list, pauses and turns the vehicle. Without waypoints or children it logs an
 * error and no routine runs.
 */
#include "level/CarMoveTween.h"

#include <algorithm>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "level/PathMove.h"

namespace game {

void CarMoveTween::Start() {
    if (!waypoints) {
        engine::Log::Error("CarMoveTween on '", name(), "': no waypoints; it stays where it is");
        return;
    }
    points = ChildPositions(*waypoints);
    if (points.empty()) {
        engine::Log::Error("CarMoveTween on '", name(), "': waypoints '", waypoints->name(),
                           "' has no children; it stays where it is");
        return;
    }
    StartRoutine(Trip());
}

engine::Routine CarMoveTween::Trip() {
    while (true) {
        float duration = engine::Random::Range(minTravelDura, maxtravelDura);
        StartPathMove(transform(), points, duration);
        // Reversed once the move has been started, so the next round drives the same path back.
        std::reverse(points.begin(), points.end());
        // The move is not awaited, so its time is part of the wait: a 5 s trip with a pause of 4
        // to 8 s turns the vehicle 9 to 13 s after setting off.
        float wait = duration + engine::Random::Range(mindelayDura, maxdelayDura);
        co_await engine::WaitSeconds(wait);
        TurnAround(transform());
    }
}

void CarMoveTween::Fields(engine::Fields& f) {
    f("minTravelDura", minTravelDura);
    f("maxtravelDura", maxtravelDura);
    f("mindelayDura", mindelayDura);
    f("maxdelayDura", maxdelayDura);
    f("waypoints", waypoints);
    f("points", points);
}

}  // namespace game

ENGINE_COMPONENT(game::CarMoveTween)
