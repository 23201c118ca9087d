#include "level_screen/ItemBarController.h"

#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "level/SpawnManager.h"

namespace game {

void ItemBarController::Start() {
    InsertScrollerItem();
}

void ItemBarController::InsertScrollerItem() {
    engine::Ref<SpawnManager> spawner = SpawnManager::instance;
    engine::Ref<DataManager> dm = DataManager::instance;
    if (!spawner || !dm || !dm->gameData) return;
    const GameData& data = *dm->gameData;
    ItemFoundList& record = spawner->currentLvItemFoundList;
    if (record.mapIndex == 0 || record.levelIndex == 0)
        record = ItemFoundList(data.currentMap, data.currentLevel);
    engine::Ref<LevelDatabase> lists = dm->isEventMap
                                           ? ResManager::GetLevelDatabaseEventByIndex(dm->eventMapIndex)
                                           : ResManager::GetLevelDatabaseByIndex(data.currentMap);
    if (!lists) return;
    size_t rows = lists->GetItemData(dm->Level(dm->isEventMap ? 1 : data.currentLevel)).size();
    while (record.itemCountList.size() < rows) record.itemCountList.push_back(0);
}

engine::Vec3 ItemBarController::GetPositionItem(const std::string&) const {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!cam) return {};
    engine::Bounds view = cam->viewBounds();
    return {view.center().x, view.min.y, 0};
}

}  // namespace game

ENGINE_COMPONENT(game::ItemBarController)
