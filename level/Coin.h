#pragma once
// A coin or coin stack on the map (told apart by layer "Coin" / "CoinStack").
#include "engine/runtime/Component.h"

namespace game {

class Coin : public engine::Component {
public:
    int id = -1;  // level-file id, set by the loader

    void Fields(engine::Fields& f) override;
};

}  // namespace game
