#pragma once
// A placeholder on toggle buttons of the scenes; it does nothing.
#include "engine/runtime/Component.h"

namespace game {

class ToggleButton : public engine::Component {};

}  // namespace game
