#pragma once
// The runtime's sound output: SDL_mixer in a window, a silent device in headless runs and wherever the
// mixer cannot open. The silent device keeps time like a real one and records every play for tests.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Signal.h"

struct Mix_Chunk;

namespace engine {

class MusicPlayer;
class EffectPlayer;

enum class AudioOutput { Music, Effect };

// One sound started, as heard (or not, when muted).
struct AudioPlay {
    Ref<AudioClip> clip;
    std::string clipName;
    AudioOutput output = AudioOutput::Effect;
    float volume = 1;  // 0..1, the player's volume times the play's scale
    float pitch = 1;   // as asked; the mixer plays it snapped to AudioClip::kPitchStep
    bool loop = false;
    bool muted = false;
    double time = 0;  // seconds of audio time (see AudioDevice::now)
    long frame = 0;
};

class AudioDevice : public RuntimeService, public Object {
public:
    enum class Backend {
        Auto,   // the mixer when the display has a window, else silent
        Mixer,  // the mixer on SDL's audio driver; silent (one warning) when it cannot open
        Silent,
    };

    explicit AudioDevice(Runtime& runtime);
    ~AudioDevice() override;

    static AudioDevice& Get() { return Runtime::Current().Service<AudioDevice>(); }

    // Opens once (the first load or play opens with Auto); true when sound is real.
    bool Open(Backend backend = Backend::Auto);
    bool isOpen() const { return open_; }
    bool silent() const { return !mixer_; }

    // The clip at a file path, loaded once; none (and one error line per path) when it is missing or bad.
    Ref<AudioClip> LoadClip(const std::string& path);
    // A new clip read from a file, for an asset cache that owns it; none (one error line) when it is
    // missing or bad. Clips outlive devices: each mixer decodes them anew.
    std::unique_ptr<AudioClip> ReadClip(const std::string& path);
    // Counts mixer openings in this process; 0 while none is open.
    static uint64_t MixerSession();

    MusicPlayer& music();
    // The shared one-shot player; components may make their own EffectPlayer.
    EffectPlayer& effects();

    // Every play since the last clear. Kept by the silent device; the mixer keeps it when asked.
    const std::vector<AudioPlay>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    void SetRecording(bool on) { recording_ = on; }
    bool recording() const { return recording_; }

    // Seconds of audio time: unscaled game time, which stands still while the app is paused.
    double now() const;
    // True while the app is in the background or minimised: the mixer holds every sound.
    bool suspended() const { return suspended_; }

    // For the players.
    void Record(const Ref<AudioClip>& clip, AudioOutput output, float volume, float pitch, bool loop,
                bool muted);
    // Starts a chunk on a free channel; -1 when none can be had. Channels grow up to kMaxChannels.
    int StartChannel(Mix_Chunk* chunk, bool loop, float volume, uint64_t& serial);
    // Whether `channel` still plays the sound that StartChannel gave `serial`.
    bool ChannelHolds(int channel, uint64_t serial) const;
    // A player's own pause of a channel, kept apart from the device's suspension.
    void PauseChannel(int channel, bool paused);
    static int MixerVolume(float volume01);

    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 256;

private:
    bool OpenMixer(const char* driver);
    void CloseMixer();
    bool Headless() const;
    void OnPlatformEvent(int type, int windowEvent);
    double WavLength(const std::string& path) const;

    Runtime& runtime_;  // the owner of this service
    bool open_ = false;
    bool mixer_ = false;        // sound is real
    bool decoderOnly_ = false;  // the mixer is open on SDL's dummy driver, for decoding only
    bool sdlAudio_ = false;     // this device initialised SDL's audio subsystem
    bool recording_ = false;
    bool suspended_ = false;
    int channels_ = 0;
    std::vector<uint64_t> channelSerial_;
    std::vector<bool> channelPaused_;
    uint64_t nextSerial_ = 1;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::set<std::string> failed_;
    std::vector<AudioPlay> plays_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<EffectPlayer> effects_;
    Connection platformEvents_;
};

}  // namespace engine
