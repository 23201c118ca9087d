/*
 * Counts banner requests and makes the service known to the component registry.
 */
#include "services/AdvertisementManager.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

void AdvertisementManager::ShowBanner() {
    ++bannerRequests;
}

}  // namespace game

ENGINE_COMPONENT(game::AdvertisementManager)
