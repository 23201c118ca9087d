#pragma once
// A service found or made on first use and kept across scene loads: T::Instance() never gives none.
// A second copy that wakes while one is registered destroys its own object.
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/TypeLabel.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"

namespace game {

template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!instance) instance = engine::Ref<T>(engine::FindObjectOfType<T>());
        if (!instance) {
            engine::GameObject* go = engine::GameObject::Create(TypeName());
            go->AddComponent<T>();  // its Awake registers it and keeps the object
            if (!instance) instance = engine::Ref<T>(go->GetComponent<T>());
        }
        return instance;
    }

protected:
    static inline engine::Ref<T> instance;

    void Awake() override {
        if (!instance) {
            instance = engine::Ref<T>(static_cast<T*>(this));
            engine::DontDestroyOnLoad(gameObject());
        } else if (instance.get() != static_cast<T*>(this)) {
            engine::Destroy(&gameObject());
        }
    }

private:
    // The class's registered name, else its C++ name without the namespace.
    static std::string TypeName() {
        if (const auto* type = engine::ComponentRegistry::Find(std::type_index(typeid(T)))) return type->name;
        std::string label = engine::TypeLabel(typeid(T));
        size_t colon = label.rfind(':');
        return colon == std::string::npos ? label : label.substr(colon + 1);
    }
};

}  // namespace game
