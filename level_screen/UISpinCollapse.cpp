/*
 * Slides the side panel between two anchored x positions and opens a popup from each of its other
 * two buttons. Start sets the collapsed state and connects the buttons. After that each press of
 * the collapse button flips the state, and the arrow, the panel's x and the wheel button follow
 * it.
 */
#include "level_screen/UISpinCollapse.h"

#include "core/AudioSystem.h"
#include "core/PopupController.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace game {

namespace {
void ButtonSound() {
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
}
void Open(PopupName name, bool rectangle) {
    ButtonSound();
    if (auto popups = PopupController::Instance()) popups->ShowPopup(name, rectangle, 0);
}
}  // namespace

void UISpinCollapse::Fields(engine::Fields& f) {
    f("collapseBtn", collapseBtn);
    f("spinBtn", spinBtn);
    f("btnShow15Ads", btnShow15Ads);
    f("arrowImage", arrowImage);
    f("normalPos", normalPos);
    f("collapsePos", collapsePos);
    f("tweenBarDura", tweenBarDura);
}

// Sets the flag and the wheel button but moves nothing, so the scene has to place the panel at
// collapsePos with a matching arrow.
void UISpinCollapse::Start() {
    isCollapsed = true;
    if (spinBtn) spinBtn->interactable = false;
    if (collapseBtn) buttons_.push_back(collapseBtn->onClick.Connect([this] { CollapseUISpin(); }));
    if (btnShow15Ads)
        buttons_.push_back(btnShow15Ads->onClick.Connect([] { Open(PopupName::PopupChest, false); }));
    if (spinBtn) buttons_.push_back(spinBtn->onClick.Connect([] { Open(PopupName::PopupSpin, true); }));
}

void UISpinCollapse::CollapseUISpin() {
    ButtonSound();
    isCollapsed = !isCollapsed;
    if (arrowImage) arrowImage->transform().SetLocalEulerAngles({0, isCollapsed ? 180.0f : 0.0f, 0});
    if (auto* rect = engine::RectTransform::Of(&transform())) {
        // Ends a slide still under way, so a quick second press starts from where the panel is now
        // and two tweens never pull it apart.
        engine::Tween::Kill(*rect);
        engine::UiTween::AnchoredPosition(
            *rect, {isCollapsed ? collapsePos : normalPos, rect->anchoredPosition().y}, tweenBarDura)
            .SetEase(isCollapsed ? engine::Ease::InQuad : engine::Ease::OutQuad);
    }
    if (spinBtn) spinBtn->interactable = !isCollapsed;
}

}  // namespace game

ENGINE_COMPONENT(game::UISpinCollapse)
ENGINE_METHOD(game::UISpinCollapse, CollapseUISpin)
