#pragma once
// The kinds of level object as the level file numbers them. Written as numbers, so the values never change.
namespace game {

enum class TypeItem {
    ItemInteractable = 0,  // a container
    ItemWithinItem = 1,    // never written
    Item = 2,              // a hidden object
    Coin = 3,
    CoinStack = 4,
    key = 5,
};

}  // namespace game
