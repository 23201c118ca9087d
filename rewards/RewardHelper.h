#pragma once
// Static lookups of the reward kinds, and the one place a reward enters the live record.
#include "core/TypesGit.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"

namespace game {

class ResManager;

class RewardHelper {
public:
    RewardHelper() = delete;

    // The kind's picture of res.resources; coins for every kind without one of its own.
    static engine::Ref<engine::Sprite> ChangeTypeGiftToSprite(TypesGit type, const ResManager& res);
    // The kind's interface burst of res.resources; the coin burst for every kind without one.
    static engine::Ref<engine::Template> GetPaticleBoosterByTypeGift(TypesGit type, const ResManager& res);
    // Compass, light bulb, magnet or coins, one chance in four each.
    static TypesGit RandomType();

    // Adds amount of type to the live record (keys through DataManager, so listeners hear of them; a
    // compass grant refreshes the level's compass count). False, with a warning, when no record is held.
    // Kinds other than boosters, coins and keys add nothing.
    static bool AddToRecord(TypesGit type, int amount);
};

}  // namespace game
