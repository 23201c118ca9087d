#include "engine/runtime/LaterFrame.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

void PostAfter(Runtime& runtime, long frame, std::function<void()> fn) {
    runtime.mainThreadQueue().Post([&runtime, frame, fn = std::move(fn)]() mutable {
        if (runtime.timing().frame == frame)
            PostAfter(runtime, frame, std::move(fn));  // drained in the frame it was asked in: wait one more
        else
            fn();
    });
}

}  // namespace

void LaterFrame::Post(Runtime& runtime, std::function<void()> fn) {
    if (fn) PostAfter(runtime, runtime.timing().frame, std::move(fn));
}

}  // namespace engine
