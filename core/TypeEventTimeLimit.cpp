/*
 * Ties each kind's name in content to its enum value.
 */
#include "core/TypeEventTimeLimit.h"

#include "engine/data/EnumNames.h"

ENGINE_ENUM(game::TypeEventTimeLimit, {"Normal", game::TypeEventTimeLimit::Normal},
            {"BlackAndWhite", game::TypeEventTimeLimit::BlackAndWhite})
