#include "core/AudioSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TestApp.h"

namespace {

using engine::GameObject;
using game::AudioSystem;
using game::GameData;

constexpr int kStartup = 0, kMenu = 1, kPlay = 2;  // build indices of the game's scenes

// The game's content headless: its AudioSystem template with the real clips, a fresh record and a
// camera kept across scene loads.
class AudioSystemTest : public ::testing::Test {
protected:
    // No first scene: its start-up sequence would put the loading screen over the menu's taps.
    AudioSystemTest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = engine::Camera::kMainCameraTag;
        cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
        // The tap test loads several scenes one after another and needs the main camera in each of
        // them.
        engine::DontDestroyOnLoad(*cam);
        GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    }

    GameData& Record() { return *game::DataManager::instance->gameData; }
    // The scene's audio service, from the game's template.
    AudioSystem& MakeAudio() {
        engine::Instantiate(engine::Resources::Load<engine::Template>("Services/AudioSystem"));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that gives back a reference.
        EXPECT_TRUE(AudioSystem::Instance());
        return *AudioSystem::Instance();
    }
    // The load ends in a later frame, so three are run before the index is checked. A failed
    // ASSERT leaves only this helper; the test that called it goes on.
    void LoadScene(int index) {
        engine::SceneManager::LoadSceneAsync(index);
        app.RunFrames(3);
        ASSERT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), index);
    }
    // Returns copies, which stay valid after ClearPlays. Muted plays are included, as only the
    // clip's name is compared.
    std::vector<engine::AudioPlay> Plays(const std::string& clip) {
        std::vector<engine::AudioPlay> out;
        for (auto& p : engine::AudioDevice::Get().plays())
            if (p.clipName == clip) out.push_back(p);
        return out;
    }
    engine::MusicPlayer& Music() { return engine::AudioDevice::Get().music(); }

    // As a member it is built before the constructor's body, which already creates objects. The
    // view is 270 by 480 pixels, so {135, 240} in the tap test is its middle.
    engine_tests::TestApp app{engine_tests::TestAppOptions{HO_CONTENT_DIR, 270, 480}};
};

TEST_F(AudioSystemTest, TheTemplateGivesEveryEffectTheGamePlaysAndTheMapMusic) {
    AudioSystem& audio = MakeAudio();
    // The sizes are asserted before the indexing, so a short list ends the test instead of being
    // read past its end.
    ASSERT_EQ(audio.sfx.size(), 19u);
    for (int i = 0; i < 19; ++i) EXPECT_EQ(audio.Sfx(i)->name(), "sfx" + std::to_string(i));
    ASSERT_EQ(audio.mapMusic.size(), 3u);
    EXPECT_EQ(audio.mapMusic[2]->name(), "Map3");
    // Index 19 is one past the last of the 19 effects: the result is empty and a warning is
    // logged.
    EXPECT_FALSE(audio.Sfx(19));
    EXPECT_TRUE(app.log().Contains(engine::LogLevel::Warning, "no effect at index 19"));

    // Button-like sounds play at the service's own place with a pitch drawn from 0.95 to 1.05.
    audio.transform().SetPosition({3, 4, 0});
    for (int i = 0; i < 20; ++i) audio.PlayButton();
    auto plays = Plays("sfx6");
    ASSERT_EQ(plays.size(), 20u);
    // The range alone would also pass with a fixed pitch of 1, so at least one of the 20 plays
    // must differ from the first.
    bool varied = false;
    for (auto& p : plays) {
        EXPECT_GE(p.pitch, 0.95f);
        EXPECT_LE(p.pitch, 1.05f);
        EXPECT_FLOAT_EQ(p.volume, 1);
        varied = varied || p.pitch != plays.front().pitch;
    }
    EXPECT_TRUE(varied);
    EXPECT_EQ(audio._soundsSource->transform().position(), (engine::Vec3{3, 4, 0}));
}

// Takes the three switches through the same steps: muted from the saved record, toggled on, and
// toggled off again. Each time it checks the service's answer, the flag in the record and what the
// output really does.
TEST_F(AudioSystemTest, EachMuteSwitchSilencesItsOutputUntilToggledBack) {
    // The member pointers let one loop serve all three switches; heard holds the part that
    // differs, namely how to use the output and tell whether it responded.
    struct Switch {
        const char* name;
        bool GameData::*flag;
        void (AudioSystem::*toggle)();
        bool (AudioSystem::*isMute)() const;
        std::function<bool(AudioSystem&)> heard;  // whether the next use reaches the player
    };
    const std::vector<Switch> switches = {
        {"sound", &GameData::isMuteSound, &AudioSystem::ToggleSound, &AudioSystem::IsMuteSound,
         [this](AudioSystem& audio) {
             // Drops the plays of earlier rounds, so exactly the three calls below are counted.
             engine::AudioDevice::Get().ClearPlays();
             audio.PlayButton();
             audio.PlaySound(audio.Sfx(AudioSystem::kSfxCollect), engine::Vec3{}, 1, 1);
             audio.Play(audio.Sfx(AudioSystem::kSfxWin), 1);
             auto& plays = engine::AudioDevice::Get().plays();
             // A muted effect is still listed, with its muted flag set, so there are three entries
             // in either state.
             EXPECT_EQ(plays.size(), 3u);
             int audible = 0;
             for (auto& p : plays) audible += !p.muted;
             // The three ways to play must agree: one or two audible plays would mean that a way
             // of playing ignores the switch.
             EXPECT_TRUE(audible == 0 || audible == 3);
             return audible == 3;
         }},
        {"music", &GameData::isMuteMusic, &AudioSystem::ToggleMusic, &AudioSystem::IsMuteMusic,
         [this](AudioSystem&) {
             // In half a second of running the position must move by more than 0.4 s; the rest is
             // slack for the start and the frame steps. Position is compared as well as isPlaying,
             // so a player that stands still does not pass.
             double before = Music().position();
             app.RunFor(0.5);
             return Music().isPlaying() && Music().position() - before > 0.4;
         }},
        {"vibration", &GameData::isMuteVibrate, &AudioSystem::ToggleVibrate, &AudioSystem::IsMuteVibrate,
         [](AudioSystem& audio) {
             int before = engine::Device::Get().hapticPulses();
             audio.PlayVibrate();
             return engine::Device::Get().hapticPulses() == before + 1;
         }},
    };
    // All three off as a saved setting, before the scene's service starts.
    for (const Switch& s : switches) Record().*s.flag = true;
    AudioSystem& audio = MakeAudio();
    // Gives the new service a frame to start in, with the flags already set, before music is asked
    // for.
    app.RunFrames(1);
    // What a level does once its loading screen is gone.
    audio.PlayMusic(audio.mapMusic[0]);
    audio.CheckMusic();

    // Each round ends muted, so while one switch is being tried the other two outputs are still
    // off.
    for (const Switch& s : switches) {
        EXPECT_TRUE((audio.*s.isMute)()) << s.name;
        EXPECT_FALSE(s.heard(audio)) << s.name << " while muted";
        (audio.*s.toggle)();
        EXPECT_FALSE(Record().*s.flag) << s.name;
        EXPECT_TRUE(s.heard(audio)) << s.name << " once unmuted";
        (audio.*s.toggle)();
        EXPECT_TRUE(Record().*s.flag) << s.name;
        EXPECT_FALSE(s.heard(audio)) << s.name << " muted again";
    }
    // The music played only while unmuted, on from where it was paused.
    EXPECT_NEAR(Music().position(), 0.5, 0.05);
    EXPECT_EQ(Music().clip()->name(), "Map1");
}

TEST_F(AudioSystemTest, TheBackgroundTapSoundPlaysOnlyInTheMenuAndNotOverAButton) {
    struct Case {
        int scene;
        int pointer;  // 0 the mouse, 1 the first touch
        bool overButton;
        int tapSounds, buttonSounds;
    };
    const std::vector<Case> cases = {
        {kMenu, 0, false, 1, 0}, {kMenu, 1, false, 1, 0}, {kMenu, 0, true, 0, 1},
        {kMenu, 1, true, 0, 1},  {kPlay, 0, false, 0, 0}, {kPlay, 1, false, 0, 0},
    };
    const engine::Vec2 background{20, 20}, button{135, 240};  // screen pixels; the button is in the middle
    std::vector<engine::Connection> clicks;
    int scene = kStartup;
    for (const Case& c : cases) {
        if (c.scene != scene) {
            LoadScene(c.scene);
            scene = c.scene;
            MakeAudio();
            // A canvas with one button in its middle that plays the button sound.
            GameObject* root = engine::Runtime::Current().Attach(
                GameObject::CreateDetached("Canvas", std::make_unique<engine::RectTransform>()), nullptr);
            root->AddComponent<engine::Canvas>();
            GameObject* btn = engine::Runtime::Current().Attach(
                GameObject::CreateDetached("Button", std::make_unique<engine::RectTransform>()),
                &root->transform());
            static_cast<engine::RectTransform&>(btn->transform()).SetSizeDelta({300, 300});
            btn->AddComponent<engine::Image>();
            clicks.push_back(btn->AddComponent<engine::Button>()->onClick.Connect(
                [] { AudioSystem::Instance()->PlayButton(); }));
        }
        engine::AudioDevice::Get().ClearPlays();
        engine::Vec2 at = c.overButton ? button : background;
        app.Tap(at, c.pointer);
        app.RunFrames(1);
        std::string what = "scene " + std::to_string(c.scene) + ", pointer " + std::to_string(c.pointer) +
                           (c.overButton ? ", on the button" : ", on the background");
        EXPECT_EQ(Plays("sfx15").size(), size_t(c.tapSounds)) << what;
        EXPECT_EQ(Plays("sfx6").size(), size_t(c.buttonSounds)) << what;
    }

    // In the menu a second finger going down while the first is held plays nothing more.
    LoadScene(kMenu);
    MakeAudio();
    engine::AudioDevice::Get().ClearPlays();
    app.Press(background, 1);
    app.RunFrames(1);
    app.Press({40, 40}, 2);
    app.RunFrames(2);
    EXPECT_EQ(Plays("sfx15").size(), 1u);
}

}  // namespace
