#pragma once
// The item bar of the level screen: one row per object name of the episode (the find list reversed)
// with its icon and found/needed count. It counts an object when it is selected, scrolls to its row and
// tests for the win after every deselect, and gives the find step the flight target of a found object.
// The win runs once per episode: confetti, and one second later the episode counter advances and the
// first popup of the level end opens (on an event map: the event win popup after a connection test).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/IDataPersistence.h"
#include "core/LevelDatabase.h"
#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RecyclingListSource.h"
#include "engine/ui/Text.h"
#include "level_screen/ItemCellView.h"
#include "level_screen/ScrollerData.h"

namespace game {

class ItemFoundList;

// The copy that wakes last is the instance; Get() also finds an unregistered active one.
class ItemBarController
    : public engine::SingletonComponent<ItemBarController,
                                        engine::SingletonPolicy{.firstUse = engine::FirstUse::FindActive}>,
      public engine::RecyclingListSource,
      public IDataPersistence {
public:
    static constexpr float kCellSize = 136;       // canvas units per row
    static constexpr float kLookAhead = 5000;     // canvas units: every row keeps a live cell
    static constexpr float kWinDelaySeconds = 1;  // real time between the last find and the level end

    std::vector<ScrollerData> _data;
    engine::Ref<engine::RecyclingList> scroller;
    int jumpIndexInput = 0;
    engine::Ref<engine::Template> itemCellViewPrefab;
    engine::Ease scrollerTweenType = engine::Ease::OutQuad;
    float scrollerTweenTime = 0.3f;  // seconds
    engine::Ref<ItemCellView> itemFoundCellView;
    engine::Ref<LevelDatabase> levelDatabase;
    engine::Ref<engine::Text> mapInfo;
    engine::Ref<engine::Text> itemInfoText;
    int totalItem = 0;
    std::string currentMapName;
    int currentMapIndex = 0;
    int currentLvIndex = 0;
    int currentEventIndex = 0;
    bool isAwaked = false;
    engine::Ref<GameEvent> onItemClick;
    bool isSelfSelected = false;
    engine::Ref<engine::Template> winConfetti;  // a particle effect made at the camera at the win

    // World position of the live cell of the last row listing name; the bar's centre when none does.
    engine::Vec3 GetPositionItem(const std::string& name);
    void GetInfo_OnClick(engine::TouchSelectable& selectable);
    void JumpTo_OnClick(engine::TouchSelectable& selectable);
    // The win test (found >= needed) and, once per episode, the win.
    void CheckWin();
    void InitWinningConfetti();
    // A cell's action: toggles the row's name label and closes every other.
    void InitializeText(int dataIndex, int cellViewIndex);
    void SetTxtInfoText(const std::string& value);
    // Builds the rows from the find list and the spawner's record (a new one when it has none).
    void InsertScrollerItem();

    bool winStarted() const { return winStarted_; }

    int CellCount() override { return int(_data.size()); }
    float CellSize(int) override { return kCellSize; }
    void ShowCell(engine::RecyclingCell& cell, int dataIndex) override;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetMapID();
    void LoadData();
    void RefreshInfoText();
    void OpenLevelEnd(bool firstEpisode);
    void EventWin();
    engine::Routine RetryAfterNoInternet();
    ItemCellView* LiveCell(int row) const;
    static ItemFoundList* Record();

    std::set<uint64_t> counted_;  // instance ids of the objects counted
    bool winStarted_ = false;
    engine::TweenHandle winCall_;
    engine::RoutineHandle retry_;
    engine::Connection selected_, deselected_;
};

}  // namespace game
