#pragma once
// The one music stream of an AudioDevice: a clip played once or looped, paused and resumed where it was.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaybackTimer.h"
#include "engine/runtime/Object.h"

namespace engine {

class AudioDevice;

class MusicPlayer {
public:
    explicit MusicPlayer(AudioDevice& device);
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Starts clip from its beginning in place of what plays; returns this play's serial (0: nothing).
    // While paused or muted the new clip waits at its start.
    uint64_t Play(const Ref<AudioClip>& clip, bool loop = true);
    void Stop();
    // Holds the position; Resume goes on from there.
    void Pause();
    void Resume();
    // Muting pauses too, so unmuting resumes where the music was; both holds must lift to play on.
    void SetMuted(bool muted);
    void SetVolume(float volume01);

    // Started, not stopped or ended, and neither paused, muted nor suspended with the app.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool muted() const { return muted_; }
    float volume() const { return volume_; }
    bool loop() const { return loop_; }
    const Ref<AudioClip>& clip() const { return clip_; }
    // Seconds into the clip; 0 when stopped.
    double position() const;
    uint64_t serial() const { return active_ ? serial_ : 0; }

    // Re-applies the hold after the device's suspension changes.
    void Apply();

private:
    bool Held() const;
    void ApplyVolume() const;

    Ref<AudioDevice> device_;
    Ref<AudioClip> clip_;
    bool loop_ = true;
    bool active_ = false;  // started and not stopped
    bool paused_ = false, muted_ = false;
    bool mixerHeld_ = false;
    float volume_ = 1;
    uint64_t serial_ = 0;
    PlaybackTimer timer_;  // the silent device's position
};

}  // namespace engine
