#pragma once
// What one album cell shows: a found object's picture and name, or an empty closed placeholder.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Object.h"

namespace game {

struct ItemCollectionCellInfo {
    engine::Ref<engine::Sprite> ItemImage;  // none for a placeholder or a name without a picture
    std::string ItemName;
    bool isOpen = false;  // a picture exists: the cell takes taps
};

}  // namespace game
