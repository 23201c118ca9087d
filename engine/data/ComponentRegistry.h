#pragma once
// Component and data asset classes by type name, so templates and data files can make them.
//
//   class Blinker : public engine::Component { ... void Fields(engine::Fields& f) override; };
//   ENGINE_COMPONENT(Blinker)          // in Blinker.cpp; a namespace prefix is dropped from the name
//
// Registration runs from static initialisers; the programs link the engine archive whole so none is lost.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/data/MethodRegistry.h"
#include "engine/data/StaticRegistration.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

namespace engine {

class DataAsset;

class ComponentRegistry {
public:
    enum class Kind { Component, Transform, DataAsset };
    struct Type {
        std::string name;
        std::type_index type;
        Kind kind;
        std::function<std::unique_ptr<Object>()> create;  // null for abstract classes
        bool (*isA)(const Object&);                       // the object is of this class or derived
    };

    template <class T>
    static bool Register(std::string_view qualifiedName) {
        static_assert(std::is_base_of_v<Component, T>, "ENGINE_COMPONENT needs an engine::Component");
        constexpr Kind kind = std::is_base_of_v<Transform, T> ? Kind::Transform : Kind::Component;
        return Add(Make<T>(qualifiedName, kind));
    }
    template <class T>
    static bool RegisterAsset(std::string_view qualifiedName) {
        return Add(Make<T>(qualifiedName, Kind::DataAsset));
    }

    static const Type* Find(std::string_view name);
    static const Type* Find(std::type_index type);
    // The registered name of the object's class, or empty.
    static std::string NameOf(const Object& object);
    // A new component of the named class (not a Transform); null when unknown or abstract.
    static std::unique_ptr<Component> CreateComponent(std::string_view name);
    // A new transform of the named Transform class; null when unknown, abstract or not a transform.
    static std::unique_ptr<Transform> CreateTransform(std::string_view name);
    static std::unique_ptr<DataAsset> CreateAsset(std::string_view name);

private:
    static std::string ShortName(std::string_view qualified);
    static bool Add(Type type);
    static void Name(Object& object, const std::string& name);

    template <class T>
    static Type Make(std::string_view qualifiedName, Kind kind) {
        std::string name = ShortName(qualifiedName);
        std::function<std::unique_ptr<Object>()> create;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            create = [name]() -> std::unique_ptr<Object> {
                auto p = std::make_unique<T>();
                Name(*p, name);
                return p;
            };
        return Type{name, typeid(T), kind, std::move(create),
                    [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
    }
};

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                      \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineType_) = \
        ::engine::ComponentRegistry::Register<Type>(#Type);
