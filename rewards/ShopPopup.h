#pragma once
// The level's shop: the shop panel in a scrolling list, and a close button.
#include "core/Popup.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class ShopPopup : public Popup {
public:
    static constexpr float kContentTopY = -0.001085019f;  // canvas units: the list at its top

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::RectTransform> ShopContend;  // the scrolling content holding the panel

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Connection closeClick_;
};

}  // namespace game
