#pragma once
// A component that exists once and is reached through T::instance (T::Instance() and T::Get() apply the
// first-use rule). The policy says which copy is the instance when a second one wakes, whether copies
// outlive scene loads, what quit does, and whether a first use with none registered looks for a copy or
// makes one. The instance is a handle, so a destroyed holder counts as none; the holder also clears it
// when it goes, but only while it is the one registered.
//
// A class that overrides Awake, OnDestroy or OnApplicationQuit calls the base's. A duplicate that
// destroys itself still gets the rest of its Awake calls: test IsDuplicate() after the base's Awake.
#include <string>
#include <typeinfo>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// What a second copy does when it wakes while one is registered.
enum class SecondCopy {
    TakesOver,       // the copy that wakes last is the instance
    Stays,           // the first stays the instance; a later one lives on unregistered
    DestroysItself,  // the first stays the instance; a later one destroys its own object
};

// What Instance() and Get() do while none is registered.
enum class FirstUse {
    Nothing,       // give none
    FindActive,    // the first active copy in the loaded scenes, then registered
    FindAny,       // the same, inactive copies included
    FindOrCreate,  // like FindActive, else a new object named after T with a T on it: never none
};

struct SingletonPolicy {
    SecondCopy secondCopy = SecondCopy::TakesOver;
    bool keptAcrossLoads = false;  // every copy that stays moves to the persistent set when it wakes
    bool releasedAtQuit = false;   // at quit the instance is cleared and every copy destroys its object
    FirstUse firstUse = FirstUse::Nothing;
};

namespace detail {
// T's registered component name, else its C++ name without the namespace.
std::string SingletonObjectName(const std::type_info& type);
}  // namespace detail

template <class T, SingletonPolicy policy = SingletonPolicy{}>
class SingletonComponent : public Component {
public:
    static inline Ref<T> instance;

    static Ref<T> Instance() {
        if (instance || policy.firstUse == FirstUse::Nothing) return instance;
        instance = FindCopy();
        if constexpr (policy.firstUse == FirstUse::FindOrCreate) {
            if (!instance) MakeCopy();
        }
        return instance;
    }
    static Ref<T> Get() { return Instance(); }

protected:
    void Awake() override {
        bool duplicate = IsDuplicate();
        if (duplicate && policy.secondCopy == SecondCopy::DestroysItself) {
            engine::Destroy(&gameObject());
            return;
        }
        if (!duplicate || policy.secondCopy == SecondCopy::TakesOver) instance = Ref<T>(Self());
        if constexpr (policy.keptAcrossLoads) engine::DontDestroyOnLoad(gameObject());
    }

    void OnDestroy() override { ReleaseInstance(); }

    void OnApplicationQuit() override {
        if constexpr (policy.releasedAtQuit) {
            ReleaseInstance();
            engine::Destroy(&gameObject());
        }
    }

    // Another live copy is registered: after the base's Awake, this copy is on its way out (or, when
    // second copies stay, lives on unregistered).
    bool IsDuplicate() const { return instance && instance.get() != static_cast<const T*>(this); }

private:
    T* Self() { return static_cast<T*>(this); }

    void ReleaseInstance() {
        if (instance.get() == Self()) instance.reset();
    }

    static Ref<T> FindCopy() {
        if constexpr (policy.firstUse == FirstUse::FindAny) {
            auto all = FindObjectsOfType<T>(true);
            return all.empty() ? Ref<T>() : Ref<T>(all.front());
        } else {
            return Ref<T>(FindObjectOfType<T>());
        }
    }

    static void MakeCopy() {
        GameObject* go = GameObject::Create(detail::SingletonObjectName(typeid(T)));
        T* made = go->AddComponent<T>();  // its Awake registers it and keeps the object
        if (!instance) instance = Ref<T>(made);
    }
};

}  // namespace engine
