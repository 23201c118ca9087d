/*
 * Registers the cell component; its accessors are inline in the header.
 */
#include "engine/ui/RecyclingCell.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(RecyclingCell)

}  // namespace engine
