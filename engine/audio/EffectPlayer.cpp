/*
 * Keeps a list of voices, one per sound started, and controls each through the device. On a real
 * mixer a voice lives as long as its channel still holds its serial; on the silent device its
 * timer decides from the clip's length and pitch. Finished voices are not reported, so Start,
 * Play, Pause and UnPause prune the list themselves.
 */
#include "engine/audio/EffectPlayer.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Log.h"

namespace engine {

EffectPlayer::EffectPlayer(AudioDevice& device) : device_(&device) {}

EffectPlayer::~EffectPlayer() {
    Stop();
}

void EffectPlayer::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("EffectPlayer: PlayOneShot without a clip");
        return;
    }
    Start(clip, std::max(0.0f, volumeScale), false, false);
}

void EffectPlayer::Play(const Ref<AudioClip>& clip, bool loop) {
    // Halt drops the voice's clip, which makes Alive false, so Prune removes the old main sound.
    // This happens before the clip is checked: Play with no clip still stops the previous one.
    for (auto& v : voices_)
        if (v.main) Halt(v);
    Prune();
    if (!clip) {
        Log::Warning("EffectPlayer: Play without a clip");
        return;
    }
    Start(clip, 1, loop, true);
}

void EffectPlayer::Start(const Ref<AudioClip>& clip, float scale, bool loop, bool main) {
    if (!device_) return;
    device_->Open();
    Prune();
    // Recorded before a channel is sought, so the play is listed even if none is free. A volume of
    // 0.5 with scale 3 is recorded as 1, and a muted play keeps its unmuted volume beside the
    // flag.
    device_->Record(clip, AudioOutput::Effect, std::min(1.0f, volume_ * scale), pitch_, loop, muted_);
    Voice v;
    v.clip = clip;
    v.scale = scale;
    // The timer uses the snapped pitch, the one the mixer would play, so silent runs end at the
    // matching time.
    v.pitch = AudioClip::SnapPitch(pitch_);
    v.loop = loop;
    v.main = main;
    if (!device_->silent()) {
        float volume = muted_ ? 0 : volume_ * scale;
        v.channel = device_->StartChannel(clip->ChunkFor(pitch_), loop, volume, v.serial);
        if (v.channel < 0) return;  // undecodable (logged) or every channel busy
    }
    v.timer.Start(device_->now());
    voices_.push_back(std::move(v));
}

bool EffectPlayer::Alive(const Voice& v) const {
    // Without a device every voice counts as dead. Prune then empties the list, so the loops in
    // Pause and UnPause never reach a null device_.
    if (!device_ || !v.clip) return false;
    if (!device_->silent()) return device_->ChannelHolds(v.channel, v.serial);
    return !v.timer.Finished(device_->now(), v.clip->length(), v.pitch, v.loop);
}

void EffectPlayer::Prune() {
    std::erase_if(voices_, [&](const Voice& v) { return !Alive(v); });
}

void EffectPlayer::Halt(Voice& v) {
    // The channel may have passed to another player's sound, which a halt without this check would
    // cut off.
    if (device_ && !device_->silent() && device_->ChannelHolds(v.channel, v.serial))
        Mix_HaltChannel(v.channel);
    v.timer.Stop();
    v.clip.reset();
}

void EffectPlayer::Stop() {
    for (auto& v : voices_) Halt(v);
    voices_.clear();
}

void EffectPlayer::Pause() {
    Prune();
    for (auto& v : voices_) {
        v.timer.Pause(device_->now());
        // On the silent device the channel is -1 and this call does nothing; the timer alone holds
        // the position.
        device_->PauseChannel(v.channel, true);
    }
}

void EffectPlayer::UnPause() {
    Prune();
    for (auto& v : voices_) {
        v.timer.Resume(device_->now());
        device_->PauseChannel(v.channel, false);
    }
}

void EffectPlayer::ApplyVolume(const Voice& v) const {
    // Volume 0.5 with scale 0.5 gives 0.25, or 32 for the mixer. Muting sends 0 and leaves volume_
    // as it is, so unmuting restores the level.
    if (device_ && !device_->silent() && device_->ChannelHolds(v.channel, v.serial))
        Mix_Volume(v.channel, AudioDevice::MixerVolume(muted_ ? 0 : volume_ * v.scale));
}

void EffectPlayer::SetVolume(float volume01) {
    volume_ = std::clamp(volume01, 0.0f, 1.0f);
    for (auto& v : voices_) ApplyVolume(v);
}

void EffectPlayer::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, AudioClip::kMinPitch, AudioClip::kMaxPitch);
}

void EffectPlayer::SetMuted(bool muted) {
    muted_ = muted;
    for (auto& v : voices_) ApplyVolume(v);
}

int EffectPlayer::playingCount() const {
    // Skips ended voices without removing them, since the method is const. The timer's pause state
    // is checked on a real mixer too, because a paused channel still counts as held.
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [&](const Voice& v) { return Alive(v) && !v.timer.paused(); }));
}

}  // namespace engine
