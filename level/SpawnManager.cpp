#include "level/SpawnManager.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/Key.h"

namespace game {

engine::Ref<SpawnManager> SpawnManager::instance;

namespace {
bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void SpawnManager::LoadData(GameData&) {}
void SpawnManager::SaveData(GameData&) {}
void SpawnManager::SpawnObj() {}
bool SpawnManager::IssPickedCoin(int id) const {
    return Contains(currentLvItemFoundList.coinFoundIdList, id);
}
bool SpawnManager::ItemIsPickerUp(int id) const {
    return Contains(currentLvItemFoundList.itemFoundIdList, id);
}
bool SpawnManager::KeyIsPickerUp(int id) const {
    return Contains(currentLvItemFoundList.keyId, id);
}
void SpawnManager::Awake() {
    instance = engine::Ref<SpawnManager>(this);
}
void SpawnManager::OnEnable() {}
void SpawnManager::OnDisable() {}
void SpawnManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}
void SpawnManager::UpdateItemList(engine::TouchSelectable&) {}
void SpawnManager::ClickEffect(const engine::Finger&) {}

void SpawnManager::Fields(engine::Fields& f) {
    f("maxSpawn", maxSpawn);
    f("spawnDelay", spawnDelay);
    f("cam", cam);
    f("mapView", mapView);
    f("clickParticle", clickParticle);
}

}  // namespace game

ENGINE_COMPONENT(game::SpawnManager)
