/*
 * Keeps one process-wide table of classes, searchable by short name or by C++ type, and makes
 * objects from it. Registration stores a factory with each entry; the Create methods look up a
 * name, check its kind and run that factory, which stamps the name on the new object. NameOf goes
 * the other way, from an object to its name.
 */
#include "engine/data/ComponentRegistry.h"

#include <deque>
#include <map>
#include <unordered_map>

#include "engine/data/DataAsset.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
struct Table {
    // Both maps hold indexes into this deque. Entries are only appended, which moves no existing
    // element, so pointers handed out by Find stay valid.
    std::deque<ComponentRegistry::Type> types;  // stable addresses
    // The transparent comparison allows lookup by string_view without building a string.
    std::map<std::string, size_t, std::less<>> byName;
    std::unordered_map<std::type_index, size_t> byType;
};

Table& T() {
    // Built on first use, because registrations run from static initialisers whose order across
    // source files is not fixed.
    static Table table;
    return table;
}
}  // namespace

std::string ComponentRegistry::ShortName(std::string_view qualified) {
    // In "game::Blinker" the last colon is at 5, so the name starts at 6: "Blinker".
    size_t colon = qualified.rfind(':');
    return std::string(colon == std::string_view::npos ? qualified : qualified.substr(colon + 1));
}

bool ComponentRegistry::Add(Type type) {
    Table& t = T();
    if (auto it = t.byName.find(type.name); it != t.byName.end()) {
        // The same class registered from several places is fine; two classes under one name are not.
        if (t.types[it->second].type != type.type)
            Log::Error("ComponentRegistry: two classes registered as '", type.name, "'");
        return false;
    }
    // The current size is the index the new entry will get, so both maps are filled before the
    // push, which also moves type away.
    t.byName.emplace(type.name, t.types.size());
    t.byType.emplace(type.type, t.types.size());
    t.types.push_back(std::move(type));
    return true;
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
    Table& t = T();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : &t.types[it->second];
}

const ComponentRegistry::Type* ComponentRegistry::Find(std::type_index type) {
    Table& t = T();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : &t.types[it->second];
}

std::string ComponentRegistry::NameOf(const Object& object) {
    if (auto* c = dynamic_cast<const Component*>(&object); c && !c->TypeName().empty()) return c->TypeName();
    if (auto* a = dynamic_cast<const DataAsset*>(&object); a && !a->TypeName().empty()) return a->TypeName();
    // The lookup is by exact class: an unregistered class derived from a registered one gets an
    // empty name.
    const Type* type = Find(std::type_index(typeid(object)));
    return type ? type->name : std::string();
}

void ComponentRegistry::Name(Object& object, const std::string& name) {
    if (auto* c = dynamic_cast<Component*>(&object)) c->typeName_ = name;
    if (auto* a = dynamic_cast<DataAsset*>(&object)) a->typeName_ = name;
}

std::unique_ptr<Component> ComponentRegistry::CreateComponent(std::string_view name) {
    const Type* type = Find(name);
    // The kind check is what makes the static_cast below valid. Transforms are refused although
    // they derive from Component, and create is empty for classes that are abstract or lack a
    // default constructor.
    if (!type || type->kind != Kind::Component || !type->create) return nullptr;
    // release passes ownership from the Object pointer to the typed one.
    return std::unique_ptr<Component>(static_cast<Component*>(type->create().release()));
}

std::unique_ptr<Transform> ComponentRegistry::CreateTransform(std::string_view name) {
    const Type* type = Find(name);
    if (!type || type->kind != Kind::Transform || !type->create) return nullptr;
    return std::unique_ptr<Transform>(static_cast<Transform*>(type->create().release()));
}

std::unique_ptr<DataAsset> ComponentRegistry::CreateAsset(std::string_view name) {
    const Type* type = Find(name);
    if (!type || type->kind != Kind::DataAsset || !type->create) return nullptr;
    return std::unique_ptr<DataAsset>(static_cast<DataAsset*>(type->create().release()));
}

}  // namespace engine
