#pragma once
// The level screen, reached through its static instance. For now it only answers the start-up's call.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class UIGame : public engine::Component {
public:
    static engine::Ref<UIGame> instance;

    // Starts the tutorial the current episode calls for; none yet.
    void CheckTut();

protected:
    void Awake() override;
};

}  // namespace game
