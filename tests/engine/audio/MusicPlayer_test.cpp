/*
 * Tests the music player, which holds one stream with a position that follows the fake clock.
 * Pausing and muting both stop that position, and it moves again only when neither holds it. Play
 * replaces the stream and returns a serial for it, Stop clears both position and serial, and the
 * device's record keeps the settings as they were when Play was called.
 */
#include "engine/audio/MusicPlayer.h"

#include "AudioFixture.h"

namespace engine_tests {
namespace {

using engine::AudioOutput;

class MusicPlayerTest : public AudioFixture {
protected:
    engine::MusicPlayer& music() { return device().music(); }
};

TEST_F(MusicPlayerTest, PauseHoldsThePositionAndResumeGoesOnFromThere) {
    auto song = device().LoadClip(Clip("Song", 10));
    music().Play(song, false);
    Run(2);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().position(), 2, 1e-4);

    music().Pause();
    Run(3);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_NEAR(music().position(), 2, 1e-4);

    music().Resume();
    Run(1);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().position(), 3, 1e-4);
}

TEST_F(MusicPlayerTest, MuteHoldsMusicWhereItWasAndEitherHoldKeepsItHeld) {
    auto song = device().LoadClip(Clip("Song", 10));
    music().Play(song);
    Run(1.5);
    music().SetMuted(true);
    Run(2);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_NEAR(music().position(), 1.5, 1e-4);

    music().Pause();
    // Unmuting lifts one of two holds, so the position stays at 1.5 s until Resume lifts the
    // other.
    music().SetMuted(false);  // still paused
    Run(1);
    EXPECT_NEAR(music().position(), 1.5, 1e-4);
    music().Resume();
    Run(0.5);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().position(), 2, 1e-4);
    EXPECT_EQ(song, music().clip());
}

TEST_F(MusicPlayerTest, LoopedMusicWrapsAndOnceEndsAtItsLength) {
    auto jingle = device().LoadClip(Clip("Jingle", 1));
    music().Play(jingle, true);
    Run(2.5);
    EXPECT_TRUE(music().isPlaying());
    // 2.5 s into a 1 s loop is two full passes and 0.5 s of the third.
    EXPECT_NEAR(music().position(), 0.5, 1e-4);

    music().Play(jingle, false);
    Run(0.9);
    EXPECT_TRUE(music().isPlaying());
    Run(0.2);
    EXPECT_FALSE(music().isPlaying());
    // The clock is at 1.1 s, but the position stops at the clip's length.
    EXPECT_NEAR(music().position(), 1, 1e-4);
}

TEST_F(MusicPlayerTest, PlayWhileMutedWaitsAtTheStartAndIsRecordedMuted) {
    auto song = device().LoadClip(Clip("Song", 10));
    music().SetVolume(1.7f);  // clamped
    music().SetMuted(true);
    Run(0.5);
    music().Play(song);
    Run(1);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().position(), 0);
    music().SetMuted(false);
    Run(1);
    EXPECT_NEAR(music().position(), 1, 1e-4);

    ASSERT_EQ(device().plays().size(), 1u);
    const auto& play = device().plays()[0];
    EXPECT_EQ(play.clipName, "Song");
    EXPECT_EQ(play.output, AudioOutput::Music);
    EXPECT_TRUE(play.muted);
    // Play was called without a loop argument, so music loops by default.
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(play.volume, 1.0f);
    // The record takes the time of the Play call, 0.5 s, although the music only began to move at
    // 1.5 s when the mute was lifted.
    EXPECT_NEAR(play.time, 0.5, 1e-4);
}

TEST_F(MusicPlayerTest, StopForgetsThePositionAndANewPlayStartsOver) {
    auto a = device().LoadClip(Clip("A", 10));
    auto b = device().LoadClip(Clip("B", 10));
    uint64_t first = music().Play(a);
    Run(2);
    music().Stop();
    EXPECT_FALSE(music().isPlaying());
    EXPECT_EQ(music().position(), 0);
    // Serial 0 means that no stream is loaded, so a caller can tell its own stream from none or
    // from a later one.
    EXPECT_EQ(music().serial(), 0u);

    uint64_t second = music().Play(b);
    EXPECT_NE(first, second);
    Run(1);
    EXPECT_NEAR(music().position(), 1, 1e-4);
    music().Play(nullptr);  // a warning; what plays stops neither
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "MusicPlayer: Play without a clip"));
}

}  // namespace
}  // namespace engine_tests
