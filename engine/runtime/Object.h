#pragma once
// Base of everything a handle can point at, and the handle itself.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t GetInstanceID() const { return id_; }
    // False once the engine has destroyed the object (the memory may still be there for a moment).
    bool IsAlive() const { return live_->target != nullptr; }
    const std::shared_ptr<detail::Liveness>& Liveness() const { return live_; }

protected:
    void MarkDead() { live_->target = nullptr; }

private:
    friend class Lifecycle;
    friend class GameObject;
    uint64_t id_;
    std::shared_ptr<detail::Liveness> live_;
};

// A handle that tests false once its target is destroyed. Keep these, never raw pointers, past a call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : live_(p ? p->Liveness() : nullptr), ptr_(p) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : live_(o.live_), ptr_(o.ptr_) {}

    T* get() const { return live_ && live_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        live_.reset();
        ptr_ = nullptr;
    }

    // True when both name the same object, destroyed or not.
    bool SameAs(const Ref& o) const { return ptr_ == o.ptr_ && live_ == o.live_; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (U* u = dynamic_cast<U*>(get())) r = Ref<U>(u);
        return r;
    }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Liveness> live_;
    T* ptr_ = nullptr;
};

}  // namespace engine
