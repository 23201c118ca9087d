#pragma once
// A debug panel whose buttons drive the notification plugin directly; it does nothing at start.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/ui/Text.h"

namespace game {

class TestPush : public engine::Component {
public:
    engine::Ref<engine::Text> textCallBack;  // shows the launch callback

    void Fields(engine::Fields& f) override;

    void OnPushClick();
    void OnPushSpecialClick();
    void OnCalcelDisplay();
    void OnCancelPlanNoti();
    void OnGetCallBack();
};

}  // namespace game
