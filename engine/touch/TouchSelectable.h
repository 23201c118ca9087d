#pragma once
// Marks an object a finger can select: selected when a finger goes down on it, deselected when that
// finger lifts. The game can also select it itself (a simulated select sets the self-selected flag).
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

namespace engine {

class TouchSelectable : public Component {
public:
    bool isSelected() const { return selected_; }
    bool isSelfSelected() const { return selfSelected_; }
    int selectingFinger() const { return finger_; }  // -1 when self-selected or not selected

    // Raise the same signals as a finger, inside the call, without finger signals.
    void SelectSelf();
    void DeselectSelf();

    Signal<> onSelected;
    Signal<> onDeselected;

protected:
    void OnDisable() override;

private:
    friend class TouchSystem;
    void Select(int finger, bool self);
    void Deselect();
    bool selected_ = false;
    bool selfSelected_ = false;
    int finger_ = -1;
};

}  // namespace engine
