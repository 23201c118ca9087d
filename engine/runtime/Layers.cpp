/*
 * Holds one program-wide table in which the index is the layer number and an empty string marks a
 * free slot. Lookups scan it from 0 upwards, Register fills free slots and Reset puts the built-in
 * table back.
 */
#include "engine/runtime/Layers.h"

#include <array>

#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Register never hands out a slot below this, not even 3, 6 or 7, which have no built-in name.
constexpr int kFirstUserLayer = 8;

std::array<std::string, Layers::kCount> BuiltIn() {
    std::array<std::string, Layers::kCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = BuiltIn();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed slot, which is 3 in the built-in
    // table.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[size_t(layer)];
}

int Layers::Register(std::string_view name) {
    if (name.empty()) {
        Log::Error("Layers: a layer needs a name");
        return -1;
    }
    // Makes registering repeatable, built-in names included: "UI" returns 5 and takes no user
    // slot.
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = kFirstUserLayer; i < kCount; ++i)
        if (names[size_t(i)].empty()) {
            names[size_t(i)] = std::string(name);
            return i;
        }
    Log::Error("Layers: no free layer for '", name, "' (all ", kCount - kFirstUserLayer,
               " user layers are taken)");
    return -1;
}

unsigned Layers::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    // "Default" and "UI" give 1 | 32 = 33. The unsigned 1u keeps the shift for layer 31 well
    // defined.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

void Layers::Reset() {
    Names() = BuiltIn();
}

}  // namespace engine
