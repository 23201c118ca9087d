#pragma once
// Puts copies of one animation out of step: each starts its state at a random point and plays at a
// slightly different speed.
#include "engine/runtime/Component.h"

namespace game {

class StartAnimRandomly : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
