/*
 * Answers questions about an episode's find list. The lookups share Episode, which checks the
 * range, logs a miss under the caller's name and returns null, which they turn into 0 or an empty
 * list.
 */
#include "core/LevelDatabase.h"

#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"

namespace game {

void LevelDatabase::Fields(engine::Fields& f) {
    f("thingToFind", thingToFind);
    f("mapData", mapData);
    f("CurrentMap", CurrentMap);
    f("key", key);
}

const MapUIScrollerData* LevelDatabase::Episode(int levelIndex, const char* lookup) const {
    // The lower bound is tested first, so a negative number never reaches the unsigned cast.
    // Episode 1 reads mapData[0].
    if (levelIndex >= 1 && size_t(levelIndex) <= mapData.size()) return &mapData[size_t(levelIndex) - 1];
    engine::Log::Error("LevelDatabase '", path(), "': ", lookup, " of episode ", levelIndex,
                       ", the list has ", mapData.size());
    return nullptr;
}

int LevelDatabase::GetAllItemCount(int levelIndex) const {
    // Returns before Episode can log, so numbers below 1 give a quiet 0.
    if (levelIndex < 1) return 0;
    const MapUIScrollerData* entry = Episode(levelIndex, "GetAllItemCount");
    return entry ? entry->allItemCount : 0;
}

std::vector<ItemUIScrollerData> LevelDatabase::GetItemData(int levelIndex) const {
    const MapUIScrollerData* entry = Episode(levelIndex, "GetItemData");
    return entry ? entry->listItem : std::vector<ItemUIScrollerData>();
}

int LevelDatabase::GetListItemCount(int levelIndex) const {
    engine::Log::Error(levelIndex);
    // Adding 1 turns the index from 0 into an episode from 1: index 0 asks for episode 1.
    const MapUIScrollerData* entry = Episode(levelIndex + 1, "GetListItemCount");
    return entry ? int(entry->listItem.size()) : 0;
}

}  // namespace game

ENGINE_ASSET(game::LevelDatabase)
