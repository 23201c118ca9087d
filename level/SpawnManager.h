#pragma once
// The heart of an episode: picks the episode's found record, loads the map picture and the level file
// together, then shows hidden objects a few at a time (preferring those out of view), keeps the lists
// of level objects, records every find, writes the episode's record back at save, starts the map's
// music once the loading screen is gone, and shows a tap effect on empty ground.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataPersistence.h"
#include "core/ItemFoundList.h"
#include "engine/data/AssetBundle.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/touch/Finger.h"
#include "engine/touch/TouchSelectable.h"

namespace game {

class Item;
class Key;
class InteractableItem;
class MapCreation;

// The copy that wakes last is the instance.
class SpawnManager : public engine::SingletonComponent<SpawnManager>, public IDataPersistence {
public:
    // Scene settings.
    float maxSpawn = 5;    // the most hidden objects shown at once
    float spawnDelay = 1;  // seconds of game time between spawn passes
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::GameObject> mapView;
    engine::Ref<engine::Template> clickParticle;

    // The episode's level objects.
    std::vector<engine::Ref<Item>> remainedItemList;  // built, not yet shown
    std::vector<engine::Ref<Item>> spawnedItemList;   // shown and not found
    std::vector<engine::Ref<Item>> attractableItemList;
    std::vector<engine::Ref<Item>> hintedItemList;
    std::vector<engine::Ref<Key>> keyList;
    std::vector<engine::Ref<InteractableItem>> interactableList;

    // The found record of the episode played; a copy owned here, written into the save record at every
    // save. Map 0, episode 0 until the episode has one.
    ItemFoundList currentLvItemFoundList;
    std::vector<ItemFoundList> itemFoundLists;
    int currentMapIndex = 0;
    int currentLevelIndex = 0;
    int currentEventIndex = 0;
    int level = 0;                              // the mapped episode
    engine::Ref<engine::GameObject> mapObject;  // the map picture, once loaded
    engine::Ref<engine::GameObject> levelRoot;  // the episode's objects

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // A collected key on its way to the counter: whichever comes first, its landing or a save, adds it
    // to the record, so a save never holds the key's id without the key.
    struct KeyInFlight {
        bool credited = false;
    };
    // A tapped key: its id enters the found record and its flight is credited at the next save.
    std::shared_ptr<KeyInFlight> KeyTaken(int id);

    // One more spawn routine beside those running.
    void SpawnObj();
    bool IssPickedCoin(int id) const;
    bool ItemIsPickerUp(int id) const;
    bool KeyIsPickerUp(int id) const;

    // Both loads have finished and spawning has begun (also after a failed load: then nothing spawns).
    bool loadFinished() const { return loadFinished_; }
    // The failure that ended the load, or empty.
    const std::string& loadError() const { return loadError_; }

    // One pass of a spawn routine with room (pass counts from 0): shuffle, test the view, show from the
    // front. False when nothing remains, which ends the routine.
    bool SpawnPass(int pass);
    // Passes after which a routine shows objects wherever they stand.
    static constexpr int kPassesBeforeAnywhere = 300;
    static constexpr float kFadeSeconds = 0.4f;  // game time
    static constexpr int kFingerPoints = 6;      // finger indices 0 to 5 get a tap effect

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateItemList(engine::TouchSelectable& selectable);
    void ClickEffect(const engine::Finger& finger);
    void InitData();
    void SetMapID();
    engine::Routine WaiInit();
    // Opens the map's bundle and starts decoding its picture; LoadMapPicture awaits both.
    void StartMapPicture();
    engine::Routine LoadMapPicture();
    engine::Routine WaitForUILoadScreen();
    engine::Routine SpawnObject();
    // The event map from the content service (started before the objects load, awaited after); without
    // it the event doesn't play: the player is told and goes back to the events screen.
    std::shared_ptr<MapCreation> StartEventPicture();
    engine::Routine LoadEventPicture(std::shared_ptr<MapCreation> creation);
    engine::Routine BackToEvents();
    void SpawnItemToScene();
    void PlayEpisodeMusic();
    void MarkFirstPlay();
    void DropDeadEntries();
    bool isEventMap() const;

    bool initStarted_ = false;
    bool loadFinished_ = false;
    std::string loadError_;
    std::array<engine::Vec3, kFingerPoints> clickPos{};
    std::vector<std::shared_ptr<KeyInFlight>> keysInFlight_;
    std::shared_ptr<engine::AssetBundleCreateRequest> mapOpening_;
    std::shared_ptr<engine::AssetBundleRequest> mapLoading_;
    engine::Connection deselected_;
    engine::Connection tapped_;
};

}  // namespace game
