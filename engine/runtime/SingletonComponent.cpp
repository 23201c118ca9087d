/*
 * Picks the name for a singleton's object, preferring the registered component name.
 */
#include "engine/runtime/SingletonComponent.h"

#include <typeindex>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/TypeLabel.h"

namespace engine::detail {

std::string SingletonObjectName(const std::type_info& type) {
    if (const auto* registered = ComponentRegistry::Find(std::type_index(type))) return registered->name;
    std::string label = TypeLabel(type);
    // Keeps what follows the last colon: "game::Hud" gives "Hud".
    size_t colon = label.rfind(':');
    return colon == std::string::npos ? label : label.substr(colon + 1);
}

}  // namespace engine::detail
