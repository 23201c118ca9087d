/*
 * Registers the shop panel and its four button actions under their names.
 */
#include "rewards/Shop.h"

#include "engine/data/ComponentRegistry.h"

namespace game {

ENGINE_COMPONENT(Shop)
ENGINE_METHOD(Shop, GiveCoins)
ENGINE_METHOD(Shop, BuyMagnet)
ENGINE_METHOD(Shop, BuyHint)
ENGINE_METHOD(Shop, DailyGift)

}  // namespace game
