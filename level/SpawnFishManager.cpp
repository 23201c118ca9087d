/*
 * At start, fits the fish objects listed in fishPrefab with their swimming and wrap-around
 * components; the objects themselves are used, not copies.
 */
#include "level/SpawnFishManager.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "level/Boundery.h"
#include "level/Fish.h"
#include "level/ListFishdVariable.h"
#include "level/TeleportBoudery.h"

namespace game {

void SpawnFishManager::Start() {
    if (!Boundery && !fishPrefab.empty())
        engine::Log::Warning("SpawnFishManager on '", name(), "': no Boundery; its fish do not wrap around");
    // A missing entry is logged with its index and skipped, so the fish after it still get their
    // components.
    for (size_t i = 0; i < fishPrefab.size(); ++i) {
        engine::GameObject* fishObject = fishPrefab[i].get();
        if (!fishObject) {
            engine::Log::Error("SpawnFishManager on '", name(), "': fishPrefab[", i, "] is missing");
            continue;
        }
        Fish* fish = fishObject->AddComponent<Fish>();
        // Each fish draws its own speed between 10 and 11.9, so they do not all turn alike.
        fish->turnSpeed = engine::Random::Range(10.0f, 11.9f);
        TeleportBoudery* teleport = fishObject->AddComponent<TeleportBoudery>();
        // May be null; the warning above has then been logged.
        teleport->boundery = Boundery;
    }
}

void SpawnFishManager::Fields(engine::Fields& f) {
    f("fishs", fishs);
    f("fishPrefab", fishPrefab);
    f("fishCount", fishCount);
    f("Boundery", Boundery);
}

}  // namespace game

ENGINE_COMPONENT(game::SpawnFishManager)
