#pragma once
// Names data may use for an enum's values; numbers always work too.
//
//   ENGINE_ENUM(Ease, {"Linear", Ease::Linear}, {"OutQuad", Ease::OutQuad})
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/StaticRegistration.h"

namespace engine {

template <class E>
class EnumNames {
public:
    static bool Register(std::initializer_list<std::pair<const char*, E>> names) {
        // The same names may come from several places (a header's registration in each file).
        for (auto& [name, value] : names)
            if (!Find(name)) Table().emplace_back(name, value);
        return true;
    }
    static std::optional<E> Find(std::string_view name) {
        for (auto& [n, v] : Table())
            if (n == name) return v;
        return std::nullopt;
    }
    // Empty when the value has no name.
    static std::string NameOf(E value) {
        for (auto& [n, v] : Table())
            if (v == value) return n;
        return {};
    }
    static bool HasNames() { return !Table().empty(); }
    // Every name with its value, in registration order.
    static const std::vector<std::pair<std::string, E>>& Entries() { return Table(); }
    static std::string List() {
        std::string out;
        for (auto& [n, v] : Table()) out += (out.empty() ? "" : ", ") + n;
        return out;
    }

private:
    static std::vector<std::pair<std::string, E>>& Table() {
        static std::vector<std::pair<std::string, E>> table;
        return table;
    }
};

}  // namespace engine

#define ENGINE_ENUM(Type, ...)                                      \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineEnum_) = \
        ::engine::EnumNames<Type>::Register({__VA_ARGS__});
