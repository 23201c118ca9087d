/*
 * Passes the quit notice straight to the singleton base and adds nothing.
 */
#include "core/PersistentSystem.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

void PersistentSystem::OnApplicationQuit() {
    PersistentSingleton<PersistentSystem>::OnApplicationQuit();
}

}  // namespace game

ENGINE_COMPONENT(game::PersistentSystem)
