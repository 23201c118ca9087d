#pragma once
// Base of a service reached through T::Instance(): set when the component wakes, cleared at quit. No
// duplicate test at this level. The instance is a handle, so a destroyed service counts as none.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"

namespace game {

template <class T>
class StaticInstance : public engine::Component {
public:
    static engine::Ref<T> Instance() { return instance_; }

protected:
    void Awake() override { instance_ = engine::Ref<T>(static_cast<T*>(this)); }
    void OnApplicationQuit() override {
        instance_.reset();
        engine::Destroy(&gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
