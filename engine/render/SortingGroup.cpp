#include "engine/render/SortingGroup.h"

#include <unordered_map>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"

namespace engine {

namespace {
// Objects with an enabled group, between its OnEnable and OnDisable; handles, so a gone group never answers.
std::unordered_map<const GameObject*, Ref<SortingGroup>>& enabledGroups() {
    static std::unordered_map<const GameObject*, Ref<SortingGroup>> map;
    return map;
}
}  // namespace

ENGINE_COMPONENT(SortingGroup)

void SortingGroup::Fields(engine::Fields& f) {
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

SortingKey SortingGroup::sortingKey() const {
    return {lookup_.Get(sortingLayerName), sortingOrder};
}

SortingGroup* SortingGroup::On(const GameObject& object) {
    auto& map = enabledGroups();
    if (map.empty()) return nullptr;
    auto it = map.find(&object);
    return it == map.end() ? nullptr : it->second.get();
}

void SortingGroup::OnEnable() {
    enabledGroups().emplace(&gameObject(), Ref<SortingGroup>(this));
}

void SortingGroup::OnDisable() {
    auto& map = enabledGroups();
    auto it = map.find(&gameObject());
    if (it != map.end() && (it->second == this || !it->second)) map.erase(it);
    // A second group on the same object takes over.
    for (auto& c : gameObject().components())
        if (auto* g = dynamic_cast<SortingGroup*>(c.get()); g && g != this && g->isActiveAndEnabled())
            map.emplace(&gameObject(), Ref<SortingGroup>(g));
}

}  // namespace engine
