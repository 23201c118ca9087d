#pragma once
// A StaticInstance of which the first copy wins: a later one destroys its own object when it wakes.
#include "core/StaticInstance.h"

namespace game {

template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void Awake() override {
        if (IsDuplicate()) {
            engine::Destroy(&this->gameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }

    // Another live copy is registered.
    bool IsDuplicate() const {
        engine::Ref<T> current = StaticInstance<T>::Instance();
        return current && current.get() != static_cast<const T*>(this);
    }
};

}  // namespace game
