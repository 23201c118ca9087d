/*
 * Registers CutoutImage with the component registry; its drawing is inherited from Image.
 */
#include "engine/ui/CutoutImage.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(CutoutImage)

}  // namespace engine
