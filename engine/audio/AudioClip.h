#pragma once
// A sound asset (.wav or .ogg): Resources::Load<AudioClip>("Audio/Button"), or AudioDevice::LoadClip for a
// file; loaded once and shared by every player.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip : public Asset {
public:
    ~AudioClip() override;

    // The file on disk.
    const std::string& file() const { return file_; }
    // The file name without folder and extension, e.g. "Button" for "Audio/Sfx/Button.wav"; the same as
    // Asset::name() for clips from the content folder, and set for clips read from any file.
    const std::string& name() const { return name_; }
    double length() const { return length_; }  // seconds; 0 when the decoder cannot tell

    // Pitch is applied by resampling; plays snap to this step so the cache stays small.
    static constexpr float kPitchStep = 0.01f;
    static constexpr float kMinPitch = 0.1f, kMaxPitch = 3.0f;
    static float SnapPitch(float pitch);
    size_t pitchVariantCount() const { return variants_.size(); }

    // For the players (mixer only). The decoded samples for `pitch`, made at first use; null when
    // the clip cannot be decoded (one error line).
    Mix_Chunk* ChunkFor(float pitch);
    // The clip streamed for the music player, opened at first use; null when it cannot be.
    _Mix_Music* Music();

private:
    friend class AudioDevice;
    AudioClip(std::string file, std::string name, double length);
    Mix_Chunk* BaseChunk();
    // Decoded data belongs to the mixer that was open when it was made; a later mixer decodes anew.
    void ReleaseDecoded();
    void CheckSession();

    struct Variant {
        std::vector<int16_t> samples;  // owned here: the chunk only points at them
        Mix_Chunk* chunk = nullptr;
    };

    std::string file_, name_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    _Mix_Music* music_ = nullptr;
    bool chunkFailed_ = false, musicFailed_ = false;
    uint64_t session_ = 0;             // the mixer session the decoded data was made in
    std::map<int, Variant> variants_;  // by pitch in steps of kPitchStep
};

}  // namespace engine
