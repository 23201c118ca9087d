#pragma once
// The menu's settings popup: switches for music, sound effects and vibration (each button's picture
// shows whether it is muted), the language choice, and the feedback mail opened in the device's mail
// program. Its close asks for the bottom banner first. The level's settings (SettingGame) build on it.
#include <functional>
#include <string>
#include <vector>

#include "core/Popup.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class SettingMenu : public Popup {
public:
    // The settings (Settings/Endpoints.json, overridable from the data folder) with the mail's recipient.
    static constexpr const char* kFeedbackSetting = "feedbackMail";

    engine::Ref<engine::Button> exitBtn;
    engine::Ref<engine::Button> languageBtn;
    engine::Ref<engine::Button> feedBackBtn;
    // The switch pictures, each on its button.
    engine::Ref<engine::Image> musicBtn;
    engine::Ref<engine::Image> sfxBtn;
    engine::Ref<engine::Image> vibrateBtn;
    // Two each: 0 on, 1 muted.
    std::vector<engine::Ref<engine::Sprite>> musicImage;
    std::vector<engine::Ref<engine::Sprite>> sfxImage;
    std::vector<engine::Ref<engine::Sprite>> vibrateImage;
    // Named in the feedback mail.
    std::string packageName;
    std::string version;

    virtual void ToggleMusic();
    virtual void ToggleSound();
    virtual void ToggleVibrate();
    // Offline: the no-internet popup. Online: opens the feedback mail.
    void SupportButton();
    // The close: asks for the bottom banner, then hides.
    void HideNotShowBanner();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;
    void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action);
    // The switch pictures from the switches' state.
    void ShowSwitches();

private:
    std::vector<engine::Connection> clicks_;
};

}  // namespace game
