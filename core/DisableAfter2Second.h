#pragma once
// Hides its object 2 s of real time after each enabling, when the object carries an interface image.
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class DisableAfter2Second : public engine::Component {
protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace game
