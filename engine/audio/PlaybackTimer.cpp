/*
 * Measures playing time by banking seconds at each pause and adding the running stretch on demand,
 * so the caller must pass times from one clock. Start at 10, Pause at 13, Resume at 20: at 22 the
 * elapsed time is 3 + 2 = 5.
 */
#include "engine/audio/PlaybackTimer.h"

#include <cmath>

namespace engine {

void PlaybackTimer::Start(double now) {
    started_ = true;
    paused_ = false;
    played_ = 0;
    resumedAt_ = now;
}

void PlaybackTimer::Pause(double now) {
    // A second Pause would bank the same stretch twice, so it is ignored.
    if (!started_ || paused_) return;
    played_ += now - resumedAt_;
    paused_ = true;
}

void PlaybackTimer::Resume(double now) {
    if (!started_ || !paused_) return;
    paused_ = false;
    resumedAt_ = now;
}

void PlaybackTimer::Stop() {
    started_ = false;
    paused_ = false;
    played_ = 0;
}

double PlaybackTimer::elapsed(double now) const {
    if (!started_) return 0;
    return paused_ ? played_ : played_ + (now - resumedAt_);
}

double PlaybackTimer::Position(double now, double length, double speed, bool loop) const {
    double p = elapsed(now) * speed;
    // An unknown length can neither wrap nor clamp, and fmod by zero would give NaN.
    if (length <= 0) return p;
    if (loop) return std::fmod(p, length);
    return p < length ? p : length;
}

bool PlaybackTimer::Finished(double now, double length, double speed, bool loop) const {
    if (!started_) return true;
    if (loop || length <= 0) return false;
    // The small tolerance lets a sum of rounded stretches that lands just short of the length
    // count as finished.
    return elapsed(now) * speed >= length - 1e-9;
}

}  // namespace engine
