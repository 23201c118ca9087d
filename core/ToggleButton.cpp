/*
 * Registers the empty component under its type, so the engine knows it.
 */
#include "core/ToggleButton.h"

#include "engine/data/ComponentRegistry.h"

ENGINE_COMPONENT(game::ToggleButton)
