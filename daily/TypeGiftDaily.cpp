/*
 * Registers the names by which data can give a cell's kind.
 */
#include "daily/TypeGiftDaily.h"

#include "engine/data/EnumNames.h"

ENGINE_ENUM(game::TypeGiftDaily, {"normal", game::TypeGiftDaily::normal}, {"vip", game::TypeGiftDaily::vip})
