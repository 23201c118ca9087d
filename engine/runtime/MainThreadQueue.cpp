/*
 * Collects callbacks from other threads and runs them, in posting order, on the thread calling
 * Drain.
 */
#include "engine/runtime/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(fn));
}

int MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Callbacks then run unlocked, and any they post wait for the next Drain.
        batch.swap(items_);
    }
    for (auto& fn : batch) fn();
    return int(batch.size());
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace engine
