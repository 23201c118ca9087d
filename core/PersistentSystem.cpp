/*
 * The quit handler adds nothing to the base step, which clears the registration and destroys the
 * object.
 */
#include "core/PersistentSystem.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

void PersistentSystem::OnApplicationQuit() {
    StaticInstance<PersistentSystem>::OnApplicationQuit();
}

}  // namespace game

ENGINE_COMPONENT(game::PersistentSystem)
