#pragma once
// The find lists of one map's episodes, or of one event map: one entry per episode, in episode order.
// Lookups take the episode counted from 1 (what DataManager::Level gives, or 1 on an event map).
#include <string>
#include <vector>

#include "core/EMap.h"
#include "core/ItemUIScrollerData.h"
#include "core/MapUIScrollerData.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Template.h"

namespace game {

class LevelDatabase : public engine::DataAsset {
public:
    engine::Ref<engine::Template> thingToFind;
    std::vector<MapUIScrollerData> mapData;
    EMap CurrentMap = EMap::Map1;
    std::string key = "4817203956";

    // Objects to find in the episode; 0 below episode 1, and 0 with an error line past the list.
    int GetAllItemCount(int levelIndex) const;
    // A copy of the episode's rows; empty, with an error line, for an episode the list lacks.
    std::vector<ItemUIScrollerData> GetItemData(int levelIndex) const;
    // Rows of entry levelIndex counted from 0 (unlike the two above), after an error line with the
    // index; 0, with an error line, for an entry the list lacks.
    int GetListItemCount(int levelIndex) const;

    void Fields(engine::Fields& f) override;

private:
    // The entry of episode levelIndex (from 1); null, with an error line, when there is none.
    const MapUIScrollerData* Episode(int levelIndex, const char* lookup) const;
};

}  // namespace game
