/*
 * Keeps the one live save record and moves it between the save store and the components that work
 * on copies of it. Loading replaces the record, repairs it, fills in map progress and then hands
 * it out; saving collects the copies, lets OnSaving listeners add theirs, and writes. The
 * component list is made at load time, so a save reaches only what the last load found. The rest
 * answers questions about map cards and which episode a level counter stands for.
 */
#include "core/DataManager.h"

#include "core/IDataPersistence.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace game {

namespace {
constexpr int kMaxMapCards = 200;
constexpr int kBoundBeforeMap8 = 9;  // counters from here on replay earlier episodes
constexpr int kBoundFromMap8 = 11;   // maps 8 and later have ten episodes
constexpr int kFirstLongMap = 8;
// Replayed episode by counter mod 8: 1..5 give 4..8, and 6, 7, 0 go round again to 4, 5, 6.
constexpr int kReplay[8] = {6, 4, 5, 6, 7, 8, 4, 5};

// Gives null for an empty Ref as well as for a component of another type, so callers need just one
// test.
IDataPersistence* AsPersistence(const engine::Ref<engine::Component>& c) {
    return dynamic_cast<IDataPersistence*>(c.get());
}
}  // namespace

engine::Signal<int> DataManager::OnKeyChanged;
engine::Signal<> DataManager::OnSaving;

void DataManager::Fields(engine::Fields& f) {
    f("key", key);
}

// Lets LoadGame or SaveGame work even before Awake has made the handler.
game::DataHandler& DataManager::DataHandler() {
    if (!dataHandler) dataHandler = std::make_unique<game::DataHandler>(key);
    return *dataHandler;
}

void DataManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;  // on its way out: no load, no scene-load handler
    dataHandler = std::make_unique<game::DataHandler>(key);
    LoadGame();  // with the map records
}

void DataManager::OnEnable() {
    // A duplicate must not subscribe, or it would save and reload on scene loads too. The handler
    // captures this, so OnDisable has to disconnect it.
    if (instance.get() != this) return;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void DataManager::OnDisable() {
    sceneLoaded_.Disconnect();
}

// Does its work only while firstGame is set in the record. The save takes the copies of components
// that are still alive, then the load finds those of the new scene and fills them. Loading first
// would drop changes not yet written.
void DataManager::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    if (!gameData || !gameData->firstGame) return;
    SaveGame();
    LoadGame();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused)
        SaveGame();
    else
        engine::Log::Info("Application resumed");
}

void DataManager::OnApplicationQuit() {
    engine::Log::Info("Application is quitting");
    SaveGame();
    SingletonComponent::OnApplicationQuit();
}

int DataManager::Key() const {
    return gameData ? gameData->key : 0;
}

// The record is written before the signal, so a listener that calls Key() sees the new count.
// Without a record the value is dropped and nothing is sent.
void DataManager::SetKey(int value) {
    if (!gameData) return;
    gameData->key = value;
    OnKeyChanged.Emit(value);
}

void DataManager::NewGame() {
    gameData = std::make_unique<GameData>();
}

void DataManager::LoadGame() {
    gameData = DataHandler().Load();
    if (!gameData) {
        engine::Log::Error("new game ");
        NewGame();
    } else if (gameData->Repair(ResManager::CountMapCards())) {
        // Written through the handler and not through SaveGame, which would first put the
        // components' older copies over the record just read.
        DataHandler().Save(*gameData);  // so a reload does not meet the same values again
    }
    // A record read back after a scene load gets its map records too, before anyone sees it.
    LoadMapDatas();
    dataPersistenceObjects = FindAllDataPersistenceObjects();
    for (const auto& c : dataPersistenceObjects)
        if (IDataPersistence* p = AsPersistence(c)) p->LoadData(*gameData);
}

bool DataManager::SaveGame() {
    if (!gameData) {
        engine::Log::Warning("No data was found. a New Game need to be started before data can be saved");
        return false;
    }
    // With no components found the file is left untouched, and OnSaving is not sent either.
    if (dataPersistenceObjects.empty()) return false;
    for (const auto& c : dataPersistenceObjects)
        if (IDataPersistence* p = AsPersistence(c)) p->SaveData(*gameData);  // none for a destroyed one
    OnSaving.Emit();
    return DataHandler().Save(*gameData);
}

void DataManager::InitData() {
    LoadGame();
    LoadMapDatas();
}

// Progress is matched by mapIndex, not by position. With three cards and a record holding only map
// 2, maps 1 and 3 are appended and the order becomes 2, 1, 3. Running it again adds nothing.
void DataManager::LoadMapDatas() {
    if (!gameData) return;
    int maps = ResManager::CountMapCards();
    for (int m = 1; m <= maps; ++m) {
        bool present = false;
        for (const MapData& d : gameData->mapDatas) present = present || d.mapIndex == m;
        if (present) continue;
        MapData d;
        d.mapIndex = m;
        d.currentLv = 1;
        gameData->mapDatas.push_back(d);
    }
}

std::vector<engine::Ref<MapCellDataSO>> DataManager::LoadMapData() {
    std::vector<engine::Ref<MapCellDataSO>> cards;
    for (int m = 1; m <= kMaxMapCards; ++m) {  // the cards count from 1
        engine::Ref<MapCellDataSO> card = ResManager::GetMapCellDataByIndex(m);
        // Stops at the first gap, so card m is found at m - 1 in the result.
        if (!card) break;
        cards.push_back(card);
    }
    return cards;
}

// Without a record it answers as for map 1.
int DataManager::Level(int levelIndex) const {
    return LevelOnMap(gameData ? gameData->currentMap : 1, levelIndex);
}

// On map 3, counter 8 plays episode 8 and counter 9 goes to 9 % 8 = 1, episode 4. On map 8,
// counter 10 still plays itself and 11 goes to 11 % 8 = 3, episode 6.
int DataManager::LevelOnMap(int map, int levelIndex) {
    int bound = map < kFirstLongMap ? kBoundBeforeMap8 : kBoundFromMap8;
    if (levelIndex < bound) return levelIndex;
    return kReplay[levelIndex % 8];
}

std::vector<engine::Ref<engine::Component>> DataManager::FindAllDataPersistenceObjects() const {
    std::vector<engine::Ref<engine::Component>> found;
    engine::Runtime::Current().ForEachObject(
        [&](engine::GameObject& go) {
            // Kept as Refs, because components may be destroyed between this search and the next
            // save.
            for (const auto& c : go.components())
                if (c->IsAlive() && dynamic_cast<IDataPersistence*>(c.get())) found.emplace_back(c.get());
        },
        true);
    return found;
}

}  // namespace game

ENGINE_COMPONENT(game::DataManager)
