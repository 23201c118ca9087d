#pragma once
// A label that hides itself waitTime seconds after it is shown: an item-bar cell's name label (through
// its cell, so the row's flag follows) or a booster's "nothing to find" label. Hidden early, it stays
// hidden.
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace game {

class ItemCellView;

class FloatingTextUI : public engine::Component {
public:
    float waitTime = 2;                  // seconds of game time the label stays up
    engine::Ref<ItemCellView> cellView;  // none for a booster's label

    // Shows the label, restarting its wait when it is already shown.
    void Show();
    void Hide();

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;

private:
    engine::Routine PopupKill(float wait);
};

}  // namespace game
