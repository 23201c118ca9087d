/*
 * Builds an episode's record of finds and names its fields for the save data.
 */
#include "core/ItemFoundList.h"

#include <utility>

namespace game {

ItemFoundList::ItemFoundList(int mapIndex, int levelIndex) : mapIndex(mapIndex), levelIndex(levelIndex) {}

// The counts are taken by value and moved in, so the caller's list stays its own; the other fields
// keep their defaults, with firstSpawn true.
ItemFoundList::ItemFoundList(int mapIndex, int levelIndex, std::vector<int> itemCountList)
    : mapIndex(mapIndex), levelIndex(levelIndex), itemCountList(std::move(itemCountList)) {}

void ItemFoundList::Fields(engine::Fields& f) {
    f("firstSpawn", firstSpawn);
    f("mapIndex", mapIndex);
    f("levelIndex", levelIndex);
    f("curLvIndex", curLvIndex);
    f("itemFoundIdList", itemFoundIdList);
    f("itemCountList", itemCountList);
    f("keyId", keyId);
    f("coinFoundIdList", coinFoundIdList);
    f("totalItemFound", totalItemFound);
}

}  // namespace game
