#pragma once
// Reward kinds. Saved as their numbers, so the values never change.
namespace game {

enum class TypesGit {
    LightBulb = 0,
    Magnet = 1,
    MagnifyingGlass = 2,  // the compass booster
    Coin = 3,
    SpecialGift1 = 4,
    SpecialGift2 = 5,
    SpecialGift3 = 6,
    key = 7,
};

}  // namespace game
