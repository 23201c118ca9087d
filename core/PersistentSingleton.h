#pragma once
// A Singleton kept across scene loads. A duplicate is moved too before it goes, as the first one was.
#include "core/Singleton.h"

namespace game {

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    void Awake() override {
        Singleton<T>::Awake();
        engine::DontDestroyOnLoad(this->gameObject());
    }
};

}  // namespace game
