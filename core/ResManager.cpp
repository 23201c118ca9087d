/*
 * Turns a number or a name into a content path and loads what is there. The numbered lookups share
 * LoadNumbered and the picture lookups share LoadPicture; none of them reads instance state. Map
 * cards are also tested on disk, which tells a broken card from an absent one.
 */
#include "core/ResManager.h"

#include <filesystem>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
constexpr int kLastNormalEvent = 7;  // event maps above it are black and white
constexpr int kMaxMapCards = 200;
constexpr const char* kMapCardPrefix = "Database/MapCellData/Map ";

// The error code makes a failed file test count as no file instead of throwing. The ".json" path
// must stay in step with the one GetMapCellData loads.
bool MapCardFileExists(int mapIndex) {
    std::error_code ec;
    return std::filesystem::is_regular_file(
        engine::Resources::Root() + "/" + kMapCardPrefix + std::to_string(mapIndex) + ".json", ec);
}

template <class T>
engine::Ref<T> LoadNumbered(const std::string& prefix, int number) {
    return engine::Resources::Load<T>(prefix + std::to_string(number));
}

// An empty path means Join refused the name, so no load is tried.
engine::Ref<engine::Sprite> LoadPicture(std::string_view folder, std::string_view name) {
    auto path = engine::Resources::Join(folder, name);
    return path ? engine::Resources::Load<engine::Sprite>(*path) : engine::Ref<engine::Sprite>();
}
}  // namespace

void ResManager::Fields(engine::Fields& f) {
    f("onDownloadMapFinished", onDownloadMapFinished);
    f("onCheckMapDownloaded", onCheckMapDownloaded);
    f("currentMapCellEvent", currentMapCellEvent);
    f("resItem", resItem);
    f("resources", resources);
    f("mapEvents", mapEvents);
}

engine::Ref<LevelDatabase> ResManager::GetLevelDatabaseByIndex(int mapIndex) {
    return LoadNumbered<LevelDatabase>("Database/LevelDataBase/Map", mapIndex);
}

engine::Ref<LevelDatabase> ResManager::GetLevelDatabaseEventByIndex(int mapIndex) {
    return LoadNumbered<LevelDatabase>("Database/EventLevelDatabase/Event", mapIndex);
}

// An absent card stays silent, as a number past the last map is an ordinary miss; only a file that
// yields no card is logged.
engine::Ref<MapCellDataSO> ResManager::GetMapCellDataByIndex(int mapId) {
    engine::Ref<MapCellDataSO> card = GetMapCellData(mapId);
    if (!card && MapCardFileExists(mapId))
        engine::Log::Error("Failed to load MapCellData for mapId ", mapId, ": ", kMapCardPrefix, mapId,
                           " is not a readable map card");
    return card;
}

engine::Ref<MapCellDataSO> ResManager::GetMapCellData(int mapIndex) {
    return LoadNumbered<MapCellDataSO>(kMapCardPrefix, mapIndex);
}

// With Map 1, Map 2 and Map 4 on disk the count is 2, because the gap ends it. It stops at 200 at
// the latest.
int ResManager::CountMapCards() {
    int n = 0;
    while (n < kMaxMapCards && MapCardFileExists(n + 1)) ++n;
    return n;
}

engine::Ref<MapCellEventTimeLimitDataSO> ResManager::GetMapCellEventTimeLimitDataSOByIndex(int index) {
    if (index < 0) return {};
    // Numbering runs on across the folders: 7 gives Normal/TimeLimitEvent7, 8 gives
    // BlackAndWhile/TimeLimitEvent8. Number 0 passes the test above and looks in Normal.
    const char* folder = index > kLastNormalEvent ? "BlackAndWhile" : "Normal";
    return LoadNumbered<MapCellEventTimeLimitDataSO>(
        std::string("Database/EventCellData/") + folder + "/TimeLimitEvent", index);
}

engine::Ref<engine::Sprite> ResManager::GetSpriteByName(std::string_view name) {
    return LoadPicture("ImgItem/ImgItemMap", name);
}

// The event number is not range-checked; an unknown one ends as a plain miss.
engine::Ref<engine::Sprite> ResManager::GetSpriteEvent(std::string_view name, int eventIndex) {
    return LoadPicture("ImgItem/Event" + std::to_string(eventIndex), name);
}

}  // namespace game

ENGINE_COMPONENT(game::ResManager)
