#pragma once
// One segment of the wheel: the kind and amount it grants and its weight in the draw.
#include "core/TypesGit.h"

namespace engine {
class Fields;
}

namespace game {

struct SpinReward {
    TypesGit type = TypesGit::Coin;
    int value = 0;
    float rate = 0;

    void Fields(engine::Fields& f);
};

}  // namespace game
