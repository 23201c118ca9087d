#pragma once
// An image that draws only outside the rect of the nearest RectMask above it (a dimmed screen with a
// hole over what the player should touch). Touches pass through the hole.
#include "engine/ui/Image.h"

namespace engine {

class CutoutImage : public Image {};

}  // namespace engine
