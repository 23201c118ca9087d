#pragma once
// Base of every popup: the component on the root of a "PopupUi/" template. PopupController makes it,
// Show scales it in over a dimmer of its own, and Hide scales it out and destroys it.
//
// Hide runs once: a second call while the popup hides does nothing, and a hiding popup's buttons take
// no touches. An override that adds to Hide starts with `if (!BeginHide()) return;` and ends its own
// work with RunHide().
#include "core/PopupName.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/FadingGroup.h"

namespace game {

class PopupController;

class Popup : public engine::Component {
public:
    static constexpr float kShowSeconds = 0.5f;       // scale in, and the dimmer's fade in and out
    static constexpr float kFadeDelaySeconds = 0.3f;  // before the popup fades out
    static constexpr float kFadeSeconds = 0.25f;      // the popup's fade out
    static constexpr float kHideScaleSeconds = 0.6f;  // scale out, then the popup goes

    game::PopupName PopupName = game::PopupName::PopupNotification;  // set on the template; read by nothing
    engine::Ref<PopupController> popupController;                    // the controller that showed it
    engine::Ref<engine::FadingGroup> _blackCanvasGroup;              // its dimmer while that exists

    // A value for the popup, before Show; nothing in the base.
    virtual void Init(int i);
    virtual void Show(PopupController& controller);
    virtual void Hide();
    // true: a dimmer directly behind the popup fades in and blocks touches. false: it stops blocking,
    // fades out and goes, whether or not the popup is still there.
    void ShowBackScreen(bool isActive);

    bool hiding() const { return hiding_; }

    void Fields(engine::Fields& f) override;

protected:
    // Marks the popup hiding and stops its buttons; false when it already was.
    bool BeginHide();
    // The shared hide: button sound, fade and scale out; the count drops at 0.55 s, the popup goes at 0.6 s.
    void RunHide();
    // For a popup whose scene goes away next: its dimmer and count go at once and the popup with them.
    void RemoveNow();

private:
    void Faded();

    engine::TweenHandle scaleTween_;
    bool hiding_ = false;
};

}  // namespace game
