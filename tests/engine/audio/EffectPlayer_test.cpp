/*
 * Tests the shared effect player, which mixes any number of one-shots with a single main sound.
 * Each play takes the volume, pitch and mute set at that moment into the device's record, so later
 * changes leave earlier entries alone. Frames of 0.1 s on the fake clock decide when a sound ends,
 * and pausing or stopping acts on the main sound and the one-shots together.
 */
#include "engine/audio/EffectPlayer.h"

#include "AudioFixture.h"

namespace engine_tests {
namespace {

using engine::AudioOutput;

class EffectPlayerTest : public AudioFixture {
protected:
    engine::EffectPlayer& effects() { return device().effects(); }
};

TEST_F(EffectPlayerTest, OneShotsOverlapAndEachEndsAfterItsOwnLength) {
    auto pop = device().LoadClip(Clip("Pop", 1));
    for (int i = 0; i < 3; ++i) {
        effects().PlayOneShot(pop);
        Run(0.3);
    }
    // The sounds started at 0, 0.3 and 0.6 s, and at 0.9 s none has reached its 1 s length.
    EXPECT_EQ(effects().playingCount(), 3);
    Run(0.2);  // 1.1 s: the first has ended
    EXPECT_EQ(effects().playingCount(), 2);
    Run(0.7);
    // It is now 1.8 s, and the last sound ended at 1.6 s.
    EXPECT_FALSE(effects().isPlaying());

    ASSERT_EQ(device().plays().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(device().plays()[size_t(i)].output, AudioOutput::Effect);
        EXPECT_NEAR(device().plays()[size_t(i)].time, 0.3 * i, 1e-4);
    }
}

TEST_F(EffectPlayerTest, RecordsVolumePitchAndMuteAsHeard) {
    auto pop = device().LoadClip(Clip("Pop", 1));
    effects().SetVolume(0.5f);
    effects().SetPitch(2);
    effects().PlayOneShot(pop, 0.5f);
    effects().SetMuted(true);
    effects().SetPitch(1);
    effects().PlayOneShot(pop);
    effects().SetMuted(false);
    effects().SetVolume(-1);  // clamped to 0
    effects().PlayOneShot(pop, 1);

    struct Heard {
        float volume, pitch;
        bool muted;
    };
    // The first volume is 0.5 * 0.5 = 0.25. A muted play keeps its volume of 0.5 in the record and
    // is marked by the flag instead.
    const Heard expected[] = {{0.25f, 2, false}, {0.5f, 1, true}, {0, 1, false}};
    ASSERT_EQ(device().plays().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(device().plays()[i].volume, expected[i].volume);
        EXPECT_FLOAT_EQ(device().plays()[i].pitch, expected[i].pitch);
        EXPECT_EQ(device().plays()[i].muted, expected[i].muted);
        EXPECT_EQ(device().plays()[i].clip, pop);
    }
    // Twice the pitch plays twice as fast: the first sound is over after half its length.
    Run(0.6);
    // The muted sound and the one at volume 0 still run their full second.
    EXPECT_EQ(effects().playingCount(), 2);
}

TEST_F(EffectPlayerTest, MainSoundLoopsPausesAndStopsWithTheOneShots) {
    auto hum = device().LoadClip(Clip("Hum", 0.5));
    auto pop = device().LoadClip(Clip("Pop", 1));
    effects().Play(hum, true);
    effects().PlayOneShot(pop);
    // This leaves 0.6 s of the one-shot, less than the pause below, so it survives only if paused
    // time is not counted.
    Run(0.4);
    effects().Pause();
    EXPECT_FALSE(effects().isPlaying());
    Run(2);  // paused sounds do not run out
    effects().UnPause();
    EXPECT_EQ(effects().playingCount(), 2);
    Run(2);  // the one-shot has ended, the loop goes on
    EXPECT_EQ(effects().playingCount(), 1);

    effects().Play(hum, false);  // replaces the looping main sound
    Run(0.2);
    // Had the old loop gone on beside the new sound, this would be 2.
    EXPECT_EQ(effects().playingCount(), 1);
    effects().PlayOneShot(pop);
    effects().Stop();
    EXPECT_EQ(effects().playingCount(), 0);
}

TEST_F(EffectPlayerTest, AMissingClipIsAWarningAndNothingPlays) {
    effects().PlayOneShot(nullptr);
    effects().Play(nullptr);
    EXPECT_EQ(effects().playingCount(), 0);
    EXPECT_TRUE(device().plays().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace engine_tests
