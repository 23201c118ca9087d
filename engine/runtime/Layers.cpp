/*
 * Maps layer names to numbers and bit masks through one table: the content service's, or the fixed
 * built-in one when there is no service. Register writes only to the service's table, and Reset
 * puts the built-in names back there, dropping the registered ones.
 */
#include "engine/runtime/Layers.h"

#include "engine/data/ContentService.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
constexpr int kFirstUserLayer = 8;

Layers::NameTable MakeBuiltIn() {
    Layers::NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

const Layers::NameTable& CurrentNames() {
    ContentService* content = ContentService::Current();
    return content ? content->layers : Layers::BuiltIn();
}
}  // namespace

const Layers::NameTable& Layers::BuiltIn() {
    static const NameTable names = MakeBuiltIn();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unused slots hold empty strings, so an empty name would otherwise match one, such as slot 3
    // of the built-in table.
    if (name.empty()) return -1;
    const NameTable& names = CurrentNames();
    for (int i = 0; i < kCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return CurrentNames()[size_t(layer)];
}

int Layers::Register(std::string_view name) {
    if (name.empty()) {
        Log::Error("Layers: a layer needs a name");
        return -1;
    }
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    ContentService* content = ContentService::Current();
    if (!content) {
        Log::Error("Layers: no runtime to add layer '", name, "' to");
        return -1;
    }
    NameTable& names = content->layers;
    // With only the built-in names in the table, the first new name gets 8 and the next 9; slots 3
    // and 7 stay empty.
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
    // Unknown names add no bit. With the built-in table, Default and UI give 1 + 32 = 33.
    for (std::string_view n : names)
        if (int layer = NameToLayer(n); layer >= 0) mask |= 1u << layer;
    return mask;
}

void Layers::Reset() {
    if (ContentService* content = ContentService::Find()) content->layers = BuiltIn();
}

}  // namespace engine
