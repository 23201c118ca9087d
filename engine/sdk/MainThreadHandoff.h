#pragma once
// Service callbacks that may be called on any thread but run on the main one. Wrap on the main
// thread: a call there runs at once; a call from another thread posts to the main-thread queue and
// touches nothing else.
#include <functional>
#include <thread>
#include <type_traits>

#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class MainThreadHandoff {
public:
    template <class... A>
    static std::function<void(A...)> Wrap(std::type_identity_t<std::function<void(A...)>> fn) {
        return [main = std::this_thread::get_id(), fn = std::move(fn)](A... args) {
            std::function<void()> call = [fn, args...] { fn(args...); };
            if (std::this_thread::get_id() == main)
                call();
            else
                Runtime::Current().mainThreadQueue().Post(std::move(call));
        };
    }
};

}  // namespace engine
