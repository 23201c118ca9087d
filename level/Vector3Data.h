#pragma once
// A position or scale as the level file writes it: {"x", "y", "z"}.
#include "engine/data/Json.h"
#include "engine/runtime/Math.h"

namespace game {

class Vector3Data {
public:
    float x = 0, y = 0, z = 0;

    Vector3Data() = default;
    explicit Vector3Data(engine::Vec3 v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vec3 ToVector3() const { return {x, y, z}; }

    engine::OrderedJson ToJson() const;
    // False, leaving the value as it was, when j is not an object of three numbers.
    bool FromJson(const engine::OrderedJson& j);
};

}  // namespace game
