#pragma once
// The game's static content by path: find lists, map and event cards, object pictures; and the content
// its scene hands it (object templates, event-map references). Kept across scene loads; a second copy
// destroys its own object. Get() gives the registered copy, else the first active one in the loaded
// scenes (then registered), or none. The lookups need no instance and never fail loudly: a missing
// asset is none.
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/LevelDatabase.h"
#include "core/MapCellDataSO.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/ResItem.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"
#include "rewards/RedGift.h"

namespace game {

class ResManager
    : public engine::SingletonComponent<ResManager, engine::SingletonPolicy{
                                                        .secondCopy = engine::SecondCopy::DestroysItself,
                                                        .keptAcrossLoads = true,
                                                        .firstUse = engine::FirstUse::FindActive}> {
public:
    engine::Ref<GameEvent> onDownloadMapFinished;  // never raised
    engine::Ref<GameEvent> onCheckMapDownloaded;   // never raised
    engine::Ref<MapCellEventTimeLimitDataSO> currentMapCellEvent;
    engine::Ref<ResItem> resItem;
    engine::Ref<RedGift> resources;  // reward pictures and particles
    // Addresses of the event maps' downloadable pictures; entry n - 1 is event map n.
    std::vector<std::string> mapEvents;

    // "Database/LevelDataBase/Map<map>"
    static engine::Ref<LevelDatabase> GetLevelDatabaseByIndex(int mapIndex);
    // "Database/EventLevelDatabase/Event<event>"
    static engine::Ref<LevelDatabase> GetLevelDatabaseEventByIndex(int mapIndex);
    // "Database/MapCellData/Map <map>" (with the blank); a card file that fails to load is an error line.
    static engine::Ref<MapCellDataSO> GetMapCellDataByIndex(int mapId);
    // The card files Map 1, Map 2, ... up to the first number without one; a card that fails to load
    // still counts, so the maps after it keep their place.
    static int CountMapCards();
    static engine::Ref<MapCellDataSO> GetMapCellData(int mapIndex);
    // None below 0; the black-and-white folder above 7.
    static engine::Ref<MapCellEventTimeLimitDataSO> GetMapCellEventTimeLimitDataSOByIndex(int index);
    // "ImgItem/ImgItemMap/<name>"; a name that is not one plain path part is refused with an error line.
    static engine::Ref<engine::Sprite> GetSpriteByName(std::string_view name);
    // "ImgItem/Event<event>/<name>"
    static engine::Ref<engine::Sprite> GetSpriteEvent(std::string_view name, int eventIndex);

    void Fields(engine::Fields& f) override;
};

}  // namespace game
