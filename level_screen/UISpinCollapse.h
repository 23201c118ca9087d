#pragma once
// The level screen's side panel with the wheel and chest buttons; it starts collapsed.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class UISpinCollapse : public engine::Component {
public:
    engine::Ref<engine::Button> collapseBtn;
    engine::Ref<engine::Button> spinBtn;       // opens the wheel
    engine::Ref<engine::Button> btnShow15Ads;  // opens the chest ladder
    engine::Ref<engine::Image> arrowImage;
    float normalPos = 0, collapsePos = 0;  // the panel's anchored x when open and collapsed
    float tweenBarDura = 0.3f;             // seconds
    bool isCollapsed = true;

    void CollapseUISpin();

    void Fields(engine::Fields& f) override;

protected:
    void Start() override;

private:
    std::vector<engine::Connection> buttons_;
};

}  // namespace game
