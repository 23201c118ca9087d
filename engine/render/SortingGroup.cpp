/*
 * Ties a group's enabled state to its registry entry. Enabling creates the registry if the runtime
 * has none yet, while On and OnDisable only look for an existing one.
 */
#include "engine/render/SortingGroup.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/RenderRegistry.h"
#include "engine/runtime/GameObject.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup)

void SortingGroup::Fields(engine::Fields& f) {
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

SortingKey SortingGroup::sortingKey() const {
    // Get can append an undeclared layer name to the table, even from this const method.
    return {lookup_.Get(sortingLayerName), sortingOrder};
}

SortingGroup* SortingGroup::On(const GameObject& object) {
    RenderRegistry* registry = RenderRegistry::Find();
    return registry ? registry->GroupOn(object) : nullptr;
}

void SortingGroup::OnEnable() {
    Runtime::Current().Service<RenderRegistry>().Register(*this);
}

void SortingGroup::OnDisable() {
    if (RenderRegistry* registry = RenderRegistry::Find()) registry->Unregister(*this);
}

}  // namespace engine
