#pragma once
// Wall-clock timing for the programs that time a part of a round by hand (manual benchmark time).
#include <chrono>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace bench
