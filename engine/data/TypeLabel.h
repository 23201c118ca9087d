#pragma once
// Readable C++ type names for messages ("engine::Template" rather than a mangled name).
#include <string>
#include <typeinfo>

namespace engine {

// From a mangled name (std::type_info::name(), std::type_index::name()).
std::string TypeLabel(const char* mangledName);
inline std::string TypeLabel(const std::type_info& type) {
    return TypeLabel(type.name());
}

}  // namespace engine
