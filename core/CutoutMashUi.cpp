/*
 * Registers the component; its drawing is inherited from the engine's CutoutImage.
 */
#include "core/CutoutMashUi.h"

#include "engine/data/ComponentRegistry.h"

ENGINE_COMPONENT(game::CutoutMashUi)
