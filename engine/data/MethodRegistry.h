/*
 * Turns a member function or callable into a uniform record that data can look up by name and call
 * with at most one argument. The macros run Register during static initialisation; it deduces the
 * parameter list through MemberTraits, and Fill builds the type checks and the call wrapper from
 * it. A caller gets a record from Find, uses its argument fields to prepare an Argument of the
 * right kind, then runs call on the same target.
 */
#pragma once
// Methods that data may call through bound responses, by class and name.
//
//   ENGINE_METHOD(PopupShop, Buy)                      // void PopupShop::Buy(int pack)
//   ENGINE_METHOD_AS(Panel, "Show", &Panel::Open)      // another name, or an overload picked by cast
//
// A method takes nothing or one int, float, text, bool, Vec2, or object (T* or Ref<T>: a path in the tree
// for objects and components, a resource path for assets).
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/data/Argument.h"
#include "engine/data/Resources.h"
#include "engine/data/StaticRegistration.h"
#include "engine/data/TypeLabel.h"
#include "engine/runtime/GameObject.h"

namespace engine {

namespace detail {
// Splits a member function pointer type into its class and parameter list. Left undefined here, so
// a type that no specialisation below matches fails to compile.
template <class M>
struct MemberTraits;
#define ENGINE_MEMBER_TRAITS(QUALIFIERS)             \
    template <class R, class C, class... A>          \
    struct MemberTraits<R (C::*)(A...) QUALIFIERS> { \
        using Class = C;                             \
        using Args = std::tuple<A...>;               \
    };
// const and noexcept are part of a member function's type, so each combination needs its own
// specialisation.
ENGINE_MEMBER_TRAITS()
ENGINE_MEMBER_TRAITS(const)
ENGINE_MEMBER_TRAITS(noexcept)
ENGINE_MEMBER_TRAITS(const noexcept)
#undef ENGINE_MEMBER_TRAITS

template <class T>
struct RefTarget {
    using type = void;
};
template <class T>
struct RefTarget<Ref<T>> {
    using type = T;
};
template <class T>
struct RefTarget<T*> {
    using type = T;
};

// bool is tested before the integral types because it is one of them. A type that is neither Ref
// nor pointer has the target void, which does not derive from Object, so it ends at the
// static_assert; so does a pointer such as const char*.
template <class P>
constexpr Argument::Kind ArgumentKindOf() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return Argument::Kind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return Argument::Kind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return Argument::Kind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return Argument::Kind::Text;
    else if constexpr (std::is_same_v<D, Vec2>)
        return Argument::Kind::Vec2;
    else if constexpr (std::is_base_of_v<Object, std::remove_cv_t<typename RefTarget<D>::type>>)
        return Argument::Kind::Object;
    else
        static_assert(sizeof(D) == 0,
                      "ENGINE_METHOD: the argument must be int, float, text, bool, Vec2 or an object");
}

// Follows the same order of cases as ArgumentKindOf, and the two must stay in step: that one tells
// which kind to prepare, this one which accessor reads it.
template <class P>
decltype(auto) ConvertArgument(const Argument& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return a.AsBool();
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return static_cast<D>(a.AsInt());
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(a.AsFloat());
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return D(a.AsText());
    else if constexpr (std::is_same_v<D, Vec2>)
        return a.AsVec2();
    else {
        using U = std::remove_cv_t<typename RefTarget<D>::type>;
        // An object of another class, or none, arrives as null.
        return D(dynamic_cast<U*>(a.AsObject()));
    }
}
}  // namespace detail

class MethodRegistry {
public:
    struct Method {
        std::string name;
        std::string typeName;
        Argument::Kind argument = Argument::Kind::None;
        bool argumentInTree = false;  // an object argument names a path in the tree, else a resource
        std::string argumentType;     // class of an object argument, for messages
        bool (*isTarget)(const Object&) = nullptr;
        bool (*acceptsArgument)(const Object&) = nullptr;
        // Empty unless the argument is an object that is loaded by resource path.
        std::function<Ref<Object>(const std::string&)> loadArgument;  // resource arguments
        // Throws std::bad_cast when the object is not of the registered class, so isTarget must
        // hold first; a method returned by Find has passed that test for its target.
        std::function<void(Object&, const Argument&)> call;
    };

    // method: a member function of T (or of a base of T), or a callable taking (T&) or (T&, argument).
    template <class T, class M>
    static bool Register(std::string_view typeName, std::string name, M method) {
        Method m;
        m.name = std::move(name);
        // Keeps what follows the last colon: "game::PopupShop" has it at 5, so the name starts at
        // 6.
        m.typeName =
            std::string(typeName.substr(typeName.rfind(':') == typeName.npos ? 0 : typeName.rfind(':') + 1));
        // dynamic_cast also accepts classes derived from T, so a method registered for a base
        // serves them too.
        m.isTarget = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
        if constexpr (std::is_member_function_pointer_v<M>)
            Fill<T, M, typename detail::MemberTraits<M>::Args>(m, method);
        else
            Fill<T, M, typename detail::MemberTraits<decltype(&M::operator())>::Args>(m, method);
        return Add(std::move(m));
    }

    // The method of that name that target's class (or a base) registered; null when none.
    static const Method* Find(const Object& target, std::string_view name);

private:
    static bool Add(Method m);

    template <class T, class M, class Args>
    static void Fill(Method& m, M method) {
        constexpr bool member = std::is_member_function_pointer_v<M>;
        // A callable's first parameter is the target and does not count: (T&, int) gives 2 - 1 =
        // 1, the same as a member taking (int).
        constexpr size_t arity = std::tuple_size_v<Args> - (member ? 0 : 1);
        static_assert(arity <= 1, "ENGINE_METHOD: a method data calls takes at most one argument");
        if constexpr (arity == 0) {
            m.call = [method](Object& o, const Argument&) { std::invoke(method, dynamic_cast<T&>(o)); };
        } else {
            using P = std::tuple_element_t<member ? 0 : 1, Args>;
            m.argument = detail::ArgumentKindOf<P>();
            if constexpr (detail::ArgumentKindOf<P>() == Argument::Kind::Object) {
                using U = std::remove_cv_t<typename detail::RefTarget<std::remove_cvref_t<P>>::type>;
                // A parameter of plain Object type is looked up in the tree, not as a resource.
                // The condition that sets loadArgument below must stay the exact opposite of this
                // one.
                m.argumentInTree = std::is_base_of_v<GameObject, U> || std::is_base_of_v<Component, U> ||
                                   std::is_same_v<U, Object>;
                m.argumentType = TypeLabel(typeid(U));
                m.acceptsArgument = [](const Object& o) { return dynamic_cast<const U*>(&o) != nullptr; };
                if constexpr (!(std::is_base_of_v<GameObject, U> || std::is_base_of_v<Component, U> ||
                                std::is_same_v<U, Object>))
                    m.loadArgument = [](const std::string& path) {
                        return Ref<Object>(Resources::Load<U>(path));
                    };
            }
            m.call = [method](Object& o, const Argument& a) {
                std::invoke(method, dynamic_cast<T&>(o), detail::ConvertArgument<P>(a));
            };
        }
    }
};

}  // namespace engine

// Used in a header, the static is made in each source file that includes it; Add turns away the
// repeats by class and name.
#define ENGINE_METHOD(Type, Method)                                   \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineMethod_) = \
        ::engine::MethodRegistry::Register<Type>(#Type, #Method, &Type::Method);
#define ENGINE_METHOD_AS(Type, Name, Callable)                        \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(engineMethod_) = \
        ::engine::MethodRegistry::Register<Type>(#Type, Name, Callable);
