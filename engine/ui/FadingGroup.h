#pragma once
// Fades and locks a whole subtree: its alpha multiplies every element below, and it can make them
// non-interactable or let touches through them.
#include "engine/runtime/Component.h"

namespace engine {

class FadingGroup : public Component {
public:
    float alpha = 1;            // 0..1, multiplied over the subtree
    bool interactable = true;   // false: buttons, toggles and sliders below do not react
    bool blocksTouches = true;  // false: touches pass through the subtree to what lies behind

    void Fields(engine::Fields& f) override;

    // Alpha and flags of every enabled group at and above an object, combined.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksTouches = true;
    };
    static State Above(const GameObject& go);
};

}  // namespace engine
