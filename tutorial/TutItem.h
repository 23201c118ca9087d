#pragma once
// The finding tutorial. For now only its signal: raised once per find, heard by the tutorial's steps.
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

namespace game {

class TutItem : public engine::Component {
public:
    static engine::Signal<> onItemPicked;
};

}  // namespace game
