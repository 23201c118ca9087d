#pragma once
// Owner of the live save record. Created in the start-up scene and kept across scene loads: it reads the
// record when it wakes, hands it to every IDataPersistence component, collects their copies back before
// each write, and after every scene load saves and reads the record back as a new object.
// Also holds the selection of the current play (normal or event map) and the key count.
#include <memory>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/GameData.h"
#include "core/MapCellDataSO.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy is the instance and is kept across scene loads; a later one destroys its own object.
class DataManager
    : public engine::SingletonComponent<DataManager, engine::SingletonPolicy{
                                                         .secondCopy = engine::SecondCopy::DestroysItself,
                                                         .keptAcrossLoads = true}> {
public:
    // The live record, or null while none is loaded.
    static GameData* Record() { return instance && instance->gameData ? instance->gameData.get() : nullptr; }

    // The new key count, at every write of the key count (also an unchanged one). Static: it outlives
    // scene loads, so subscribers drop their connection when they are disabled.
    static engine::Signal<int> OnKeyChanged;
    // Just before every write, after the persistence components gave their copies back: for whoever
    // holds rewards that must not miss the write.
    static engine::Signal<> OnSaving;

    std::string key = "DataSave";  // the save-store key of the record
    // The live record, replaced at every LoadGame: read it through instance when acting, keep no
    // pointer into it.
    std::unique_ptr<GameData> gameData;
    // The IDataPersistence components found at the last load, in the engine's listing order.
    std::vector<engine::Ref<engine::Component>> dataPersistenceObjects;
    std::unique_ptr<game::DataHandler> dataHandler;

    // The current play; never saved, kept as long as this component lives.
    bool isEventMap = false;
    int eventMapIndex = 0;  // event maps count from 1

    // The handler for key, made on first use.
    game::DataHandler& DataHandler();

    int Key() const;
    void SetKey(int value);

    // The stored record (a new game when none can be read) with its indexing values brought into range,
    // its missing map records, then LoadData on every persistence component now loaded.
    void LoadGame();
    // SaveData on every live persistence component found at the last load, then the write; true when
    // the record reached the file. Writes nothing while none was found. A failed write keeps the record
    // in memory for the next save.
    bool SaveGame();
    void NewGame();
    // Appends {m, 1} for each map card m (1..N) the record has no progress for, in map order.
    void LoadMapDatas();
    void InitData();
    // The map cards 1, 2, ... up to the first missing one (at most 200).
    std::vector<engine::Ref<MapCellDataSO>> LoadMapData();

    // The episode whose find list a counter plays: itself below the bound (9, and 11 from map 8 on),
    // past it the replay of episodes 4 to 8 by the counter mod 8.
    int Level(int levelIndex) const;
    // The same for a given map, without an instance.
    static int LevelOnMap(int map, int levelIndex);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    std::vector<engine::Ref<engine::Component>> FindAllDataPersistenceObjects() const;

    engine::Connection sceneLoaded_;
};

}  // namespace game
