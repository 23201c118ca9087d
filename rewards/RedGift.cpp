/*
 * Gives the asset's five sprites and nine templates to the field visitor, each under its member's
 * exact name, capital in KeyPop included.
 */
#include "rewards/RedGift.h"

#include "engine/data/Fields.h"

namespace game {

void RedGift::Fields(engine::Fields& f) {
    f("sprite_Hint", sprite_Hint);
    f("sprite_Magnet", sprite_Magnet);
    f("sprite_Compass", sprite_Compass);
    f("sprite_Key", sprite_Key);
    f("sprite_Coin", sprite_Coin);
    f("winConfetti", winConfetti);
    f("magnetParticle", magnetParticle);
    f("coinPop", coinPop);
    f("KeyPop", KeyPop);
    f("coinUIPop", coinUIPop);
    f("lightBulbUIPop", lightBulbUIPop);
    f("magnifyingGlassUIPop", magnifyingGlassUIPop);
    f("magnetUIPop", magnetUIPop);
    f("keyUIPop", keyUIPop);
}

}  // namespace game

// Placed outside the namespace, hence the qualified class name.
ENGINE_ASSET(game::RedGift)
