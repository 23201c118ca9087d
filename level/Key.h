#pragma once
// A key on the map (layer "FlyObject"). A tap records its id, flies a key particle to the key counter
// and adds the key when the particle arrives.
#include "engine/runtime/Component.h"

namespace game {

class Key : public engine::Component {
public:
    int id = -1;  // level-file id, set by the loader

    void OnClick();

    void Fields(engine::Fields& f) override;
};

}  // namespace game
