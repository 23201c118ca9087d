#pragma once
// Sorts its object's subtree as one unit among the other drawables, by its own layer and order; the
// drawables inside sort among themselves by the usual rule.
#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Component.h"

namespace engine {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = SortingLayers::kDefault;
    int sortingOrder = 0;

    SortingKey sortingKey() const;

private:
    mutable SortingLayers::Lookup lookup_;
};

}  // namespace engine
