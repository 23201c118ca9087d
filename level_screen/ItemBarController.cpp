/*
 * Keeps the find progress of the episode as rows in _data, mirrors it into the spawner's
 * ItemFoundList, and turns a complete count into the level end. Start reads the map and level,
 * picks the level database and builds the rows. From then on a select on TapRoad's ItemBar stage
 * counts the object, and a deselect reloads the list, scrolls to the row and tests for the win.
 * Rows run in the reverse order of the record's counts, so code that goes from a row to its count
 * must turn the index round. Cells work on copies of the rows, which ShowCell hands out again from
 * _data.
 */
#include "level_screen/ItemBarController.h"

#include <algorithm>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ItemFoundList.h"
#include "core/MapCellDataSO.h"
#include "core/MapCellEventTimeLimitDataSO.h"
#include "core/Popup.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "level/Item.h"
#include "level/SpawnManager.h"
#include "level/TapRoad.h"
#include "services/AdvertisementManager.h"
#include "services/Analytics.h"

namespace game {

namespace {
constexpr float kConfettiSeconds = 3;  // the confetti's life

// Null unless both the manager and its gameData exist, so callers test one pointer before they
// touch the save data.
DataManager* Data() {
    engine::Ref<DataManager> dm = DataManager::instance;
    return dm && dm->gameData ? dm.get() : nullptr;
}

// A negative layer number counts as an unknown name and matches no object.
bool OnLayer(const engine::GameObject& go, const char* layer) {
    const int l = engine::Layers::NameToLayer(layer);
    return l >= 0 && go.layer == l;
}

// The object's picture name; objects are named after their picture, which stands in for a picture made
// in code.
std::string PictureName(const engine::GameObject& go) {
    // The result is compared with itemName in GetInfo_OnClick. An object "cup" whose sprite has an
    // empty name still gives "cup".
    auto* renderer = go.GetComponent<engine::SpriteRenderer>();
    std::string name = renderer && renderer->sprite ? renderer->sprite->name() : std::string();
    return name.empty() ? go.name : name;
}

// A popup that is already hiding counts as closed, so a wait on this ends when the popup starts to
// go, not when it has gone.
bool NoInternetPopupOpen() {
    for (Popup* p : engine::FindObjectsOfType<Popup>())
        if (p->PopupName == PopupName::PopupNoInternet && !p->hiding()) return true;
    return false;
}
}  // namespace

void ItemBarController::Fields(engine::Fields& f) {
    f("scroller", scroller);
    f("itemCellViewPrefab", itemCellViewPrefab);
    f("scrollerTweenType", scrollerTweenType);
    f("scrollerTweenTime", scrollerTweenTime);
    f("mapInfo", mapInfo);
    f("itemInfoText", itemInfoText);
    f("onItemClick", onItemClick);
    f("winConfetti", winConfetti);
}

// Points at the spawner's own list, so a write through it changes the shared record. Null without
// a spawner.
ItemFoundList* ItemBarController::Record() {
    engine::Ref<SpawnManager> spawner = SpawnManager::instance;
    return spawner ? &spawner->currentLvItemFoundList : nullptr;
}

// The flag lets InsertScrollerItem work; that method is public and does nothing when called before
// this.
void ItemBarController::Awake() {
    SingletonComponent::Awake();
    isAwaked = true;
}

void ItemBarController::OnEnable() {
    // Both handlers capture this, so the connections must not outlive the bar's enabled time;
    // OnDisable drops them, and a disabled bar counts nothing.
    selected_ =
        TapRoad::OnSelected(TapStage::ItemBar, [this](engine::TouchSelectable& s) { GetInfo_OnClick(s); });
    deselected_ =
        TapRoad::OnDeselected(TapStage::ItemBar, [this](engine::TouchSelectable& s) { JumpTo_OnClick(s); });
}

void ItemBarController::OnDisable() {
    selected_.Disconnect();
    deselected_.Disconnect();
}

// The order matters: SetMapID sets the map index, LoadData uses it to choose the database, and
// InsertScrollerItem reads the rows from that database.
void ItemBarController::Start() {
    SetMapID();
    if (scroller) {
        // Template and source are set before LoadData, whose reload already asks the list to work
        // with them.
        if (itemCellViewPrefab) scroller->cellTemplate = itemCellViewPrefab;
        scroller->SetSource(this);
    }
    LoadData();
    InsertScrollerItem();
}

void ItemBarController::LoadData(GameData& data) {
    currentMapIndex = data.currentMap;
    currentLvIndex = data.currentLevel;
}

// Writes nothing: the counts live in the spawner's record, and OpenLevelEnd advances the episode
// counter itself.
void ItemBarController::SaveData(GameData&) {}

void ItemBarController::SetMapID() {
    DataManager* dm = Data();
    if (!dm) return;
    GameData& data = *dm->gameData;
    if (!dm->isEventMap) {
        currentMapIndex = data.currentMap;
        currentLvIndex = data.currentLevel;
        if (auto card = ResManager::GetMapCellDataByIndex(currentMapIndex)) currentMapName = card->mapName;
        return;
    }
    // An event map is played as level 1, and the saved current level is set to 1 with it.
    currentLvIndex = 1;
    data.currentLevel = 1;
    currentEventIndex = dm->eventMapIndex;
    // The event index only finds the card; the map index that later picks the event database comes
    // from the card. Without a card the earlier map index and name stay.
    if (auto card = ResManager::GetMapCellEventTimeLimitDataSOByIndex(currentEventIndex)) {
        currentMapIndex = card->mapIndex;
        currentMapName = card->mapName;
    }
}

// Leaves the list empty until InsertScrollerItem fills it.
void ItemBarController::LoadData() {
    _data.clear();
    DataManager* dm = Data();
    if (!dm) return;
    levelDatabase = dm->isEventMap ? ResManager::GetLevelDatabaseEventByIndex(currentMapIndex)
                                   : ResManager::GetLevelDatabaseByIndex(currentMapIndex);
    if (!dm->isEventMap) currentLvIndex = dm->gameData->currentLevel;
    if (scroller) {
        // LiveCell relies on this reach: at 136 units a row, 5000 units cover about 36 rows.
        scroller->lookAhead = kLookAhead;
        scroller->ReloadData();
    }
}

// Needs Awake, the save data and the spawner's record; when one is missing it returns and leaves
// the rows as they were.
void ItemBarController::InsertScrollerItem() {
    DataManager* dm = Data();
    ItemFoundList* record = Record();
    if (!isAwaked || !dm || !record) return;
    const GameData& data = *dm->gameData;
    // A zero map or level marks a record not yet begun. One with both set is kept, so its earlier
    // counts come back in the rows.
    if (record->mapIndex == 0 || record->levelIndex == 0)
        *record = ItemFoundList(data.currentMap, data.currentLevel);
    if (!levelDatabase)
        levelDatabase = dm->isEventMap ? ResManager::GetLevelDatabaseEventByIndex(currentMapIndex)
                                       : ResManager::GetLevelDatabaseByIndex(data.currentMap);
    if (!levelDatabase) return;
    if (dm->isEventMap) currentLvIndex = 1;
    // The total and the item list must be read with the same episode number, or the win test would
    // compare counts of different episodes.
    const int episode = dm->Level(currentLvIndex);
    totalItem = levelDatabase->GetAllItemCount(episode);
    if (mapInfo) mapInfo->text = currentMapName + ": Episode " + std::to_string(record->levelIndex);
    RefreshInfoText();
    const std::vector<ItemUIScrollerData> list = levelDatabase->GetItemData(episode);
    // The record is padded with zeros up to the list's length, so the read of itemCountList[k]
    // below stays in range.
    const size_t n = list.size();
    while (record->itemCountList.size() < n) record->itemCountList.push_back(0);
    _data.clear();
    // Walks backwards: with three entries, entry 2 becomes row 0 and entry 0 becomes row 2.
    // Testing k before the decrement ends the unsigned loop at 0 and skips an empty list.
    for (size_t k = n; k-- > 0;)
        _data.push_back({list[k].itemCount, record->itemCountList[k], list[k].itemName, false});
    if (scroller) {
        scroller->ReloadData();
        scroller->SetScrollPosition(0);
    }
    // The app may have gone between the last find and the win: the episode is complete on arrival.
    if (!dm->isEventMap && totalItem > 0 && record->totalItemFound >= totalItem) CheckWin();
}

void ItemBarController::RefreshInfoText() {
    const ItemFoundList* record = Record();
    if (itemInfoText)
        itemInfoText->text =
            "Items: " + std::to_string(record ? record->totalItemFound : 0) + "/" + std::to_string(totalItem);
}

// Same counts under the caller's label: "Cups" with 3 of 12 found gives "Cups: 3/12".
void ItemBarController::SetTxtInfoText(const std::string& value) {
    const ItemFoundList* record = Record();
    if (itemInfoText)
        itemInfoText->text = value + ": " + std::to_string(record ? record->totalItemFound : 0) + "/" +
                             std::to_string(totalItem);
}

void ItemBarController::ShowCell(engine::RecyclingCell& cell, int dataIndex) {
    cell.gameObject().name = "Cell " + std::to_string(dataIndex);
    auto* view = cell.GetComponent<ItemCellView>();
    if (!view || dataIndex < 0 || dataIndex >= int(_data.size())) return;
    // The callback brings a click on the cell back to InitializeText with the row's index.
    view->SetData(_data[size_t(dataIndex)], dataIndex, [this](int d, int c) { InitializeText(d, c); });
}

// Null when the list has no cell for the row or the cell has no view, so callers must test it.
ItemCellView* ItemBarController::LiveCell(int row) const {
    if (!scroller) return nullptr;
    engine::RecyclingCell* cell = scroller->GetCellViewAtDataIndex(row);
    return cell ? cell->GetComponent<ItemCellView>() : nullptr;
}

void ItemBarController::GetInfo_OnClick(engine::TouchSelectable& selectable) {
    // Kept for JumpTo_OnClick, which decides at the deselect whether to play the collect sound.
    isSelfSelected = selectable.isSelfSelected();
    engine::GameObject& go = selectable.gameObject();
    if (!OnLayer(go, "Item")) return;
    ItemFoundList* record = Record();
    // Each object counts once, even when it is selected again (pulled by a booster, then tapped).
    if (!record || !counted_.insert(go.GetInstanceID()).second) return;
    const std::string name = PictureName(go);
    auto row =
        std::find_if(_data.begin(), _data.end(), [&](const ScrollerData& r) { return r.itemName == name; });
    if (row == _data.end()) return;
    const int b = int(row - _data.begin());
    // Turns the row back into its place in the record: with five rows, row 1 belongs to entry 3.
    const size_t entry = _data.size() - 1 - size_t(b);
    row->itemFound += 1;
    // The deselect scrolls to this row.
    jumpIndexInput = b;
    record->totalItemFound += 1;
    if (entry < record->itemCountList.size()) record->itemCountList[entry] += 1;
    // The live cell's copy is updated at once, but only a completed row is redrawn here; an
    // unfinished count shows after the reload in JumpTo_OnClick.
    itemFoundCellView = LiveCell(b);
    if (itemFoundCellView) {
        itemFoundCellView->data = *row;
        if (row->isCompleted()) itemFoundCellView->ShowProgress();
    }
    if (auto* item = go.GetComponent<Item>()) {
        if (item->itemCountBubble)
            item->itemCountBubble->text =
                std::to_string(row->itemFound) + "/" + std::to_string(row->itemCount);
        if (item->itemNameBubble) item->itemNameBubble->text = row->itemName;
    }
}

void ItemBarController::JumpTo_OnClick(engine::TouchSelectable& selectable) {
    if (scroller) {
        // The position is put back after the reload, so the jump below starts from where the bar
        // stood.
        const float at = scroller->scrollPosition();
        scroller->ReloadData();
        scroller->SetScrollPosition(at);
    }
    if (OnLayer(selectable.gameObject(), "Item") && !isSelfSelected) {
        if (auto audio = AudioSystem::Instance()) {
            engine::Ref<engine::Camera> cam = engine::Camera::main();
            audio->PlaySound(audio->Sfx(AudioSystem::kSfxCollect),
                             cam ? cam->transform().position() : engine::Vec3{}, 0.7f,
                             engine::Random::Range(0.9f, 1.1f));
            audio->PlayVibrate();
        }
    }
    RefreshInfoText();
    if (onItemClick) onItemClick->Emit();
    // The empty test must come first: with no rows the upper bound of the clamp would be -1, below
    // its lower bound.
    if (scroller && !_data.empty())
        scroller->JumpToDataIndex(std::clamp(jumpIndexInput, 0, int(_data.size()) - 1), 0.5f, 0.5f, false,
                                  scrollerTweenTime, scrollerTweenType);
    // Runs after a deselect on any layer, not just "Item".
    CheckWin();
}

void ItemBarController::CheckWin() {
    const ItemFoundList* record = Record();
    DataManager* dm = Data();
    // A total of 0 must not pass, as 0 found >= 0 needed would win before the rows are built.
    if (winStarted_ || !record || !dm || totalItem <= 0 || record->totalItemFound < totalItem) return;
    // Set before the delayed call, so further deselects during the delay start no second win.
    winStarted_ = true;
    if (dm->isEventMap) return EventWin();
    const GameData& data = *dm->gameData;
    // Logged before OpenLevelEnd advances the counter: level 3 of map 2 gives "win_eposide3_map2".
    Analytics::LogEvent("win_eposide" + std::to_string(data.currentLevel) + "_map" +
                        std::to_string(data.currentMap));
    InitWinningConfetti();
    // Read at the win and carried by value, because the level counter has moved on by the time the
    // popup is chosen.
    const bool firstEpisode = record->mapIndex == 1 && record->levelIndex == 1;
    // Bound to the bar: it dies with the level scene.
    winCall_ = engine::Tween::DelayedCall(
        gameObject(), kWinDelaySeconds, [this, firstEpisode] { OpenLevelEnd(firstEpisode); }, true);
}

void ItemBarController::OpenLevelEnd(bool firstEpisode) {
    DataManager* dm = Data();
    if (!dm) return;
    // The counters and the save come before the popup, so a quit inside the chain keeps the win.
    GameData& data = *dm->gameData;
    // Finishing level 4 stores 5 both as the current level and in the map's own record, and the
    // two must stay equal.
    data.currentLevel += 1;
    data.MapRecord(data.currentMap).currentLv = data.currentLevel;
    dm->SaveGame();
    // Without a popup controller the win is still saved, but no popup opens.
    auto popups = PopupController::Instance();
    if (!popups) return;
    popups->ShowPopup(firstEpisode ? PopupName::PopupReward : PopupName::PopupGiftWin, false, 0);
}

void ItemBarController::EventWin() {
    auto popups = PopupController::Instance();
    if (!popups) return;
    if (!popups->IsInternetAvailable()) {
        winStarted_ = false;  // tested again when the no-internet popup closes, or at the next deselect
        // A wait already running is not doubled by further deselects.
        if (!retry_.IsRunning()) retry_ = StartRoutine(RetryAfterNoInternet());
        return;
    }
    // The callback captures nothing of the bar and fetches the controller again when it runs.
    AdvertisementManager::Instance()->ShowInterstitial(
        [] {
            if (auto p = PopupController::Instance()) p->ShowPopup(PopupName::PopupEventWin, true, 0);
        },
        nullptr, nullptr);
}

engine::Routine ItemBarController::RetryAfterNoInternet() {
    // Gives a no-internet popup one frame to appear before it is looked for.
    co_await engine::NextFrame();
    if (!NoInternetPopupOpen()) co_return;  // none to wait for: the next deselect tests again
    co_await engine::WaitWhile([] { return NoInternetPopupOpen(); });
    CheckWin();
}

void ItemBarController::InitWinningConfetti() {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!winConfetti || !cam) return;
    engine::Vec3 at = cam->transform().position();
    // Takes only x and y from the camera: one at (3, 1, -10) puts the confetti at (3, 1, 0).
    at.z = 0;
    if (engine::GameObject* confetti = engine::Instantiate(winConfetti, at, engine::Quat{}))
        engine::Destroy(confetti, kConfettiSeconds);
}

// At most one row stays expanded. With row 1 open, a click on row 1 closes it, while a click on
// row 0 opens row 0 and closes row 1. A name label whose time is up arrives here too, through its
// cell, and is closed by the same toggle.
void ItemBarController::InitializeText(int dataIndex, int) {
    for (int r = 0; r < int(_data.size()); ++r)
        _data[size_t(r)].isExpanded = r == dataIndex ? !_data[size_t(r)].isExpanded : false;
    if (scroller) {
        const float at = scroller->scrollPosition();
        scroller->ReloadData();
        scroller->SetScrollPosition(at);
    }
}

engine::Vec3 ItemBarController::GetPositionItem(const std::string& name) {
    ItemCellView* found = nullptr;
    // The loop does not stop at a match, so the last row with the name decides, and jumpIndexInput
    // is left on it.
    for (int r = 0; r < int(_data.size()); ++r) {
        if (_data[size_t(r)].itemName != name) continue;
        jumpIndexInput = r;
        found = LiveCell(r);
    }
    if (found) {
        itemFoundCellView = found;
        return found->transform().position();
    }
    // No row lists it: the bar's centre.
    engine::Transform& bar = scroller ? scroller->transform() : transform();
    if (auto* rect = engine::RectTransform::Of(&bar)) {
        // The mean of two opposite corners is the centre: (0, 0) and (4, 2) give (2, 1).
        auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!cam) return bar.position();
    // A bar without a rect transform falls back to the middle of the view's bottom edge.
    engine::Bounds view = cam->viewBounds();
    return {view.center().x, view.min.y, 0};
}

}  // namespace game

ENGINE_COMPONENT(game::ItemBarController)
