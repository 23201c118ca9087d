/*
 * Runs one episode: it takes up the found record, loads the level objects and the map picture side
 * by side, then brings waiting items onto the map until none wait. The first LoadData call sets
 * this off; WaiInit starts the picture, reads the level file, waits for the picture and hands over
 * to SpawnObject, which refills the free places in spawnedItemList. Taps arrive through two
 * signals: one writes finds into currentLvItemFoundList and frees places, the other shows an
 * effect where nothing was selected. SaveData writes that record back and counts keys still in
 * flight, sharing a flag with their particles so that none counts twice.
 */
#include "level/SpawnManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "core/PopupController.h"
#include "core/PopupName.h"
#include "core/ResManager.h"
#include "core/ShuffleExtension.h"
#include "engine/data/AssetBundle.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSystem.h"
#include "engine/tween/Tween.h"
#include "events/AddressableManager.h"
#include "level/Coin.h"
#include "level/InteractableItem.h"
#include "level/Item.h"
#include "level/JsonCreator.h"
#include "level/Key.h"
#include "level/TapRoad.h"
#include "menu/UIMenu.h"
#include "rewards/PopupNotif.h"
#include "services/Analytics.h"

namespace game {

namespace {

constexpr int kMenuScene = 1;             // build index: nothing is saved while the menu is active
constexpr int kFirstBlackWhiteEvent = 8;  // event maps from here keep the music that plays
constexpr float kTapEffectDepth = 25;     // world units in front of the camera
constexpr float kTapEffectVolume = 0.7f;
constexpr int kEventsScreen = 3;  // the menu pager's screen and tab of the events
constexpr float kBackToMenuSeconds = 1.5f;

// Once the menu is in: the events screen, and the notice that the event could not be played.
void OpenEventsScreenWithNotice() {
    if (auto menu = UIMenu::instance) {
        menu->MenuViewChange(kEventsScreen);
        if (menu->mainView) menu->mainView->SetPositionStart(kEventsScreen);
    }
    if (auto popups = PopupController::Instance())
        popups->ShowPopup(PopupName::PopupNotification, false, PopupNotif::kEventMapMissing);
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Compares by address, so a target that is not in the list is harmless and repeated entries of it
// go together.
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* target) {
    std::erase_if(list, [target](const engine::Ref<T>& r) { return r.get() == target; });
}

template <class T>
bool IsDead(const engine::Ref<T>& r) {
    return !r;
}

// The box the object's collider has where it stands (also while inactive); its sprite's without one.
engine::Bounds BoxOf(const Item& item) {
    // The collider comes first because it is the area a tap meets; an object with neither part
    // yields an empty box.
    if (auto* c = item.GetComponent<engine::Collider2D>()) return c->bounds();
    if (auto* s = item.GetComponent<engine::SpriteRenderer>()) return s->bounds();
    return engine::Bounds::Empty();
}

}  // namespace

// ---- lifecycle --------------------------------------------------------------------------------------

void SpawnManager::Awake() {
    SingletonComponent::Awake();
    clickPos.fill(engine::Vec3{});
}

void SpawnManager::OnEnable() {
    // Both handlers capture this, so the connections are kept and cut in OnDisable; left
    // connected, they would call into a component that is disabled or gone.
    deselected_ = TapRoad::OnDeselected(TapStage::SpawnManager,
                                        [this](engine::TouchSelectable& s) { UpdateItemList(s); });
    tapped_ =
        engine::TouchSystem::Get().onFingerTap.Connect([this](const engine::Finger& f) { ClickEffect(f); });
}

void SpawnManager::OnDisable() {
    deselected_.Disconnect();
    tapped_.Disconnect();
}

// Without a DataManager the episode counts as an ordinary map. A true result therefore also proves
// that the DataManager exists, which SetMapID relies on.
bool SpawnManager::isEventMap() const {
    auto dm = DataManager::instance;
    return dm && dm->isEventMap;
}

// ---- persistence ------------------------------------------------------------------------------------

void SpawnManager::LoadData(GameData& data) {
    // These three are refreshed on each call, even after the episode has started; only the record
    // search and the load below are held to one run.
    currentMapIndex = data.currentMap;
    currentLevelIndex = data.currentLevel;
    itemFoundLists = data.itemFoundLists;
    // Every save is followed by a fresh record handed round again: the episode loads only once.
    if (initStarted_) return;
    if (!isEventMap()) {
        // If no record matches, currentLvItemFoundList stays as it was. An event map skips the
        // search, since its finds are not stored per map and level.
        for (const ItemFoundList& r : itemFoundLists)
            if (r.mapIndex == currentMapIndex && r.levelIndex == currentLevelIndex) {
                currentLvItemFoundList = r;
                break;
            }
    }
    InitData();
}

void SpawnManager::SaveData(GameData& data) {
    // Must come before the early returns below, because keys count on event maps and in the menu
    // too. Example: with data.key at 4 and one key flying, the save writes 5 and sets credited;
    // when the particle lands, KeyArrival sees the flag and adds 0. A key that landed earlier has
    // the flag set already and is merely dropped from the list.
    for (const auto& key : keysInFlight_)
        if (!key->credited) {
            key->credited = true;
            ++data.key;
        }
    keysInFlight_.clear();
    if (isEventMap()) return;
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene();
        scene && scene->buildIndex() == kMenuScene)
        return;
    // The placeholder record (map 0) belongs to no episode; the item bar puts the episode's in its place.
    if (currentLvItemFoundList.mapIndex == 0) return;
    auto& lists = data.itemFoundLists;
    // The list holds one record per map and level pair: an existing one is overwritten whole, a
    // new one appended.
    auto it = std::find_if(lists.begin(), lists.end(), [this](const ItemFoundList& r) {
        return r.mapIndex == currentLvItemFoundList.mapIndex &&
               r.levelIndex == currentLvItemFoundList.levelIndex;
    });
    if (it != lists.end())
        *it = currentLvItemFoundList;
    else
        lists.push_back(currentLvItemFoundList);
}

// The id is recorded at the tap, while the count follows at the landing. The returned token
// bridges that gap: a save in between stores the id, so it must also store the key, or the key
// would be gone from the map without having been counted. The token is shared with the particle
// and outlives the clearing of keysInFlight_.
std::shared_ptr<SpawnManager::KeyInFlight> SpawnManager::KeyTaken(int id) {
    currentLvItemFoundList.keyId.push_back(id);
    keysInFlight_.push_back(std::make_shared<KeyInFlight>());
    return keysInFlight_.back();
}

bool SpawnManager::IssPickedCoin(int id) const {
    return Contains(currentLvItemFoundList.coinFoundIdList, id);
}
bool SpawnManager::ItemIsPickerUp(int id) const {
    return Contains(currentLvItemFoundList.itemFoundIdList, id);
}
bool SpawnManager::KeyIsPickerUp(int id) const {
    return Contains(currentLvItemFoundList.keyId, id);
}

// ---- loading ----------------------------------------------------------------------------------------

void SpawnManager::InitData() {
    // Set first, so that a record handed round while the load runs cannot start a second one.
    initStarted_ = true;
    // The indices must be settled before the routines start, since both choose their files and
    // music by them.
    SetMapID();
    StartRoutine(WaiInit());
    StartRoutine(WaitForUILoadScreen());
}

void SpawnManager::SetMapID() {
    auto dm = DataManager::instance;
    if (isEventMap()) {
        currentEventIndex = dm->eventMapIndex;
    } else if (dm && dm->gameData) {
        currentMapIndex = dm->gameData->currentMap;
        currentLevelIndex = dm->gameData->currentLevel;
    }
}

// Loads the episode and then starts the spawning. A level file error does not stop the wait for
// the picture, so both parts have ended when loadFinished_ is set.
engine::Routine SpawnManager::WaiInit() {
    auto dm = DataManager::instance;
    level = dm ? dm->Level(currentLevelIndex) : currentLevelIndex;
    auto creator = JsonCreator::instance;
    if (!creator) {
        loadError_ = "no level loader in the scene";
    } else if (isEventMap()) {
        // The picture is requested before the level file is read, so the two overlap; it is
        // awaited only after the level root exists.
        std::shared_ptr<MapCreation> picture = StartEventPicture();
        LevelLoadResult result = creator->LoadLevelEventJsonToScene(currentEventIndex);
        levelRoot = result.root;
        if (!result.ok()) loadError_ = result.error;
        co_await LoadEventPicture(picture);
    } else {
        // The level file is read within the call; the picture, decoding on the workers meanwhile, arrives
        // in a later frame.
        StartMapPicture();
        LevelLoadResult result = creator->LoadLevelJsonToScene(currentMapIndex, currentLevelIndex);
        levelRoot = result.root;
        if (levelRoot && mapView) levelRoot->transform().SetParent(&mapView->transform(), false);
        if (!result.ok()) loadError_ = result.error;
        co_await LoadMapPicture();
    }
    // Set on failure as well: whoever waits for it must look at loadError_ to tell the outcome.
    loadFinished_ = true;
    if (!loadError_.empty()) {
        engine::Log::Error("episode load failed: ", loadError_);
        co_return;
    }
    // Reached only without an error. The item lists should be filled by now, because SpawnObject
    // ends at once when nothing waits; SpawnObj can start it again.
    StartRoutine(SpawnObject());
}

void SpawnManager::StartMapPicture() {
    const std::string m = std::to_string(currentMapIndex);
    mapOpening_ = engine::AssetBundle::LoadFromFileAsync("StreamingAssets/map" + m);
    // The asset is requested here only if the bundle is already there. Otherwise mapLoading_ stays
    // null, which LoadMapPicture reports as a missing bundle.
    if (mapOpening_->assetBundle) mapLoading_ = mapOpening_->assetBundle->LoadAssetAsync("Map" + m);
}

engine::Routine SpawnManager::LoadMapPicture() {
    const std::string m = std::to_string(currentMapIndex);
    // Needs StartMapPicture to have run, as opening is used without a check. Moving both requests
    // into locals empties the members and releases the requests when this routine ends.
    auto opening = std::exchange(mapOpening_, nullptr);
    auto loading = std::exchange(mapLoading_, nullptr);
    co_await engine::WaitFor(opening);
    std::shared_ptr<engine::AssetBundle> mapBundle = opening->assetBundle;
    if (!mapBundle || !loading) {
        engine::Log::Error("khong the tai asset bundle");
        // The first error is kept: a level file failure found earlier is not replaced by a picture
        // failure.
        if (loadError_.empty()) loadError_ = "no map picture bundle StreamingAssets/map" + m;
        co_return;
    }
    co_await engine::WaitFor(loading);
    engine::Ref<engine::Template> picture = loading->asset;
    // The bundle is closed before the picture is built, so the loaded template has to outlive it;
    // passing false keeps it.
    mapBundle->Unload(false);
    if (!picture) {
        engine::Log::Error("Không tìm thấy prefab trong AssetBundle.");
        if (loadError_.empty()) loadError_ = "no picture Map" + m + " in its bundle";
        co_return;
    }
    engine::GameObject* copy = engine::Instantiate(picture, mapView ? &mapView->transform() : nullptr);
    mapObject = engine::Ref<engine::GameObject>(copy);
    if (!mapObject) {
        if (loadError_.empty()) loadError_ = "map picture Map" + m + " could not be built";
        co_return;
    }
    MarkFirstPlay();  // also when the level file failed: the episode was still played
}

void SpawnManager::MarkFirstPlay() {
    // Built from level, the number DataManager::Level gives for currentLevelIndex, not from the
    // index itself. Map 2 with level 7 gives "map2level7"; once that key is in the preferences,
    // replaying logs nothing.
    const std::string key = "map" + std::to_string(currentMapIndex) + "level" + std::to_string(level);
    engine::Preferences& prefs = engine::Preferences::Default();
    if (prefs.HasKey(key)) return;
    Analytics::LogEvent(key);
    prefs.SetInt(key, 1);
}

std::shared_ptr<MapCreation> SpawnManager::StartEventPicture() {
    auto res = ResManager::Get();
    auto content = AddressableManager::instance;
    // Event numbers start at 1 and the list at 0: event 4 uses entry 3, while event 0 gives -1 and
    // is refused. A null return makes LoadEventPicture report that the map could not be built.
    const int position = currentEventIndex - 1;
    if (!res || position < 0 || position >= int(res->mapEvents.size())) {
        engine::Log::Error("event map ", currentEventIndex, ": no event content entry (",
                           res ? res->mapEvents.size() : 0, " listed)");
        return nullptr;
    }
    if (!content) {
        engine::Log::Error("event map ", currentEventIndex, ": no content service");
        return nullptr;
    }
    return content->DownLoadMap(res->mapEvents[size_t(position)]);
}

// The start popup (whose button starts the clock) opens only over a built map.
engine::Routine SpawnManager::LoadEventPicture(std::shared_ptr<MapCreation> creation) {
    // A null creation falls through to the mapObject test, so a request that never started and one
    // that produced no map end the same way.
    if (creation) {
        co_await engine::WaitFor(creation);
        mapObject = creation->map;
    }
    if (!mapObject && loadError_.empty())
        loadError_ = "event map " + std::to_string(currentEventIndex) + " could not be built";
    // Also true when only the level file failed: the player goes back to the menu even though the
    // picture was built.
    if (!loadError_.empty()) {
        StartRoutine(BackToEvents());
        co_return;
    }
    if (auto popups = PopupController::Instance()) popups->ShowPopup(PopupName::PopupEventStart, false, 0);
}

engine::Routine SpawnManager::BackToEvents() {
    // The change into this scene must end first: another is refused while one runs.
    while (true) {
        // Fetched anew each frame, since the loader may disappear between two frames; a missing
        // loader ends the wait.
        auto loader = LoadSceneManager::Instance();
        if (!loader || !loader->IsChangingScene()) break;
        co_await engine::NextFrame();
    }
    if (auto loader = LoadSceneManager::Instance())
        loader->LoadScene(LoadSceneManager::kSceneMenu, kBackToMenuSeconds, true, OpenEventsScreenWithNotice);
    else
        engine::Log::Error("event map ", currentEventIndex, ": no LoadSceneManager to go back to the menu");
}

// ---- music ------------------------------------------------------------------------------------------

engine::Routine SpawnManager::WaitForUILoadScreen() {
    // Polls once per frame until the loading screen is hidden, so the episode's music does not
    // start behind it. A missing loader or screen counts as hidden.
    while (true) {
        auto loader = LoadSceneManager::Instance();
        if (!loader || !loader->loadingScreen || !loader->loadingScreen->activeInHierarchy()) break;
        co_await engine::NextFrame();
    }
    PlayEpisodeMusic();
}

void SpawnManager::PlayEpisodeMusic() {
    auto audio = AudioSystem::Instance();
    if (!audio) return;
    if (isEventMap()) {
        // Events 1 to 7 play entries 0 to 6 of eventMusic, if the list is that long. From event 8
        // on no clip is chosen, but CheckMusic below still runs.
        if (currentEventIndex < kFirstBlackWhiteEvent) {
            const int at = currentEventIndex - 1;
            if (at >= 0 && at < int(audio->eventMusic.size()))
                audio->PlayMusic(audio->eventMusic[at]);
            else
                engine::Log::Error("event map ", currentEventIndex, ": no music (", audio->eventMusic.size(),
                                   " event clips)");
        }
    } else {
        // Map 3 plays entry 2; map 0 gives -1 and ends in the error line instead of an
        // out-of-range read.
        const int at = currentMapIndex - 1;
        if (at >= 0 && at < int(audio->mapMusic.size()))
            audio->PlayMusic(audio->mapMusic[at]);
        else
            engine::Log::Error("map ", currentMapIndex, ": no music (", audio->mapMusic.size(),
                               " map clips)");
    }
    audio->CheckMusic();
}

// ---- spawning ---------------------------------------------------------------------------------------

void SpawnManager::SpawnObj() {
    StartRoutine(SpawnObject());
}

// Items can be destroyed elsewhere while still listed. Dead entries in spawnedItemList would
// occupy places, and dead ones in remainedItemList would be dereferenced by SpawnPass.
void SpawnManager::DropDeadEntries() {
    std::erase_if(remainedItemList, IsDead<Item>);
    std::erase_if(spawnedItemList, IsDead<Item>);
}

engine::Routine SpawnManager::SpawnObject() {
    // pass counts the tries of this run, and SpawnPass uses it to decide when items may appear in
    // view.
    for (int pass = 0;; ++pass) {
        DropDeadEntries();
        if (float(spawnedItemList.size()) < maxSpawn) {
            if (!SpawnPass(pass)) co_return;
            co_await engine::WaitSeconds(spawnDelay);
        } else {
            co_await engine::WaitSeconds(spawnDelay);
            // With the map full, a fresh routine takes over and pass starts again at 0, so the
            // preference for places out of view applies anew to the next free place.
            StartRoutine(SpawnObject());
            co_return;
        }
    }
}

// Fills free places from the shuffled waiting list and returns false once nothing waits, which
// ends the spawning routine.
bool SpawnManager::SpawnPass(int pass) {
    DropDeadEntries();
    if (remainedItemList.empty()) return false;
    ShuffleExtension::Shuffle(remainedItemList);
    const float free = maxSpawn - float(spawnedItemList.size());
    // isVisible is worked out once per pass, from the camera's view at that moment. On event maps,
    // or without a camera, the items keep the value they have.
    if (!isEventMap() && cam) {
        const engine::Bounds view = cam->viewBounds();
        for (auto& item : remainedItemList) item->isVisible = view.Intersects(BoxOf(*item));
    }
    for (int k = 0; float(k) < free; ++k) {
        if (remainedItemList.empty()) return false;
        // Items out of the camera's view are preferred, so they do not pop up before the player;
        // after kPassesBeforeAnywhere passes any item will do, or a view covering the whole map
        // would block spawning. A visible front item is not skipped: with 3 free places and a
        // hidden item followed by a visible one, one item appears and the rest wait for the next
        // shuffle.
        if (!remainedItemList.front()->isVisible || pass >= kPassesBeforeAnywhere) SpawnItemToScene();
    }
    // Items of the first fill appear at once; from here on SpawnItemToScene fades new ones in.
    currentLvItemFoundList.firstSpawn = false;
    return true;
}

void SpawnManager::SpawnItemToScene() {
    if (remainedItemList.empty()) return;
    engine::Ref<Item> item = remainedItemList.front();
    // Taken off the list before the check, so a dead entry is dropped rather than met again.
    remainedItemList.erase(remainedItemList.begin());
    if (!item) return;
    item->gameObject().SetActive(true);
    if (!currentLvItemFoundList.firstSpawn)
        if (auto* sprite = item->GetComponent<engine::SpriteRenderer>()) {
            // The fade runs alpha from 0 to 1, whatever the sprite had; the kill handler puts the
            // original colour back, so a sprite with alpha 0.8 ends at 0.8. It holds a Ref because
            // the item may be collected and destroyed during the fade.
            const engine::Color before = sprite->color;
            sprite->color.a = 0;
            engine::Ref<engine::SpriteRenderer> ref(sprite);
            engine::Tween::To(
                *sprite, [](engine::SpriteRenderer& s) { return s.color.a; },
                [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 1.0f, kFadeSeconds)
                .SetEase(engine::Ease::Linear)
                .OnKill([ref, before] {
                    if (ref) ref->color = before;
                });
        }
    // The item now occupies one of the maxSpawn places until UpdateItemList removes it or it is
    // destroyed.
    spawnedItemList.push_back(item);
    attractableItemList.push_back(item);
}

// ---- the road of a tap ------------------------------------------------------------------------------

void SpawnManager::UpdateItemList(engine::TouchSelectable& selectable) {
    engine::GameObject& go = selectable.gameObject();
    if (go.layer < 0) return;
    if (go.layer == engine::Layers::NameToLayer("Item")) {
        Item* item = go.GetComponent<Item>();
        if (!item) return;
        // Recorded for containers and hidden objects alike, since both share the level file's id
        // counter; ItemIsPickerUp looks here. Keys do not pass this way: Key::OnClick reports them
        // through KeyTaken.
        currentLvItemFoundList.itemFoundIdList.push_back(item->id);
        if (auto* container = go.GetComponent<InteractableItem>()) {
            Remove(interactableList, static_cast<const InteractableItem*>(container));
            Remove(hintedItemList, static_cast<const Item*>(item));
        } else {
            Remove(hintedItemList, static_cast<const Item*>(item));
            // Leaving spawnedItemList frees a place, which SpawnObject fills after its next delay.
            Remove(spawnedItemList, static_cast<const Item*>(item));
            Remove(attractableItemList, static_cast<const Item*>(item));
        }
    } else if (go.layer == engine::Layers::NameToLayer("Coin") ||
               go.layer == engine::Layers::NameToLayer("CoinStack")) {
        if (auto* coin = go.GetComponent<Coin>()) currentLvItemFoundList.coinFoundIdList.push_back(coin->id);
    }
}

void SpawnManager::ClickEffect(const engine::Finger& finger) {
    auto& touch = engine::TouchSystem::Get();
    // A tap that selected an object or hit the interface gets no effect. The finger passed in
    // matters only for this test; the loop below looks at each finger itself.
    if (touch.selectedCount() > 0 || touch.IsOverInterface(finger.lastScreenPosition)) return;
    for (const engine::Finger& f : touch.fingers()) {
        // Checked before use because the index addresses the fixed array clickPos.
        if (f.index < 0 || f.index >= kFingerPoints) {
            engine::Log::Error("tap effect: finger ", f.index, " has no tap point (0 to ", kFingerPoints - 1,
                               ")");
            continue;
        }
        if (!f.up || f.swipe) {
            engine::Log::Info("Fingers ", f.index, " is not tapping");
            continue;
        }
        if (!cam) continue;
        clickPos[size_t(f.index)] =
            cam->ScreenToWorldPoint({f.screenPosition.x, f.screenPosition.y, kTapEffectDepth});
        if (clickParticle)
            engine::Instantiate(clickParticle, clickPos[size_t(f.index)], engine::Quat{},
                                mapView ? &mapView->transform() : nullptr);
        if (auto audio = AudioSystem::Instance())
            audio->PlaySound(audio->Sfx(AudioSystem::kSfxTapMap), cam->transform().position(),
                             kTapEffectVolume, 1);
    }
}

void SpawnManager::Fields(engine::Fields& f) {
    // cam, mapView and clickParticle may stay empty, as each use checks them: without cam there is
    // no view test and no tap effect, and without mapView the copies are made without a parent.
    f("maxSpawn", maxSpawn);
    f("spawnDelay", spawnDelay);
    f("cam", cam);
    f("mapView", mapView);
    f("clickParticle", clickParticle);
}

}  // namespace game

ENGINE_COMPONENT(game::SpawnManager)
