#pragma once
// Small generic helpers.
#include <optional>
#include <string_view>

#include "engine/data/EnumNames.h"

namespace game {

class Utils {
public:
    // The value of E whose registered name (ENGINE_ENUM) equals text regardless of case; none when no
    // name matches.
    template <class E>
    static std::optional<E> ToEnum(std::string_view text) {
        for (const auto& [name, value] : engine::EnumNames<E>::Entries())
            if (EqualsIgnoreCase(name, text)) return value;
        return std::nullopt;
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace game
