/*
 * Owns the mixer, its channels and the clips loaded by path, and serves the music and effect
 * players. The first Open settles for the device's lifetime whether sound is real; otherwise plays
 * are recorded and a dummy mixer is tried for decoding. StartChannel gives each sound a serial,
 * which its player hands back to ChannelHolds to learn whether the channel is still its own. App
 * suspension and a player's own pause are tracked apart, and a channel runs only when neither
 * holds it.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/data/Resources.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace {
// Shared by all devices in the process. lastSession only grows, so a reopened mixer never gets a
// number that clips have already stored.
uint64_t openSession = 0, lastSession = 0;
constexpr int kFrequency = 44100;  // Hz
constexpr int kChunkSize = 1024;   // sample frames per mix: about 23 ms of latency

// Content clips live in the resource cache for the life of the app; the current runtime's device reads them.
std::unique_ptr<AudioClip> LoadClipAsset(const ResourceFile& f) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        Log::Error("AudioClip: no runtime to read ", f.path, f.extension, " with");
        return nullptr;
    }
    return runtime->Service<AudioDevice>().ReadClip(f.file);
}
// The variable exists for its initialiser, which registers the loader during static
// initialisation.
[[maybe_unused]] const bool registered =
    Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, LoadClipAsset);
}  // namespace

AudioDevice::AudioDevice(Runtime& runtime) : runtime_(runtime) {}

AudioDevice::~AudioDevice() {
    // The players go first, as stopping their sounds needs the device's channel tables and an open
    // mixer. Left to the members' own destructors, this would happen after CloseMixer.
    effects_.reset();
    music_.reset();
    clips_.clear();  // frees chunks and streams while the mixer is still open
    CloseMixer();
}

double AudioDevice::now() const {
    return runtime_.timing().unscaledTime;
}

bool AudioDevice::Headless() const {
    // Without a Display service the run counts as headless.
    const Display* display = runtime_.FindService<Display>();
    return !display || display->headless;
}

bool AudioDevice::Open(Backend backend) {
    // Later calls return the first outcome and ignore their backend argument, so a caller that
    // wants a particular backend must ask before the first load or play.
    if (open_) return mixer_;
    open_ = true;
    if (backend == Backend::Auto) backend = Headless() ? Backend::Silent : Backend::Mixer;
    if (backend == Backend::Mixer) {
        if (OpenMixer(nullptr)) {
            mixer_ = true;
            Log::Info("Audio: mixer open on '", SDL_GetCurrentAudioDriver(), "'");
            platformEvents_ = runtime_.Service<PlatformEvents>().event.Connect(
                [this](const SDL_Event& e) { OnPlatformEvent(int(e.type), int(e.window.event)); });
            return true;
        }
        Log::Warning("Audio: no sound device (", SDL_GetError(), "); playing on silently");
    } else {
        Log::Info("Audio: headless, sound is silent and recorded");
    }
    recording_ = true;
    // Clips are still decoded, for their lengths and to report bad files, on a mixer nobody hears.
    decoderOnly_ = OpenMixer("dummy");
    return false;
}

bool AudioDevice::OpenMixer(const char* driver) {
    // The override priority beats a driver chosen through the environment. The hint is reset right
    // after the initialisation, so it doesn't affect later ones.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        // Balances the successful SDL_InitSubSystem; sdlAudio_ is still false, so CloseMixer would
        // not do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdlAudio_ = true;
    openSession = ++lastSession;
    Mix_Init(MIX_INIT_OGG);
    channels_ = Mix_AllocateChannels(kInitialChannels);
    // Real serials start at 1, so 0 marks a channel that has not been given a sound.
    channelSerial_.assign(size_t(channels_), 0);
    channelPaused_.assign(size_t(channels_), false);
    return true;
}

void AudioDevice::CloseMixer() {
    if (!sdlAudio_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudio_ = false;
    // Clips that outlive this mixer keep their old session number and drop their data when next
    // used with another one.
    openSession = 0;
}

uint64_t AudioDevice::MixerSession() {
    return openSession;
}

MusicPlayer& AudioDevice::music() {
    if (!music_) music_ = std::make_unique<MusicPlayer>(*this);
    return *music_;
}

EffectPlayer& AudioDevice::effects() {
    if (!effects_) effects_ = std::make_unique<EffectPlayer>(*this);
    return *effects_;
}

// Length in seconds, for when no mixer is open. It returns -1 if SDL cannot read the file and 0 if
// the format gives no usable rate or frame size.
double AudioDevice::WavLength(const std::string& path) const {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return -1;
    SDL_FreeWAV(buffer);
    // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz last 1 second.
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    return frameBytes > 0 && spec.freq > 0 ? double(length) / frameBytes / spec.freq : 0;
}

Ref<AudioClip> AudioDevice::LoadClip(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return Ref<AudioClip>(it->second.get());
    // A path that failed once is not read again by this device, even if the file appears later.
    if (failed_.count(path)) return nullptr;
    auto clip = ReadClip(path);
    if (!clip) {
        failed_.insert(path);
        return nullptr;
    }
    Ref<AudioClip> ref(clip.get());
    clips_.emplace(path, std::move(clip));
    return ref;
}

std::unique_ptr<AudioClip> AudioDevice::ReadClip(const std::string& path) {
    // Opening comes first because the branch below depends on whether some mixer, real or dummy,
    // is there to decode.
    Open();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        Log::Error("AudioClip: no file '", path, "'");
        return nullptr;
    }
    double length = 0;
    if (sdlAudio_) {
        Mix_Music* probe = Mix_LoadMUS(path.c_str());
        if (!probe) {
            Log::Error("AudioClip: cannot decode '", path, "': ", Mix_GetError());
            return nullptr;
        }
        // Mix_MusicDuration returns a negative value when the length is unknown; that becomes 0.
        length = std::max(0.0, Mix_MusicDuration(probe));
        Mix_FreeMusic(probe);
    } else {
        length = WavLength(path);
        if (length < 0) {
            Log::Error("AudioClip: cannot decode '", path, "' without a mixer: ", SDL_GetError());
            return nullptr;
        }
    }
    std::string name = std::filesystem::path(path).stem().string();
    // The constructor is private and this class is a friend, which std::make_unique is not.
    return std::unique_ptr<AudioClip>(new AudioClip(path, name, length));
}

void AudioDevice::Record(const Ref<AudioClip>& clip, AudioOutput output, float volume, float pitch, bool loop,
                         bool muted) {
    if (!recording_) return;
    AudioPlay p;
    p.clip = clip;
    p.clipName = clip ? clip->name() : std::string();
    p.output = output;
    p.volume = volume;
    p.pitch = pitch;
    p.loop = loop;
    p.muted = muted;
    p.time = now();
    p.frame = runtime_.timing().frame;
    plays_.push_back(std::move(p));
}

int AudioDevice::MixerVolume(float volume01) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64; anything above 1 plays at full volume.
    return int(std::lround(std::clamp(volume01, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int AudioDevice::StartChannel(Mix_Chunk* chunk, bool loop, float volume, uint64_t& serial) {
    if (!mixer_ || !chunk) return -1;
    // Find the channel first so its volume is set before the first sample is mixed.
    int channel = -1;
    // The first pass looks for a free channel and, if there is none, doubles the count: 32, 64,
    // 128, then 256. The second pass finds one of the new channels. With 256 busy the search fails
    // and the sound is not played. Paused channels count as playing, so they are not taken.
    for (int pass = 0; pass < 2 && channel < 0; ++pass) {
        for (int c = 0; c < channels_ && channel < 0; ++c)
            if (!Mix_Playing(c)) channel = c;
        if (channel < 0 && channels_ < kMaxChannels) {
            channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMaxChannels));
            channelSerial_.resize(size_t(channels_), 0);
            channelPaused_.resize(size_t(channels_), false);
        }
    }
    if (channel < 0) return -1;
    Mix_Volume(channel, MixerVolume(volume));
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    // A sound started during suspension waits for the app to return. Its own pause flag stays
    // false, so OnPlatformEvent will resume it.
    if (suspended_) Mix_Pause(channel);
    serial = nextSerial_++;
    channelSerial_[size_t(channel)] = serial;
    channelPaused_[size_t(channel)] = false;
    return channel;
}

bool AudioDevice::ChannelHolds(int channel, uint64_t serial) const {
    if (!mixer_ || channel < 0 || channel >= channels_) return false;
    // Both tests are needed: the serial stays after the sound has ended, and a busy channel may
    // have gone to a newer sound.
    return channelSerial_[size_t(channel)] == serial && Mix_Playing(channel);
}

void AudioDevice::PauseChannel(int channel, bool paused) {
    if (!mixer_ || channel < 0 || channel >= channels_) return;
    // The flag is stored even during suspension: a pause set then survives the return to the
    // foreground, and an unpause takes effect at that moment.
    channelPaused_[size_t(channel)] = paused;
    if (paused)
        Mix_Pause(channel);
    else if (!suspended_)
        Mix_Resume(channel);
}

void AudioDevice::OnPlatformEvent(int type, int windowEvent) {
    bool suspend = suspended_;
    if (type == SDL_APP_WILLENTERBACKGROUND) suspend = true;
    if (type == SDL_APP_DIDENTERFOREGROUND) suspend = false;
    if (type == SDL_WINDOWEVENT && windowEvent == SDL_WINDOWEVENT_MINIMIZED) suspend = true;
    if (type == SDL_WINDOWEVENT && windowEvent == SDL_WINDOWEVENT_RESTORED) suspend = false;
    // Minimising and entering the background can both arrive for one switch; only a real change
    // goes on to the channels.
    if (suspend == suspended_) return;
    suspended_ = suspend;
    for (int c = 0; c < channels_; ++c) {
        if (suspend)
            Mix_Pause(c);
        else if (!channelPaused_[size_t(c)])
            Mix_Resume(c);
    }
    if (music_) music_->Apply();
}

}  // namespace engine
