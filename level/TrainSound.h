#pragma once
// The train's horn, played from an event of the train's animation.
#include "engine/runtime/Component.h"

namespace game {

class TrainSound : public engine::Component {
public:
    static constexpr float kVolume = 0.275f;

    // Called by an animation event: the train effect once on the effect source.
    void InitTrainSound();
};

}  // namespace game
