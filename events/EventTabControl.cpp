/*
 * Switches between two pages under a pair of tab buttons. The button clicks connected in Start and
 * the reset in OnEnable meet in SwitchTab, which recolours and resizes the buttons, brings the
 * chosen page in and shrinks the other until it is switched off. OnEnable calls InitTab first, as
 * it clears tweens and scales left from an earlier showing.
 */
#include "events/EventTabControl.h"

#include "core/AudioSystem.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {
void Paint(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& label,
           engine::Color back, engine::Color text) {
    if (image) image->color = back;
    if (label) label->color = text;
}
void SetScale(const engine::Ref<engine::Button>& button, float scale) {
    if (!button) return;
    // A tween still running would overwrite the scale set next.
    engine::Tween::Kill(button->transform());
    button->transform().SetLocalScale(engine::Vec3{scale, scale, 1});
}
}  // namespace

void EventTabControl::Fields(engine::Fields& f) {
    f("screent1", screent1);
    f("screent2", screent2);
    f("btnScreent1", btnScreent1);
    f("btnScreent2", btnScreent2);
    f("timeMove", timeMove);
    f("color", color);
    f("color2", color2);
    f("imgBtn1", imgBtn1);
    f("imgBtn2", imgBtn2);
    f("txt1", txt1);
    f("txt2", txt2);
}

void EventTabControl::OnEnable() {
    InitTab();
    SwitchTab(true, true);
}

void EventTabControl::Start() {
    engine::Ref<EventTabControl> self(this);
    if (btnScreent1)
        click1_ = btnScreent1->onClick.Connect([self] {
            if (self) self->SwitchTab(true, false);
        });
    if (btnScreent2)
        click2_ = btnScreent2->onClick.Connect([self] {
            if (self) self->SwitchTab(false, false);
        });
}

void EventTabControl::InitTab() {
    SetScale(btnScreent1, 1);
    SetScale(btnScreent2, kSmallTab);
    if (screent1) {
        engine::Tween::Kill(*screent1);
        screent1->SetLocalScale(engine::Vec3{1, 1, 1});
        screent1->gameObject().SetActive(true);
    }
    // With page 2 inactive, the SwitchTab call in OnEnable skips the shrink of the other page.
    if (screent2) {
        engine::Tween::Kill(*screent2);
        screent2->gameObject().SetActive(false);
    }
}

float EventTabControl::SlideDistance() const {
    engine::Transform* parent = screent1 ? screent1->parent() : nullptr;
    if (engine::RectTransform* rect = parent ? engine::RectTransform::Of(parent) : nullptr)
        return rect->size().x;
    return 1080;  // the canvas's reference width
}

void EventTabControl::SwitchTab(bool toScreen1, bool instant) {
    onScreen1_ = toScreen1;
    if (engine::Ref<AudioSystem> audio = AudioSystem::Instance()) audio->PlayButton();
    const auto& chosenButton = toScreen1 ? btnScreent1 : btnScreent2;
    const auto& otherButton = toScreen1 ? btnScreent2 : btnScreent1;
    // The two colours swap roles between the tabs: with the defaults the chosen one has black text
    // on white, the other white text on black.
    Paint(toScreen1 ? imgBtn1 : imgBtn2, toScreen1 ? txt1 : txt2, color, color2);
    Paint(toScreen1 ? imgBtn2 : imgBtn1, toScreen1 ? txt2 : txt1, color2, color);
    if (chosenButton) {
        engine::Tween::Scale(chosenButton->transform(), 1.0f, kButtonSeconds);
        // The current tab can't be tapped again, which would replay its slide.
        chosenButton->interactable = false;
    }
    if (otherButton) {
        engine::Tween::Scale(otherButton->transform(), kSmallTab, kButtonSeconds);
        otherButton->interactable = true;
    }
    const auto& chosen = toScreen1 ? screent1 : screent2;
    const auto& other = toScreen1 ? screent2 : screent1;
    if (chosen) {
        // Stops a shrink still under way, whose end would switch off the page just chosen; the
        // scale it left is then put back to 1.
        engine::Tween::Kill(*chosen);
        chosen->SetLocalScale(engine::Vec3{1, 1, 1});
        chosen->gameObject().SetActive(true);
        // Page 1 enters from the left and page 2 from the right: in a parent 1080 wide they start
        // at x = -1080 and x = 1080 and end at 0.
        const float from = toScreen1 ? -SlideDistance() : SlideDistance();
        if (instant) {
            chosen->SetAnchoredPosition({0, 0});
        } else {
            chosen->SetAnchoredPosition({from, chosen->anchoredPosition().y});
            engine::UiTween::AnchoredPosition(*chosen, {0, chosen->anchoredPosition().y}, timeMove)
                .SetEase(engine::Ease::InOutCubic);
        }
    }
    if (other && other->gameObject().activeSelf()) {
        engine::Tween::Kill(*other);
        // The completion callback runs timeMove seconds later, so it holds a Ref to the page and
        // tests it.
        engine::Ref<engine::GameObject> page(&other->gameObject());
        engine::Tween::Scale(*other, 0.0f, timeMove).SetEase(engine::Ease::OutCirc).OnComplete([page] {
            if (page) page->SetActive(false);
        });
    }
}

ENGINE_COMPONENT(EventTabControl)

}  // namespace game
