#pragma once
// Where a sound is in its clip, from audio time alone: what the silent device uses in place of a mixer.

namespace engine {

class PlaybackTimer {
public:
    void Start(double now);
    void Pause(double now);
    void Resume(double now);
    void Stop();

    bool started() const { return started_; }
    bool paused() const { return paused_; }
    // Seconds played since Start, pauses excluded.
    double elapsed(double now) const;
    // Seconds into a clip of `length` seconds played `speed` times as fast; wraps when looping.
    double Position(double now, double length, double speed, bool loop) const;
    // A non-looping sound ends after its length; a clip of unknown length (0) never does.
    bool Finished(double now, double length, double speed, bool loop) const;

private:
    bool started_ = false;
    bool paused_ = false;
    double played_ = 0;     // seconds banked before the last resume
    double resumedAt_ = 0;  // audio time of the last start or resume
};

}  // namespace engine
