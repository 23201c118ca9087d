/*
 * These tests drive audio sources through the engine's public calls and judge them by isPlaying
 * and by the list of plays the device records. The music flag decides the route: a music source
 * shares one stream with the others, while an effect source plays on its own. Time moves only
 * through the fake clock, so clip lengths and positions are exact. The last test goes through a
 * template and the resource cache instead of setting the fields by hand.
 */
#include "engine/audio/AudioSource.h"

#include <filesystem>

#include "AudioFixture.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"

namespace engine_tests {
namespace {

using engine::AudioOutput;
using engine::AudioSource;
using engine::GameObject;

class AudioSourceTest : public AudioFixture {
protected:
    // The content root is static state that one test points at its temporary folder. This body
    // runs before the base destructor, so the root is changed back while the runtime and the
    // folder still exist.
    ~AudioSourceTest() override { engine::Resources::SetRoot(""); }

    // The game object owns the component, so tests use the returned pointer without deleting it.
    // The clip is left for the test to set before Play.
    AudioSource* Source(const std::string& name, bool music) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->music = music;
        return s;
    }
};

TEST_F(AudioSourceTest, MusicSourcePausesResumesAndTheLastPlayOwnsTheStream) {
    auto* menu = Source("MenuMusic", true);
    auto* level = Source("LevelMusic", true);
    menu->clip = device().LoadClip(Clip("Menu", 10));
    menu->loop = true;
    level->clip = device().LoadClip(Clip("Level", 10));

    menu->Play();
    Run(1);
    menu->Pause();
    Run(1);
    EXPECT_FALSE(menu->isPlaying());
    menu->UnPause();
    Run(1);
    // One second played, one paused and one played again gives 2, not 3: paused time does not
    // count.
    EXPECT_NEAR(device().music().position(), 2, 1e-4);
    menu->SetMute(true);
    EXPECT_FALSE(menu->isPlaying());
    menu->SetMute(false);
    EXPECT_TRUE(menu->isPlaying());

    // Set before Play, because the recorded play is expected to carry the volume of that moment.
    level->SetVolume(0.4f);
    level->Play();
    EXPECT_FALSE(menu->isPlaying());
    EXPECT_TRUE(level->isPlaying());
    menu->Stop();  // no longer its stream: the level music plays on
    menu->gameObject().SetActive(false);
    EXPECT_TRUE(level->isPlaying());
    level->gameObject().SetActive(false);  // disabling stops it
    EXPECT_FALSE(device().music().isPlaying());

    // Only the two Play calls are recorded. UnPause and unmuting carry on the same play, so index
    // 1 is the level music.
    ASSERT_EQ(device().plays().size(), 2u);
    EXPECT_EQ(device().plays()[1].clipName, "Level");
    EXPECT_FLOAT_EQ(device().plays()[1].volume, 0.4f);
    EXPECT_FALSE(device().plays()[1].loop);
}

TEST_F(AudioSourceTest, EffectSourcePlaysOneShotsWithItsVolumePitchAndMute) {
    auto* sounds = Source("Sounds", false);
    auto pop = device().LoadClip(Clip("Pop", 1));
    sounds->SetVolume(0.8f);
    sounds->SetPitch(1.05f);
    sounds->PlayOneShot(pop, 0.5f);
    sounds->SetMute(true);
    sounds->PlayOneShot(pop);
    EXPECT_EQ(device().effects().playingCount(), 0);  // its own player, not the shared one
    EXPECT_TRUE(sounds->isPlaying());

    ASSERT_EQ(device().plays().size(), 2u);
    // The source's volume times the one-shot's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(device().plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device().plays()[0].pitch, 1.05f);
    EXPECT_FALSE(device().plays()[0].muted);
    EXPECT_TRUE(device().plays()[1].muted);
    sounds->Stop();
    EXPECT_FALSE(sounds->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysAtEachEnablingAndDestroyStops) {
    auto clip = device().LoadClip(Clip("Loop", 1));
    // Built detached so that playOnAwake is set before the object goes live. Attach is then what
    // starts the first play.
    auto go = GameObject::CreateDetached("Ambience");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = true;
    source->playOnAwake = true;
    // Taken before the object is moved into the runtime. It turns false once the component is
    // destroyed, which a raw pointer could not show.
    engine::Ref<AudioSource> ref(source);
    GameObject* live = runtime->Attach(std::move(go), nullptr);
    EXPECT_TRUE(ref->isPlaying());
    live->SetActive(false);
    live->SetActive(true);
    EXPECT_EQ(device().plays().size(), 2u);
    EXPECT_EQ(device().plays()[1].output, AudioOutput::Effect);
    engine::Destroy(live);
    // 0.1 s is exactly one frame, after which the destroyed object must be gone.
    Run(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(AudioSourceTest, ATemplateSourceLoadsItsClipByResourcePathAndPlaysOnAwake) {
    std::filesystem::create_directories(dir + "/Audio");
    WriteWav(dir + "/Audio/Pop.wav", 1);
    // The root must be set before the template is instantiated, as "Audio/Pop" is looked up under
    // it, without an extension.
    engine::Resources::SetRoot(dir);
    engine::Template tpl(engine::OrderedJson::parse(R"({"name": "Sounds", "components": [
        {"type": "AudioSource", "clip": "Audio/Pop", "loop": true, "playOnAwake": true,
         "volume": 4, "pitch": 1.25, "mute": false}]})"),
                         "Sounds.json");
    GameObject* go = engine::Instantiate(tpl);
    ASSERT_TRUE(go);
    auto* source = go->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    auto pop = engine::Resources::Load<engine::AudioClip>("Audio/Pop");
    ASSERT_TRUE(pop);
    EXPECT_EQ(source->clip, pop);
    EXPECT_EQ(pop->path(), "Audio/Pop");
    EXPECT_EQ(pop->name(), "Pop");
    EXPECT_FLOAT_EQ(source->volume(), 1);  // clamped
    EXPECT_TRUE(source->isPlaying());

    ASSERT_EQ(device().plays().size(), 1u);
    EXPECT_EQ(device().plays()[0].clip, pop);
    EXPECT_FLOAT_EQ(device().plays()[0].pitch, 1.25f);
    EXPECT_TRUE(device().plays()[0].loop);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);

    engine::Resources::UnloadAll();  // the asset cache owns content clips
    EXPECT_FALSE(pop);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine_tests
