#pragma once
// The reward pictures and particle templates, held by ResManager as `resources`.
#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"

namespace game {

class RedGift : public engine::DataAsset {
public:
    engine::Ref<engine::Sprite> sprite_Hint, sprite_Magnet, sprite_Compass, sprite_Key, sprite_Coin;
    // World particle systems.
    engine::Ref<engine::Template> winConfetti, magnetParticle;
    // Interface particle effects.
    engine::Ref<engine::Template> coinPop, KeyPop, coinUIPop, lightBulbUIPop, magnifyingGlassUIPop,
        magnetUIPop, keyUIPop;

    void Fields(engine::Fields& f) override;
};

}  // namespace game
