#pragma once
// Frames with a short real pause after each, until done() or bound seconds of real time: for waits on
// things that answer in real time (replies from loopback servers). Returns the longest frame in
// seconds of real time.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "support/TestApp.h"

namespace engine_tests {

inline double RunUntil(TestApp& app, const std::function<bool()>& done, double bound) {
    using Seconds = std::chrono::duration<double>;
    double longest = 0;
    auto deadline = std::chrono::steady_clock::now() + Seconds(bound);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        auto start = std::chrono::steady_clock::now();
        app.RunFrames(1);
        longest = std::max(longest, Seconds(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
}

}  // namespace engine_tests
