#pragma once
// An interface image that draws only outside the shape of the mask above it: a hole cut into it.
#include "engine/ui/CutoutImage.h"

namespace game {

class CutoutMashUi : public engine::CutoutImage {};

}  // namespace game
