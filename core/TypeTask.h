#pragma once
// Kinds of daily task. Saved as their numbers.
namespace game {

enum class TypeTask {
    UerSpin3Time = 0,
    ClaimDailyReward = 1,
    Finish1Episode = 2,
    Finish1Map = 3,
    User5Booster = 4,
    Collect20MiniCoins = 5,
    Collect10StaskCoins = 6,
    Complete1Event = 7,
    User2BoosterInEvent = 8,
    Finish2Map = 9,
    PlayGame10Minute = 10,
    PlayGame20Minute = 11,
    Found300Items = 12,
};

}  // namespace game
