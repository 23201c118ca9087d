#pragma once
// Callbacks posted from any thread, run on the main thread in the frame's queue phase.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    // Runs what was posted before the call; what those callbacks post waits for the next drain.
    int Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace engine
