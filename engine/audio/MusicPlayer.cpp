/*
 * Drives the mixer's single music stream, with a timer standing in when the device is silent.
 * Pause, mute and device suspension are separate reasons to hold the music; Apply combines them
 * and touches the mixer only when the result differs from mixerHeld_. Play stops the old stream,
 * starts the new one and then calls Apply, so a hold already in force takes effect at once. The
 * timer is kept up to date on both kinds of device but read only on a silent one.
 */
#include "engine/audio/MusicPlayer.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Log.h"

namespace engine {

MusicPlayer::MusicPlayer(AudioDevice& device) : device_(&device) {}

MusicPlayer::~MusicPlayer() {
    Stop();
}

bool MusicPlayer::Held() const {
    return paused_ || muted_ || (device_ && device_->suspended());
}

void MusicPlayer::ApplyVolume() const {
    if (device_ && !device_->silent()) Mix_VolumeMusic(AudioDevice::MixerVolume(volume_));
}

uint64_t MusicPlayer::Play(const Ref<AudioClip>& clip, bool loop) {
    if (!device_) return 0;
    if (!clip) {
        Log::Warning("MusicPlayer: Play without a clip");
        return 0;
    }
    device_->Open();
    // Stopping before the steps that can fail means a failed start leaves nothing active, and
    // serial() gives 0.
    Stop();
    clip_ = clip;
    loop_ = loop;
    device_->Record(clip, AudioOutput::Music, volume_, 1, loop, muted_);
    if (!device_->silent()) {
        Mix_Music* music = clip->Music();
        if (!music) return 0;
        // A held play starts at volume 0 and is paused at once, so not one sample is heard.
        Mix_VolumeMusic(Held() ? 0 : AudioDevice::MixerVolume(volume_));
        if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
            Log::Error("MusicPlayer: cannot play '", clip->file(), "': ", Mix_GetError());
            return 0;
        }
    }
    active_ = true;
    mixerHeld_ = false;
    ++serial_;
    timer_.Start(device_->now());
    Apply();
    return serial_;
}

// The pause and mute flags survive a stop, so a later Play still waits while either is set.
void MusicPlayer::Stop() {
    if (active_ && device_ && !device_->silent()) Mix_HaltMusic();
    active_ = false;
    mixerHeld_ = false;
    timer_.Stop();
}

void MusicPlayer::Pause() {
    paused_ = true;
    Apply();
}

void MusicPlayer::Resume() {
    paused_ = false;
    Apply();
}

void MusicPlayer::SetMuted(bool muted) {
    muted_ = muted;
    Apply();
}

void MusicPlayer::SetVolume(float volume01) {
    volume_ = std::clamp(volume01, 0.0f, 1.0f);
    // While idle the value is only stored; the next Play hands it to the mixer.
    if (active_) ApplyVolume();
}

void MusicPlayer::Apply() {
    if (!active_ || !device_) return;
    bool held = Held();
    if (held)
        timer_.Pause(device_->now());
    else
        timer_.Resume(device_->now());
    if (device_->silent() || held == mixerHeld_) return;
    mixerHeld_ = held;
    if (held) {
        Mix_PauseMusic();
    } else {
        // Play may have started the stream at volume 0, so the real volume is set before sound
        // resumes.
        ApplyVolume();
        Mix_ResumeMusic();
    }
}

bool MusicPlayer::isPlaying() const {
    // Mix_PlayingMusic counts paused music as playing, so holds are ruled out first.
    if (!active_ || !device_ || Held()) return false;
    if (!device_->silent()) return Mix_PlayingMusic() != 0;
    return !timer_.Finished(device_->now(), clip_ ? clip_->length() : 0, 1, loop_);
}

double MusicPlayer::position() const {
    if (!active_ || !device_) return 0;
    double length = clip_ ? clip_->length() : 0;
    if (!device_->silent()) {
        // A play that ran to its end stays active_ until Stop, and reports the full length here.
        if (!Mix_PlayingMusic()) return length;
        Mix_Music* music = clip_ ? clip_->Music() : nullptr;
        return music ? std::max(0.0, Mix_GetMusicPosition(music)) : 0;
    }
    return timer_.Position(device_->now(), length, 1, loop_);
}

}  // namespace engine
