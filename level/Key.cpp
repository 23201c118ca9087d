#include "level/Key.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void Key::OnClick() {}

void Key::Fields(engine::Fields& f) {
    f("id", id);
}

}  // namespace game

ENGINE_COMPONENT(game::Key)
