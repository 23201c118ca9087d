#pragma once
// The 32 object layers by name. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; content adds names (Settings/Layers.json, templates) into the free slots from 8 up. The names
// belong to the current runtime's content; without a runtime only the built-in names answer.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    using NameTable = std::array<std::string, kCount>;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name (or out of range).
    static std::string LayerToName(int layer);
    // The layer of name, given the first free user slot when it is new; -1 (with an error line) when the
    // name is empty, every slot is taken or there is no runtime.
    static int Register(std::string_view name);
    // Bits of the named layers; unknown names add nothing.
    static unsigned GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static unsigned GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Back to the built-in names only (tests).
    static void Reset();
    static const NameTable& BuiltIn();
};

}  // namespace engine
