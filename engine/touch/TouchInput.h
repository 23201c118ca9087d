#pragma once
// The scene's touch input: while no enabled one is active, fingers select, pinch and drag nothing.
// Deactivating it (a tutorial blocking the map) also releases whatever fingers were holding.
#include "engine/runtime/Component.h"

namespace engine {

class TouchInput : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
