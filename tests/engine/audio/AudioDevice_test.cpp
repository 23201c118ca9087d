/*
 * Checks loading and playing of sound clips on two kinds of device: the silent headless one that
 * the first tests start with, and the SDL mixer opened by MixerTest. Clips are loaded by path from
 * the device, then handed to its effect or music player. On the silent device the tests let engine
 * time pass and read what is still playing; on the mixer they look only at the state right after
 * each call. The log is checked too, since failures are reported there and not thrown.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_mixer.h>

#include <fstream>

#include "AudioFixture.h"
#include "engine/audio/EffectPlayer.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/platform/PlatformEvents.h"

namespace engine_tests {
namespace {

using engine::AudioDevice;
using engine::LogLevel;

class AudioDeviceTest : public AudioFixture {};

TEST_F(AudioDeviceTest, HeadlessIsSilentWithOneLineAndClipsLoadOncePerPath) {
    std::string path = Clip("Button", 0.25);
    auto a = device().LoadClip(path);
    auto b = device().LoadClip(path);
    ASSERT_TRUE(a);
    // The same clip object comes back, so the second load did not decode the file again.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "Button");
    EXPECT_NEAR(a->length(), 0.25, 1e-3);
    EXPECT_TRUE(device().silent());
    EXPECT_TRUE(device().recording());
    EXPECT_EQ(log->Lines().size(), 1u);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Audio: headless"));
}

const std::string kOgg = std::string(HO_TESTS_DIR) + "/engine/audio/fixtures/Chime.ogg";  // 0.5 s

TEST_F(AudioDeviceTest, OggClipsDecodeWithTheirLength) {
    auto chime = device().LoadClip(kOgg);
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->name(), "Chime");
    EXPECT_NEAR(chime->length(), 0.5, 0.01);
    device().effects().PlayOneShot(chime);
    // The clip lasts 0.5 s: at 0.4 s it still counts as playing, at 0.6 s it no longer does. No
    // sound comes out, so its end follows from the time that has passed.
    Run(0.4);
    EXPECT_EQ(device().effects().playingCount(), 1);
    Run(0.2);
    EXPECT_EQ(device().effects().playingCount(), 0);
}

TEST_F(AudioDeviceTest, AMissingOrBadClipIsOneErrorLinePerPathAndNone) {
    std::string garbage = dir + "/Broken.wav";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(garbage) << "not a sound at all";
    struct Case {
        std::string path, line;
    };
    // The third path is a directory. It exists, but is reported like a missing file.
    const Case cases[] = {
        {dir + "/Nowhere.wav", "AudioClip: no file '" + dir + "/Nowhere.wav'"},
        {garbage, "AudioClip: cannot decode '" + garbage + "'"},
        {dir, "AudioClip: no file '" + dir + "'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        log->Clear();
        EXPECT_FALSE(device().LoadClip(c.path));
        // The failure is remembered per path: the second load gives no clip again, but adds no
        // second error line.
        EXPECT_FALSE(device().LoadClip(c.path));
        EXPECT_EQ(log->Count(LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.line));
    }
    // Both players take an empty clip without recording a play, so callers can pass on the result
    // of a failed load.
    device().effects().PlayOneShot(device().LoadClip(garbage));
    device().music().Play(device().LoadClip(garbage));
    EXPECT_TRUE(device().plays().empty());
}

TEST_F(AudioDeviceTest, AMixerThatCannotOpenPlaysOnSilentlyWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(device().Open(AudioDevice::Backend::Mixer));
    // The environment belongs to the whole process, so the dummy driver is set again for tests
    // that open the mixer later.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(device().silent());
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Audio: no sound device"));

    // Clips still decode, plays are still recorded and keep time.
    auto pop = device().LoadClip(Clip("Pop", 1));
    ASSERT_TRUE(pop);
    device().effects().PlayOneShot(pop);
    device().effects().PlayOneShot(pop);
    Run(0.5);
    EXPECT_EQ(device().effects().playingCount(), 2);
    EXPECT_EQ(device().plays().size(), 2u);
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
}

// The real mixer on SDL's dummy driver: what it reports right after each call, never timings.
class MixerTest : public AudioFixture {
protected:
    // A fatal failure in SetUp() makes the test framework skip the test body, so no mixer test
    // runs on a device that did not open.
    void SetUp() override { ASSERT_TRUE(device().Open(AudioDevice::Backend::Mixer)); }
};

TEST_F(MixerTest, PitchResamplesTheChunkOncePerPitch) {
    auto pop = device().LoadClip(Clip("Pop", 1));
    ASSERT_TRUE(pop);
    auto& effects = device().effects();
    effects.PlayOneShot(pop);
    // Pitch 1 plays the clip's own chunk, which is not counted as a variant.
    EXPECT_EQ(pop->pitchVariantCount(), 0u);
    effects.SetPitch(2);
    effects.PlayOneShot(pop);
    effects.PlayOneShot(pop);
    effects.SetPitch(2.001f);  // snaps to the same variant
    effects.PlayOneShot(pop);
    EXPECT_EQ(pop->pitchVariantCount(), 1u);
    EXPECT_EQ(effects.playingCount(), 4);

    // Asking for pitch 1 or 2 adds nothing, as those chunks exist by now. Only 0.5 makes a new
    // one, which brings the count to 2.
    Mix_Chunk* base = pop->ChunkFor(1);
    Mix_Chunk* high = pop->ChunkFor(2);
    Mix_Chunk* low = pop->ChunkFor(0.5f);
    ASSERT_TRUE(base && high && low);
    // alen is the length in bytes. Double pitch plays through in half the time and needs half the
    // samples; half pitch needs twice as many.
    EXPECT_NEAR(double(high->alen) / base->alen, 0.5, 1e-3);
    EXPECT_NEAR(double(low->alen) / base->alen, 2, 1e-3);
    EXPECT_EQ(pop->pitchVariantCount(), 2u);
    effects.Stop();
    EXPECT_EQ(effects.playingCount(), 0);
}

TEST_F(MixerTest, OggPlaysAsMusicAndAsResampledEffect) {
    auto chime = device().LoadClip(kOgg);
    ASSERT_TRUE(chime);
    device().music().Play(chime);
    EXPECT_TRUE(device().music().isPlaying());
    device().effects().SetPitch(1.2f);
    device().effects().PlayOneShot(chime);
    EXPECT_EQ(device().effects().playingCount(), 1);
    // The one variant comes from the effect at pitch 1.2; music plays without making one.
    EXPECT_EQ(chime->pitchVariantCount(), 1u);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(MixerTest, AClipOwnedElsewhereOutlivesItsDeviceAndIsDecodedAnewByTheNext) {
    std::unique_ptr<engine::AudioClip> owned = device().ReadClip(Clip("Shared", 1));
    ASSERT_TRUE(owned);
    // The Ref only points at the clip, while owned decides how long it lives. That is why owned
    // must stay set until the end of the test.
    engine::Ref<engine::AudioClip> clip(owned.get());
    device().effects().SetPitch(1.5f);
    device().effects().PlayOneShot(clip);
    EXPECT_EQ(clip->pitchVariantCount(), 1u);

    // The old runtime is dropped first, so that its mixer is closed before the next one is
    // created. Assigning the new runtime directly would have both alive for a moment.
    runtime.reset();
    runtime = std::make_unique<engine::Runtime>(clock);
    ASSERT_TRUE(device().Open(AudioDevice::Backend::Mixer));
    device().music().Play(clip);
    device().effects().PlayOneShot(clip);
    EXPECT_TRUE(device().music().isPlaying());
    EXPECT_EQ(device().effects().playingCount(), 1);
    EXPECT_EQ(clip->pitchVariantCount(), 0u);  // the old variants went with the old mixer
    runtime.reset();
    owned.reset();  // after every mixer has closed
}

TEST_F(MixerTest, MusicPausesOnMuteAndWithTheWindowAndResumes) {
    auto song = device().LoadClip(Clip("Song", 5));
    ASSERT_TRUE(song);
    auto& music = device().music();
    music.Play(song);
    EXPECT_TRUE(music.isPlaying());
    music.SetMuted(true);
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(music.isPlaying());
    music.SetMuted(false);
    EXPECT_FALSE(Mix_PausedMusic());

    // The window event is made by hand and sent straight to the platform service, so no real
    // window is needed.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    runtime->Service<engine::PlatformEvents>().event.Emit(e);
    EXPECT_TRUE(device().suspended());
    EXPECT_TRUE(Mix_PausedMusic());
    // Pausing while the device is suspended gives the music two separate reasons to be silent.
    // Restoring the window lifts only one of them.
    music.Pause();
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    runtime->Service<engine::PlatformEvents>().event.Emit(e);
    EXPECT_TRUE(Mix_PausedMusic());  // the player's own pause stays
    music.Resume();
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    // SDL_mixer reports paused music as playing, so a false here means that Stop() really ended
    // it.
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace engine_tests
