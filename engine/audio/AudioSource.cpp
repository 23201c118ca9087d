/*
 * Routes one component's playback either to its own EffectPlayer, made at first need, or to the
 * device's shared MusicPlayer. The volume, pitch and mute kept here are the source's settings,
 * copied to a player when it is made or taken over. The serial from the last music Play shows
 * whether the shared player still plays for this source, and calls that would change the music
 * check it first.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace engine {

EffectPlayer* AudioSource::Effects() {
    if (!effects_) {
        effects_ = std::make_unique<EffectPlayer>(AudioDevice::Get());
        // Setters called before the player existed only changed this component, so their values
        // are handed over now.
        effects_->SetVolume(volume_);
        effects_->SetPitch(pitch_);
        effects_->SetMuted(mute_);
    }
    return effects_.get();
}

bool AudioSource::OwnsMusic() const {
    // 0 means this source has no music running. A source holding serial 5 loses its claim once the
    // player reports 6, and from then on its Stop or SetVolume leaves the other source's music
    // alone.
    return musicSerial_ != 0 && AudioDevice::Get().music().serial() == musicSerial_;
}

void AudioSource::Play() {
    if (!music) {
        Effects()->Play(clip, loop);
        return;
    }
    MusicPlayer& player = AudioDevice::Get().music();
    // Another source may have left its volume, mute or pause on the shared player, so all three
    // are set before the clip starts.
    player.SetVolume(volume_);
    player.SetMuted(mute_);
    player.Resume();
    musicSerial_ = player.Play(clip, loop);
}

void AudioSource::Stop() {
    // Checks both players whatever `music` says: one-shots use the effect player in either mode,
    // and the flag may have changed since Play.
    if (effects_) effects_->Stop();
    if (OwnsMusic()) AudioDevice::Get().music().Stop();
    musicSerial_ = 0;
}

void AudioSource::Pause() {
    if (effects_) effects_->Pause();
    if (OwnsMusic()) AudioDevice::Get().music().Pause();
}

void AudioSource::UnPause() {
    if (effects_) effects_->UnPause();
    if (OwnsMusic()) AudioDevice::Get().music().Resume();
}

bool AudioSource::isPlaying() const {
    if (music) return OwnsMusic() && AudioDevice::Get().music().isPlaying();
    // In effect mode a one-shot counts as well; in music mode it does not.
    return effects_ && effects_->isPlaying();
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& oneShot, float volumeScale) {
    Effects()->PlayOneShot(oneShot, volumeScale);
}

void AudioSource::SetVolume(float volume01) {
    volume_ = std::clamp(volume01, 0.0f, 1.0f);
    if (effects_) effects_->SetVolume(volume_);
    if (OwnsMusic()) AudioDevice::Get().music().SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, AudioClip::kMinPitch, AudioClip::kMaxPitch);
    if (effects_) effects_->SetPitch(pitch_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    if (effects_) effects_->SetMuted(mute_);
    if (OwnsMusic()) AudioDevice::Get().music().SetMuted(mute_);
}

void AudioSource::Fields(engine::Fields& f) {
    f("clip", clip);
    f("music", music);
    f("loop", loop);
    f("playOnAwake", playOnAwake);
    f("volume", volume_);
    f("pitch", pitch_);
    f("mute", mute_);
    // Reading writes straight into the members and bypasses the setters, so their ranges are
    // enforced here.
    if (f.reading()) {
        volume_ = std::clamp(volume_, 0.0f, 1.0f);
        pitch_ = std::clamp(pitch_, AudioClip::kMinPitch, AudioClip::kMaxPitch);
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Stopping forgets the position, so with playOnAwake the clip starts from its beginning at the
    // next enabling.
    Stop();
}

ENGINE_COMPONENT(AudioSource)

}  // namespace engine
