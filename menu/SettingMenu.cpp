/*
 * Runs the settings popup's switches and buttons on top of the audio service. Start draws the
 * switches and connects the buttons through OnClick, which derived popups can use as well. A
 * toggle changes the audio service, then redraws the three switches from its mute flags, so the
 * popup keeps no copy of that state. Closing goes through HideNotShowBanner to the virtual Hide,
 * which lets a derived popup add its own steps.
 */
#include "menu/SettingMenu.h"

#include "core/AudioSystem.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/net/Endpoints.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "menu/FeedbackMail.h"
#include "services/AdvertisementManager.h"

namespace game {

namespace {
constexpr size_t kOn = 0, kMuted = 1;  // sprite indices of a switch's pair

void ButtonSound() {
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) audio->PlayButton();
}

// A list too short for the state leaves the picture as it is: with one sprite, muting changes
// nothing on the button.
void ShowSwitch(const engine::Ref<engine::Image>& button,
                const std::vector<engine::Ref<engine::Sprite>>& pair, bool muted) {
    size_t index = muted ? kMuted : kOn;
    if (button && index < pair.size()) button->sprite = pair[index];
}

// Runs fn on the scene's audio service; a popup without one changes nothing.
template <class Fn>
void WithAudio(Fn fn) {
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance())
        fn(*audio);
    else
        engine::Log::Warning("settings: no AudioSystem, so the switch does nothing");
}
}  // namespace

void SettingMenu::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("exitBtn", exitBtn);
    f("languageBtn", languageBtn);
    f("feedBackBtn", feedBackBtn);
    f("musicBtn", musicBtn);
    f("sfxBtn", sfxBtn);
    f("vibrateBtn", vibrateBtn);
    f("musicImage", musicImage);
    f("sfxImage", sfxImage);
    f("vibrateImage", vibrateImage);
    f("packageName", packageName);
    f("version", version);
}

// An unset button is skipped, so a scene may leave one out. The connection is kept in clicks_
// because the handler depends on it staying alive.
void SettingMenu::OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) clicks_.push_back(button->onClick.Connect(std::move(action)));
}

void SettingMenu::Start() {
    ShowSwitches();
    // musicBtn and its two neighbours are images; the Button to connect is the component on the
    // same object, and a missing one gives a null reference that OnClick skips.
    auto switchButton = [](const engine::Ref<engine::Image>& image) {
        return image ? engine::Ref<engine::Button>(image->GetComponent<engine::Button>())
                     : engine::Ref<engine::Button>();
    };
    OnClick(switchButton(musicBtn), [this] { ToggleMusic(); });
    OnClick(switchButton(sfxBtn), [this] { ToggleSound(); });
    OnClick(switchButton(vibrateBtn), [this] { ToggleVibrate(); });
    // The shared hide plays the button sound of the close.
    OnClick(exitBtn, [this] { HideNotShowBanner(); });
    OnClick(feedBackBtn, [this] {
        ButtonSound();
        SupportButton();
    });
    OnClick(languageBtn, [] {
        ButtonSound();
        if (engine::Ref<PopupController> popups = PopupController::Instance())
            popups->ShowPopup(PopupName::PopupLanguage, false, 0);
    });
}

// Without an audio service the mute tests give false and the three switches show as on.
void SettingMenu::ShowSwitches() {
    engine::Ref<AudioSystem> audio = AudioSystem::Instance();
    ShowSwitch(musicBtn, musicImage, audio && audio->IsMuteMusic());
    ShowSwitch(sfxBtn, sfxImage, audio && audio->IsMuteSound());
    ShowSwitch(vibrateBtn, vibrateImage, audio && audio->IsMuteVibrate());
}

void SettingMenu::ToggleMusic() {
    WithAudio([](AudioSystem& a) { a.ToggleMusic(); });
    ShowSwitches();
    ButtonSound();
}

// The button sound is requested after the switch, so it meets the new sound setting.
void SettingMenu::ToggleSound() {
    WithAudio([](AudioSystem& a) { a.ToggleSound(); });
    ShowSwitches();
    ButtonSound();
}

void SettingMenu::ToggleVibrate() {
    WithAudio([](AudioSystem& a) { a.ToggleVibrate(); });
    ShowSwitches();
    ButtonSound();
}

void SettingMenu::SupportButton() {
    engine::Ref<PopupController> popups = PopupController::Instance();
    if (!popups || !popups->IsInternetAvailable()) return;
    std::string recipient = engine::Endpoints::Load().Get(kFeedbackSetting);
    if (recipient.empty()) {
        engine::Log::Error("settings: no '", kFeedbackSetting, "' address is set, so no feedback mail");
        return;
    }
    engine::Device::Get().OpenURL(
        FeedbackMail::Address(recipient, FeedbackMail::ThisDevice(packageName, version)));
}

// A press while the popup is already hiding stops here, so the banner is not requested a second
// time.
void SettingMenu::HideNotShowBanner() {
    if (hiding()) return;
    AdvertisementManager::Instance()->ShowBanner();
    Hide();
}

ENGINE_COMPONENT(SettingMenu)

}  // namespace game
