#pragma once
// Spins its transform about Y at 100 degrees per second from the angles it had at its first frame,
// overriding any other rotation of that transform.
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

class Rotate : public engine::Component {
public:
    engine::Vec3 angle;  // the Euler angles it holds, degrees

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
