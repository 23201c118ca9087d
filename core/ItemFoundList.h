#pragma once
// What was found in one episode of a normal map, inside the save record. Matched to its episode by
// mapIndex and levelIndex.
#include <vector>

#include "engine/data/Fields.h"

namespace game {

class ItemFoundList {
public:
    bool firstSpawn = true;  // the spawner has not yet run its first pass for this episode
    int mapIndex = 0;
    int levelIndex = 0;  // the episode counter (currentLevel) when the record was made
    int curLvIndex = -1;
    std::vector<int> itemFoundIdList;  // level-file ids of the hidden objects found
    std::vector<int> itemCountList;    // per entry of the episode's find list, in its order: found so far
    std::vector<int> keyId;            // level-file ids of the keys collected
    std::vector<int> coinFoundIdList;  // level-file ids of the coins and coin stacks collected
    int totalItemFound = 0;

    // The save store reads into records made this way.
    ItemFoundList() = default;
    ItemFoundList(int mapIndex, int levelIndex);
    ItemFoundList(int mapIndex, int levelIndex, std::vector<int> itemCountList);

    void Fields(engine::Fields& f);
};

}  // namespace game
