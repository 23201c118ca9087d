#pragma once
// The game's sound: one music source and one effect source, effects by index from `sfx`, the light
// haptic pulse, and the three switches of the settings, which live in the save record. One per scene
// that needs sound; the next scene's copy takes over the registration.
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/runtime/Math.h"

namespace game {

class GameData;

class AudioSystem : public Singleton<AudioSystem> {
public:
    // Effect indices the game plays.
    static constexpr int kSfxTapMap = 0, kSfxCollect = 1, kSfxOpenContainer = 2, kSfxWin = 3, kSfxSpin = 5,
                         kSfxButton = 6, kSfxTrain = 7, kSfxGiftOpen = 8, kSfxBurst = 9, kSfxEventLost = 14,
                         kSfxTapMenu = 15, kSfxMew = 16, kSfxDuck = 17, kSfxDe = 18;
    static constexpr int kMenuScene = 1;  // build index of the scene with the background tap sound

    // Made as children when the template sets none.
    engine::Ref<engine::AudioSource> _musicSource;
    engine::Ref<engine::AudioSource> _soundsSource;
    std::vector<engine::Ref<engine::AudioClip>> sfx;         // by effect index
    std::vector<engine::Ref<engine::AudioClip>> mapMusic;    // map m at m - 1
    std::vector<engine::Ref<engine::AudioClip>> menuMusic;   // read by nothing: the menu scene sets its own
    std::vector<engine::Ref<engine::AudioClip>> eventMusic;  // event map n at n - 1

    // The effect at index, or none (one warning line) when the list has no clip there.
    engine::Ref<engine::AudioClip> Sfx(int index) const;

    // Moves the effect source to pos, sets its pitch and plays clip once on top at volume vol (0..1).
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, engine::Vec3 pos, float vol, float pitch);
    // With the effect source's current position and pitch.
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, float vol);
    // At the main camera, pitch 1.
    void Play(const engine::Ref<engine::AudioClip>& clip, int vol);
    // Effect 6 (16, 17, 18) here at volume 1, pitch drawn from 0.95 to 1.05.
    void PlayButton();
    void PlayMew();
    void PlayDuck();
    void PlayDe();

    void PlayMusic(const engine::Ref<engine::AudioClip>& clip);
    void StopMusic();
    void StopFx();
    // Pauses the music while it is muted, else resumes it where it was.
    void CheckMusic();

    void ToggleMusic();
    void ToggleSound();
    void ToggleVibrate();
    bool IsMuteMusic() const;
    bool IsMuteSound() const;
    bool IsMuteVibrate() const;
    // One light pulse, unless vibration is muted.
    void PlayVibrate();
    void MusicVolume(float volume);
    void SoundVolume(float volume);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Index at this object with a fresh pitch.
    void PlayHere(int index);
    // The live record, or null while no DataManager holds one.
    static GameData* Record();
    // Whether any interface element under a screen point carries a button.
    static bool IsOverButton(engine::Vec2 screen);
    engine::AudioSource* MakeSource(const char* name, bool music);
};

}  // namespace game
