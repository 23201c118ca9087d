#pragma once
// The level end's paid rewards: the claim popup opens, and since the reward grant has no popup of its
// own yet, the reward goes into the record at once (one "not found" line) so the player loses nothing.
#include "core/TypesGit.h"

namespace game {

class LevelEndGrant {
public:
    LevelEndGrant() = delete;

    // The claim popup, the missing grant's line, then Add.
    static void Grant(TypesGit type, int amount);
    // Adds amount of type to the live record (keys through DataManager, so listeners hear of them);
    // false, with a warning, when no record is held. Kinds other than boosters, coins and keys add nothing.
    static bool Add(TypesGit type, int amount);
};

}  // namespace game
