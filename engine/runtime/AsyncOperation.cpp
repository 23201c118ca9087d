/*
 * Keeps completion callbacks until Complete runs them once; later subscribers run immediately.
 */
#include "engine/runtime/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
    if (done_) {
        fn();
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1;
    // Set before the callbacks run, so one registered from inside them fires at once.
    done_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& fn : callbacks) fn();
}

}  // namespace engine
