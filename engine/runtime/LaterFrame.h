#pragma once
// Answers that a service must never give inside the call that asked: run in the main-thread-queue
// phase of a frame after the one the post was made in, even when the post lands in this frame's queue.
#include <functional>

namespace engine {

class Runtime;

class LaterFrame {
public:
    // The runtime must outlive the post (its queue holds it).
    static void Post(Runtime& runtime, std::function<void()> fn);
};

}  // namespace engine
