#pragma once
// One picture of an icon carousel.
#include "engine/render/Sprite.h"
#include "engine/runtime/Object.h"

namespace engine {
class Fields;
}

namespace game {

class Data {
public:
    engine::Ref<engine::Sprite> icon;

    void Fields(engine::Fields& f);
};

}  // namespace game
