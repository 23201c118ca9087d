#pragma once
// A leftover of the authoring tools: it only carries its two fields.
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Transform.h"

namespace game {

class FixLevelEventByTavik : public engine::Component {
public:
    engine::Ref<engine::GameObject> item;
    engine::Ref<engine::Transform> spriteParent;

    void Fields(engine::Fields& f) override;
};

}  // namespace game
