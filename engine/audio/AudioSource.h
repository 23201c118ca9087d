#pragma once
// A component that plays a clip: on the device's music stream (`music`) or on effect channels, with
// one-shots on top either way.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/runtime/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    Ref<AudioClip> clip;  // what Play plays
    bool music = false;   // streamed through the one music player (the last Play wins it)
    bool loop = false;
    bool playOnAwake = false;  // plays at every enabling

    void Play();
    void Stop();  // the main clip and this source's one-shots
    void Pause();
    void UnPause();
    // Started, not ended and not paused or muted.
    bool isPlaying() const;
    void PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale = 1);

    float volume() const { return volume_; }
    float pitch() const { return pitch_; }
    bool mute() const { return mute_; }
    void SetVolume(float volume01);
    void SetPitch(float pitch);  // for later plays; music keeps its pitch
    // A muted music source holds its place; muted effects go on silently.
    void SetMute(bool mute);

    // "clip" is a resource path ("Audio/Button"); "volume" 0..1; "pitch" 0.1..3.
    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EffectPlayer* Effects();
    bool OwnsMusic() const;

    std::unique_ptr<EffectPlayer> effects_;
    uint64_t musicSerial_ = 0;
    float volume_ = 1, pitch_ = 1;
    bool mute_ = false;
};

}  // namespace engine
