/*
 * Registers the empty asset class with the engine.
 */
#include "core/MapDataRefefrence.h"

ENGINE_ASSET(game::MapDataRefefrence)
