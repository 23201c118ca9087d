/*
 * Registers the text names of both reward sets.
 */
#include "core/StateSpin.h"

#include "engine/data/EnumNames.h"

ENGINE_ENUM(game::StateSpin, {"SpinNormal", game::StateSpin::SpinNormal},
            {"SpinVip", game::StateSpin::SpinVip})
