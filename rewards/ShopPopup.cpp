/*
 * Puts the shop list back at its top on every enable and lets the close button hide the popup.
 */
#include "rewards/ShopPopup.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void ShopPopup::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("closeButton", closeButton);
    f("ShopContend", ShopContend);
}

void ShopPopup::OnEnable() {
    if (!ShopContend) return;
    // Only the height is reset; x stays as laid out.
    ShopContend->SetAnchoredPosition(engine::Vec2{ShopContend->anchoredPosition().x, kContentTopY});
}

void ShopPopup::Start() {
    if (closeButton) closeClick_ = closeButton->onClick.Connect([this] { Hide(); });
}

ENGINE_COMPONENT(ShopPopup)

}  // namespace game
