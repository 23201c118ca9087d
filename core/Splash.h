#pragma once
// In the start-up scene: hands over to the loading screen's start-up sequence before the first frame.
#include "engine/runtime/Component.h"

namespace game {

class Splash : public engine::Component {
protected:
    void Start() override;
};

}  // namespace game
