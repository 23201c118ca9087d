#pragma once
// Wraps its object around the sides of a swimming area: past one side it comes back in at the other,
// at a new random height. Run in the fixed step.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"

namespace game {

class Boundery;

class TeleportBoudery : public engine::Component {
public:
    engine::Ref<Boundery> boundery;

    void Fields(engine::Fields& f) override;

protected:
    void FixedUpdate() override;
};

}  // namespace game
