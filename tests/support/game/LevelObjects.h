#pragma once
// Level objects built by hand, as the level file's loader would leave them, for tests and benchmarks.
#include <string>

#include "engine/render/Camera.h"
#include "engine/runtime/Math.h"
#include "level/Item.h"

namespace game_tests {

// The sorting and hit layers the level's objects use.
void RegisterLevelLayers();

// The level camera: 10.8 x 19.2 world units in view on a 540 x 960 display, at z -10.
engine::Camera* MakeCamera();

// A hidden object of 1 x 1 world unit (sprite, box collider, touch selectable), inactive as the loader
// leaves it. Its layer is "Item" once RegisterLevelLayers has run.
game::Item* MakeItem(const std::string& name, engine::Vec3 at, int id, bool active = false);

}  // namespace game_tests
