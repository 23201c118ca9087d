#pragma once
// Overlapping one-shot sounds with a volume and a pitch, and one main sound that may loop.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaybackTimer.h"
#include "engine/runtime/Object.h"

namespace engine {

class AudioDevice;

class EffectPlayer {
public:
    explicit EffectPlayer(AudioDevice& device);
    // Stops every sound this player started.
    ~EffectPlayer();
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    // Plays clip once on top of whatever plays, at volume() * volumeScale and the current pitch.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);
    // The main sound: replaces the previous main sound, leaves one-shots alone.
    void Play(const Ref<AudioClip>& clip, bool loop = false);
    // Every sound this player started.
    void Stop();
    void Pause();
    void UnPause();

    void SetVolume(float volume01);  // applies to sounds already playing too
    // 1 plays as recorded, 2 an octave up and twice as fast; applies to later plays only.
    void SetPitch(float pitch);
    // Muted sounds go on silently (and are recorded as muted).
    void SetMuted(bool muted);
    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    bool muted() const { return muted_; }

    // Sounds playing now (paused ones excluded).
    int playingCount() const;
    bool isPlaying() const { return playingCount() > 0; }

private:
    struct Voice {
        Ref<AudioClip> clip;
        float scale = 1, pitch = 1;
        bool loop = false, main = false;
        int channel = -1;
        uint64_t serial = 0;
        PlaybackTimer timer;  // the silent device's position
    };

    void Start(const Ref<AudioClip>& clip, float scale, bool loop, bool main);
    bool Alive(const Voice& v) const;
    void Prune();
    void Halt(Voice& v);
    void ApplyVolume(const Voice& v) const;

    Ref<AudioDevice> device_;
    std::vector<Voice> voices_;
    float volume_ = 1, pitch_ = 1;
    bool muted_ = false;
};

}  // namespace engine
