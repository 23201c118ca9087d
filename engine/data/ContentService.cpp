/*
 * Finds or makes the current runtime's content store and destroys its assets when the store goes.
 */
#include "engine/data/ContentService.h"

#include "engine/render/SortingLayers.h"

namespace engine {

ContentService::ContentService(Runtime&)
    : layers(Layers::BuiltIn()), sortingLayers{SortingLayers::kDefault} {}

ContentService::~ContentService() {
    UnloadAll();
}

ContentService* ContentService::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? &rt->Service<ContentService>() : nullptr;
}

ContentService* ContentService::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindService<ContentService>() : nullptr;
}

void ContentService::UnloadAll() {
    // Taken out first: an asset's destructor may look things up.
    auto gone = std::move(assets);
    // A moved-from map has no promised contents, so it is cleared explicitly; lookups made while
    // gone is destroyed then find nothing.
    assets.clear();
    paths.clear();
    gone.clear();
}

}  // namespace engine
