/*
 * Plays the game's sound through two shared sources, one looping for music and one for effects.
 * Effect calls end in PlayOneShot on the effect source, so each positioned call leaves its place
 * and pitch behind for the next. The mute switches live in the save record, fetched anew at each
 * use, and count as off while there is no record. Awake has to supply the sources first; until
 * then the playing methods do nothing. Update adds the tap sound of the menu scene.
 */
#include "core/AudioSystem.h"

#include "core/DataManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace game {

namespace {
constexpr float kMinPitch = 0.95f, kMaxPitch = 1.05f;  // drawn anew for every button-like sound
constexpr int kMouse = 0;                              // pointer id of the mouse; touches count from 1
}  // namespace

// Either source may be left unset in the data, since Awake then makes it.
void AudioSystem::Fields(engine::Fields& f) {
    f("_musicSource", _musicSource);
    f("_soundsSource", _soundsSource);
    f("sfx", sfx);
    f("mapMusic", mapMusic);
    f("menuMusic", menuMusic);
    f("eventMusic", eventMusic);
}

// The base call comes first because IsDuplicate depends on the registration. A duplicate leaves
// without making child sources; the null checks in the other methods cover that.
void AudioSystem::Awake() {
    Singleton<AudioSystem>::Awake();
    if (IsDuplicate()) return;  // on its way out
    if (!_musicSource) _musicSource = engine::Ref<engine::AudioSource>(MakeSource("MusicSource", true));
    if (!_soundsSource) _soundsSource = engine::Ref<engine::AudioSource>(MakeSource("SoundsSource", false));
}

// Only the music source loops. The new object is a child of this one, so it moves and goes with
// it.
engine::AudioSource* AudioSystem::MakeSource(const char* name, bool music) {
    auto* source = engine::GameObject::Create(name, &transform())->AddComponent<engine::AudioSource>();
    source->music = music;
    source->loop = music;
    return source;
}

// Applies the saved sound switch to the effect source. The music switch is not applied here; that
// takes a call to CheckMusic.
void AudioSystem::Start() {
    if (_soundsSource) _soundsSource->SetMute(IsMuteSound());
}

// Looked up on each call and not kept, because every LoadGame replaces the record object.
GameData* AudioSystem::Record() {
    return DataManager::instance ? DataManager::instance->gameData.get() : nullptr;
}

engine::Ref<engine::AudioClip> AudioSystem::Sfx(int index) const {
    // The range is tested before the cast to size_t, so a negative index never reaches the list.
    // An empty slot inside the range is reported the same way.
    if (index < 0 || index >= int(sfx.size()) || !sfx[size_t(index)]) {
        engine::Log::Warning("AudioSystem '", name(), "': no effect at index ", index, " (", sfx.size(),
                             " in sfx)");
        return {};
    }
    return sfx[size_t(index)];
}

// Position and pitch stay on the source afterwards. If PlayButton drew 1.03, a following
// PlaySound(clip, vol) also plays at 1.03.
void AudioSystem::PlaySound(const engine::Ref<engine::AudioClip>& clip, engine::Vec3 pos, float vol,
                            float pitch) {
    if (!_soundsSource || !clip) return;
    _soundsSource->transform().SetPosition(pos);
    _soundsSource->SetPitch(pitch);
    _soundsSource->PlayOneShot(clip, vol);
}

void AudioSystem::PlaySound(const engine::Ref<engine::AudioClip>& clip, float vol) {
    if (!_soundsSource || !clip) return;
    _soundsSource->PlayOneShot(clip, vol);
}

void AudioSystem::Play(const engine::Ref<engine::AudioClip>& clip, int vol) {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    // Without a main camera the sound comes from this object's own position.
    engine::Vec3 at = cam ? cam->transform().position() : transform().position();
    PlaySound(clip, at, float(vol), 1);
}

// The clip is looked up first, so a missing one costs a warning and leaves the source's position
// and pitch as they were.
void AudioSystem::PlayHere(int index) {
    engine::Ref<engine::AudioClip> clip = Sfx(index);
    if (clip) PlaySound(clip, transform().position(), 1, engine::Random::Range(kMinPitch, kMaxPitch));
}

void AudioSystem::PlayButton() {
    PlayHere(kSfxButton);
}
void AudioSystem::PlayMew() {
    PlayHere(kSfxMew);
}
void AudioSystem::PlayDuck() {
    PlayHere(kSfxDuck);
}
void AudioSystem::PlayDe() {
    PlayHere(kSfxDe);
}

// Starts the clip whatever the music switch says; CheckMusic is what brings playback in line with
// the switch.
void AudioSystem::PlayMusic(const engine::Ref<engine::AudioClip>& clip) {
    if (!_musicSource) return;
    _musicSource->clip = clip;
    _musicSource->Play();
}

void AudioSystem::StopMusic() {
    if (_musicSource) _musicSource->Stop();
}

void AudioSystem::StopFx() {
    if (_soundsSource) _soundsSource->Stop();
}

void AudioSystem::CheckMusic() {
    if (!_musicSource) return;
    if (IsMuteMusic())
        _musicSource->Pause();
    else
        _musicSource->UnPause();
}

// Flips the switch in the live record only; it reaches the file with the next save. CheckMusic
// then reads the new value back. Without a record nothing flips and the music counts as unmuted.
void AudioSystem::ToggleMusic() {
    if (GameData* data = Record()) data->isMuteMusic = !data->isMuteMusic;
    CheckMusic();
}

void AudioSystem::ToggleSound() {
    if (GameData* data = Record()) data->isMuteSound = !data->isMuteSound;
    if (_soundsSource) _soundsSource->SetMute(IsMuteSound());
}

// No source to update here: PlayVibrate reads the switch at each pulse.
void AudioSystem::ToggleVibrate() {
    if (GameData* data = Record()) data->isMuteVibrate = !data->isMuteVibrate;
}

bool AudioSystem::IsMuteMusic() const {
    GameData* data = Record();
    return data && data->isMuteMusic;
}

bool AudioSystem::IsMuteSound() const {
    GameData* data = Record();
    return data && data->isMuteSound;
}

bool AudioSystem::IsMuteVibrate() const {
    GameData* data = Record();
    return data && data->isMuteVibrate;
}

void AudioSystem::PlayVibrate() {
    if (!IsMuteVibrate()) engine::Device::Get().Vibrate();
}

void AudioSystem::MusicVolume(float volume) {
    if (_musicSource) _musicSource->SetVolume(volume);
}

void AudioSystem::SoundVolume(float volume) {
    if (_soundsSource) _soundsSource->SetVolume(volume);
}

bool AudioSystem::IsOverButton(engine::Vec2 screen) {
    auto* ui = engine::Runtime::Current().FindService<engine::UiSystem>();
    if (!ui) return false;  // no interface at all
    // Goes through everything under the point, not just the topmost graphic, so a button covered
    // by a picture is still found.
    for (engine::Graphic* g : ui->RaycastAll(screen))
        if (g->gameObject().GetComponent<engine::Button>()) return true;
    return false;
}

// The background tap of the menu. The mouse (pointer 0) and touches are separate pointers here, so a
// press plays once: the mouse when its button goes down, a touch when the first finger goes down.
void AudioSystem::Update() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (!scene || scene->buildIndex() != kMenuScene) return;
    auto* input = engine::Runtime::Current().FindService<engine::InputSystem>();
    if (!input) return;
    // Finds the lowest touch id now down, with 0 meaning none. With pointers 0, 3 and 2 it ends at
    // 2, so a press by 3 is silent while one by 2 or the mouse can sound.
    int firstTouch = 0;
    for (const engine::Pointer& p : input->pointers())
        if (p.id != kMouse && (firstTouch == 0 || p.id < firstTouch)) firstTouch = p.id;
    for (const engine::PointerEvent& e : input->events()) {
        if (e.phase != engine::PointerPhase::Down) continue;
        bool counts = e.id == kMouse || (firstTouch != 0 && e.id == firstTouch);
        // A press over a button is left out, so the background tap does not sound on top of the
        // button's own response.
        if (counts && !IsOverButton(e.position)) PlayHere(kSfxTapMenu);
    }
}

ENGINE_COMPONENT(AudioSystem)

}  // namespace game
