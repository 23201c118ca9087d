/*
 * Turns a sound file into what SDL_mixer can play: decoded chunks for effects, one per snapped
 * pitch, and a stream for music. ChunkFor decodes the file once through BaseChunk and resamples
 * that base for other pitches. BaseChunk and Music both compare the mixer session first, so data
 * decoded under an earlier mixer is dropped before use. Failures are remembered for the session,
 * which limits the error lines.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioDevice.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {

// Rounds instead of truncating, because a snapped float may lie just under its step: 1.23 must
// give 123, not 122.
int PitchKey(float snapped) {
    return int(std::lround(snapped / AudioClip::kPitchStep));
}

// Linear resampling of interleaved 16-bit frames: playing `pitch` times as fast raises the pitch
// by the same ratio and shortens the sound. Positions are 48.16 fixed point.
std::vector<int16_t> Resample(const Uint8* bytes, Uint32 length, int channels, double pitch) {
    const size_t ch = size_t(channels);
    const size_t frames = length / (sizeof(int16_t) * ch);
    std::vector<int16_t> in(frames * ch);
    std::memcpy(in.data(), bytes, in.size() * sizeof(int16_t));
    if (frames < 2) return in;
    const uint64_t step = uint64_t(std::llround(pitch * 65536));
    const uint64_t last = uint64_t(frames - 1) << 16;
    // Counts the positions 0, step, 2 * step and so on up to the last input frame. Five frames at
    // pitch 2 give 4 / 2 + 1 = 3 frames, read from 0, 2 and 4; the loop below must write exactly
    // this many.
    std::vector<int16_t> out((last / step + 1) * ch);
    int16_t* o = out.data();
    for (uint64_t at = 0; at <= last; at += step) {
        size_t j = size_t(at >> 16);
        int64_t f = int64_t(at & 0xffff);
        const int16_t* a = &in[j * ch];
        const int16_t* b = j + 1 < frames ? a + ch : a;
        // The difference of two samples can reach 65535 and the fraction too, so the product needs
        // 64 bits. Halfway between 100 and 200 this gives 150.
        for (size_t c = 0; c < ch; ++c) *o++ = int16_t(a[c] + ((int64_t(b[c]) - a[c]) * f >> 16));
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::string file, std::string name, double length)
    : file_(std::move(file)), name_(std::move(name)), length_(length) {}

AudioClip::~AudioClip() {
    ReleaseDecoded();
}

void AudioClip::ReleaseDecoded() {
    // Freeing a chunk halts the channels playing it, so the samples go after their chunks.
    for (auto& [key, v] : variants_) Mix_FreeChunk(v.chunk);
    variants_.clear();
    if (chunk_) Mix_FreeChunk(chunk_);
    if (music_) Mix_FreeMusic(music_);
    chunk_ = nullptr;
    music_ = nullptr;
    // Clearing the failure flags lets the next mixer session try the file again.
    chunkFailed_ = musicFailed_ = false;
}

void AudioClip::CheckSession() {
    uint64_t now = AudioDevice::MixerSession();
    if (session_ == now) return;
    ReleaseDecoded();
    session_ = now;
}

float AudioClip::SnapPitch(float pitch) {
    // NaN has to go before the clamp, which would pass it through to lround.
    if (!(pitch == pitch)) pitch = 1;  // NaN
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    return float(std::lround(pitch / kPitchStep)) * kPitchStep;
}

Mix_Chunk* AudioClip::BaseChunk() {
    CheckSession();
    if (chunk_ || chunkFailed_) return chunk_;
    SDL_RWops* rw = SDL_RWFromFile(file_.c_str(), "rb");
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk_) {
        chunkFailed_ = true;
        Log::Error("AudioClip: cannot decode '", file_, "' for effects: ", Mix_GetError());
    }
    return chunk_;
}

Mix_Chunk* AudioClip::ChunkFor(float pitch) {
    Mix_Chunk* base = BaseChunk();
    int key = PitchKey(SnapPitch(pitch));
    // The recorded pitch needs no resampling and shares the base chunk; a null base is passed on
    // for the caller to handle.
    if (!base || key == PitchKey(1)) return base;
    if (auto it = variants_.find(key); it != variants_.end()) return it->second.chunk;

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Resample reads 16-bit samples in native byte order. With another output format the sound
    // plays at its recorded pitch instead.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels < 1) return base;
    Variant v;
    v.samples = Resample(base->abuf, base->alen, channels, double(key) * kPitchStep);
    v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(v.samples.data()),
                                Uint32(v.samples.size() * sizeof(int16_t)));
    if (!v.chunk) return base;
    // Moving the vector keeps its heap buffer, so the chunk's pointer into the samples stays valid
    // inside the map. Copying the Variant would leave the chunk pointing at the old buffer.
    return variants_.emplace(key, std::move(v)).first->second.chunk;
}

_Mix_Music* AudioClip::Music() {
    CheckSession();
    if (music_ || musicFailed_) return music_;
    music_ = Mix_LoadMUS(file_.c_str());
    if (!music_) {
        musicFailed_ = true;
        Log::Error("AudioClip: cannot stream '", file_, "' as music: ", Mix_GetError());
    }
    return music_;
}

}  // namespace engine
