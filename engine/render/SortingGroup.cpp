#include "engine/render/SortingGroup.h"

namespace engine {

SortingKey SortingGroup::sortingKey() const { return {lookup_.Get(sortingLayerName), sortingOrder}; }

}  // namespace engine
