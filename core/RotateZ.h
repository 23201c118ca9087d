#pragma once
// Spins its transform about Z.
#include "engine/runtime/Component.h"

namespace game {

class RotateZ : public engine::Component {
public:
    float speed = 0;  // degrees per second

    void Fields(engine::Fields& f) override;

protected:
    void Update() override;
};

}  // namespace game
