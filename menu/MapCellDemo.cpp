/*
 * Turns saved progress into one map card's look and starts the map when an open card is tapped.
 * Start fills the card from its asset, works out the lock state from the record, then draws texts,
 * pictures and look from that state. A tap goes through OnClickMap, which shows the lock notice or
 * hands over to LoadingMapData. That one writes the chosen map and episode into the shared
 * GameData before it asks the loading screen for the play scene.
 */
#include "menu/MapCellDemo.h"

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/LoadSceneManager.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/MethodRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level_screen/UIGame.h"

namespace game {

namespace {
constexpr float kMapLoadSeconds = 4.5f;

GameData* LiveRecord() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}

void StartTutorialOfEpisode() {
    if (auto ui = UIGame::Get()) ui->CheckTut();
}
}  // namespace

void MapCellDemo::Fields(engine::Fields& f) {
    f("mapIndex", mapIndex);
    f("levelRequired", levelRequired);
    f("mapName", mapName);
    f("nameMapPrev", nameMapPrev);
    f("iconMap", iconMap);
    f("iconLock", iconLock);
    f("image", image);
    f("mapNameText", mapNameText);
    f("episodeText", episodeText);
    f("lockNotif", lockNotif);
    f("lockNotifiText", lockNotifiText);
    f("btn", btn);
    f("_localizedSChapter", _localizedSChapter);
    f("picture", picture);
    f("pictureClosed", pictureClosed);
    f("islock", islock);
}

void MapCellDemo::Start() {
    engine::Ref<MapCellDemo> self(this);
    if (btn)
        click_ = btn->onClick.Connect([self] {
            if (self) self->OnClickMap();
        });
    // Must come before CheckStatus, which compares with levelRequired and puts nameMapPrev into
    // the notice.
    TakeCardAsset();
    const GameData* data = LiveRecord();
    // The conditional yields a temporary GameData, a copy of the record when there is one, so
    // CheckStatus must not keep pointers into its argument.
    CheckStatus(data ? *data : GameData{});  // without a record map 1 still opens
    ShowEpisode();
    if (mapNameText) mapNameText->text = mapName;
    ShowPictures();
    ShowLook();
}

// A notice still up is taken down together with its timer, so it is not showing when the card is
// enabled again.
void MapCellDemo::OnDisable() {
    noticeHide_.Kill();
    if (lockNotif) lockNotif->SetActive(false);
}

void MapCellDemo::TakeCardAsset() {
    if (auto card = ResManager::GetMapCellData(mapIndex)) {
        levelRequired = card->levelRequired;
        mapName = card->mapName;
    }
    if (auto prev = ResManager::GetMapCellData(mapIndex - 1)) nameMapPrev = prev->mapName;
}

// The pointer aims into the record's mapDatas: use it at once, because LoadingMapData can add an
// entry there. The first entry with this index wins; null means no record at all or none for this
// map.
const MapData* MapCellDemo::FindRecord() const {
    const GameData* data = LiveRecord();
    if (!data) return nullptr;
    for (const MapData& m : data->mapDatas)
        if (m.mapIndex == mapIndex) return &m;
    return nullptr;
}

void MapCellDemo::CheckStatus(const GameData& data) {
    if (mapIndex == 1) {
        islock = false;
        stateCell = StateCell::Unlock;
        return;
    }
    // Decided before the progress rule, so no progress on the previous map can open this card.
    if (mapIndex == kComingSoonMap) {
        islock = true;
        stateCell = StateCell::ComingSoon;
        if (lockNotifiText) lockNotifiText->text = "Coming Soon";
        return;
    }
    for (const MapData& prev : data.mapDatas)
        if (prev.mapIndex == mapIndex - 1) {
            // currentLv is the episode reached, so equality still locks: with levelRequired 2, the
            // previous map at 2 keeps this card closed and at 3 opens it.
            islock = prev.currentLv <= levelRequired;
            break;
        }
    stateCell = islock ? StateCell::Lock : StateCell::Unlock;
    if (islock && lockNotifiText)
        lockNotifiText->text = "Complete Episode " + std::to_string(levelRequired) + " from " + nameMapPrev;
}

int MapCellDemo::ShownEpisode() const {
    const MapData* record = FindRecord();
    return record ? record->currentLv : 1;
}

void MapCellDemo::ShowEpisode() {
    // Set before subscribing, so a text delivered through the subscription already carries the
    // episode.
    _localizedSChapter.SetArguments(ShownEpisode());
    engine::Ref<MapCellDemo> self(this);
    chapter_ = _localizedSChapter.Subscribe([self](const std::string& text) {
        if (self && self->episodeText) self->episodeText->text = text;
    });
}

void MapCellDemo::ShowPictures() {
    auto show = [](engine::GameObject* on, const engine::Ref<engine::Sprite>& sprite) {
        if (!on || !sprite) return;
        if (auto* shown = on->GetComponent<engine::Image>()) shown->sprite = sprite;
    };
    show(iconMap ? &iconMap->gameObject() : nullptr, picture);
    show(image.get(), pictureClosed);
}

void MapCellDemo::ShowLook() {
    bool open = stateCell == StateCell::Unlock || stateCell == StateCell::UnlockNeedDowLoad;
    if (iconLock) iconLock->SetActive(!open);
    if (image) image->SetActive(!open);
    if (episodeText) episodeText->gameObject().SetActive(open);
    if (!iconMap) return;
    iconMap->gameObject().SetActive(open);
    if (open) iconMap->SetAnimation(0, "animation", true);
}

void MapCellDemo::OnClickMap() {
    if (stateCell == StateCell::Unlock) {
        LoadingMapData();
        return;
    }
    if (!lockNotif) return;
    lockNotif->SetActive(true);
    // Drops the timer of an earlier tap: after taps at 0 and 1.5 seconds the notice goes at 3.5,
    // not at 2.
    noticeHide_.Kill();
    engine::Ref<engine::GameObject> notice = lockNotif;
    noticeHide_ = engine::Tween::DelayedCall(*this, kNoticeSeconds, [notice] {
        if (notice) notice->SetActive(false);
    });
}

// The checks that can refuse the start come before the first write, so a refused tap leaves the
// record and isEventMap untouched.
void MapCellDemo::LoadingMapData() {
    auto loader = LoadSceneManager::Instance();
    if (!loader) {
        engine::Log::Warning("MapCellDemo: no loading screen to start map ", mapIndex);
        return;
    }
    if (loader->IsChangingScene()) {
        engine::Log::Info("MapCellDemo: map ", mapIndex, " ignored: a scene change is under way");
        return;
    }
    GameData* data = LiveRecord();
    if (!data) return;
    if (DataManager::instance) DataManager::instance->isEventMap = false;
    int episode = ShownEpisode();
    // ShownEpisode gives 1 for a map without an entry; the entry made here stores that same
    // number, so mapDatas and currentLevel agree.
    if (!FindRecord()) {
        MapData made;
        made.mapIndex = mapIndex;
        made.currentLv = episode;
        data->mapDatas.push_back(made);
    }
    data->currentMap = mapIndex;
    data->currentLevel = episode;
    if (auto audio = AudioSystem::Instance()) {
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxButton), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
        audio->StopMusic();
    }
    loader->LoadScene(LoadSceneManager::kScenePlay, kMapLoadSeconds, true, StartTutorialOfEpisode);
}

}  // namespace game

ENGINE_COMPONENT(game::MapCellDemo)
ENGINE_METHOD(game::MapCellDemo, OnClickMap)
ENGINE_METHOD(game::MapCellDemo, LoadingMapData)
