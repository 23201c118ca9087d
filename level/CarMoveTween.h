#pragma once
// A vehicle of a map picture driving to and fro along its waypoints: a trip, a pause, a turn, the trip back.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Transform.h"

namespace game {

class CarMoveTween : public engine::Component {
public:
    float minTravelDura = 5;  // seconds of one trip
    float maxtravelDura = 5;
    float mindelayDura = 4;  // seconds of the pause after a trip
    float maxdelayDura = 8;
    engine::Ref<engine::Transform> waypoints;  // its children, in order, are the path
    std::vector<engine::Vec3> points;          // world positions; reversed after every trip

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    engine::Routine Trip();
};

}  // namespace game
