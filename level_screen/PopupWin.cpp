/*
 * Runs the win popup: it saves, moves the progress ring and sends the player on. Start works out
 * the ring's fill from the live record and the next map's card, and the end of the ring's tween
 * decides whether that map unlocks. Both exits pass through Leave, which blocks further presses,
 * and then load the play scene. The next episode goes by way of an interstitial; the next map
 * first moves the record to that map. Code that runs after the popup is gone works from copied
 * references or looks its objects up again.
 */
#include "level_screen/PopupWin.h"

#include <algorithm>
#include <cmath>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "core/MapCellDataSO.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTween.h"
#include "level_screen/UIGame.h"
#include "services/AppInterstitialAdManager_Admob_Image.h"

namespace game {

namespace {
constexpr float kFillTolerance = 1e-4f;
constexpr float kLockScaleSeconds = 1.0f;
constexpr float kLockDelaySeconds = 1.2f;

GameData* Record() {
    return DataManager::Record();
}

// Keeps a fill valid when the level is past the requirement: L = 9 with R = 5 would otherwise give
// -0.6.
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// The callback is handed to the loader. Without a loader it is dropped, so nothing that a caller
// puts in it will run.
void StartNextScene(std::function<void()> whenLoaded) {
    if (auto loader = LoadSceneManager::Instance())
        loader->LoadScene(LoadSceneManager::kScenePlay, PopupWin::kLoadSeconds, true, std::move(whenLoaded));
    else
        engine::Log::Error("PopupWin: no LoadSceneManager, so no next scene");
}
}  // namespace

void PopupWin::Fields(engine::Fields& f) {
    Popup::Fields(f);
    f("nextMapCircle", nextMapCircle);
    f("donePercentageImage", donePercentageImage);
    f("nextEpsBtn", nextEpsBtn);
    f("btnNextMap", btnNextMap);
    f("btnNextMapIcon", btnNextMapIcon);
    f("mapStatus", mapStatus);
    f("curMapIndex", curMapIndex);
    f("nextMapRequiredLvIndex", nextMapRequiredLvIndex);
    f("donePercentage", donePercentage);
}

// L is already the next episode, so L - 2 episodes were done before this win and L - 1 after it.
// With R = 5 and L = 6 the ring goes from 0.2 to 0, which unlocks the map. R of 0 means no next
// map and leaves the ring full, which also avoids a division by zero.
float PopupWin::FillBefore(int L, int R) {
    return R <= 0 ? 1.0f : Clamp01(1.0f - static_cast<float>(L - 2) / static_cast<float>(R));
}

float PopupWin::FillAfter(int L, int R) {
    return R <= 0 ? 1.0f : Clamp01(1.0f - static_cast<float>(L - 1) / static_cast<float>(R));
}

void PopupWin::Awake() {
    audioSystem = AudioSystem::Instance();
    if (btnNextMap) nextMap_ = btnNextMap->onClick.Connect([this] { NextMap(); });
}

void PopupWin::OnEnable() {
    if (btnNextMap) btnNextMap->interactable = false;
    // Switching the popup off and on again must not revive a button after an exit was taken.
    if (nextEpsBtn) nextEpsBtn->interactable = !leaving_;
}

void PopupWin::Start() {
    // The episode's save and the way on come first, whatever the next map's card says.
    if (nextEpsBtn) nextEps_ = nextEpsBtn->onClick.Connect([this] { NextEps(); });
    if (DataManager::instance) DataManager::instance->SaveGame();
    DailyTaskManager::Report(TypeTask::Finish1Episode);
    if (mapStatus) mapStatus->transform().SetLocalScale(engine::Vec3{1, 1, 1});
    GameData* data = Record();
    curMapIndex = data ? data->currentMap : 1;
    engine::Ref<MapCellDataSO> nextCard = ResManager::GetMapCellDataByIndex(curMapIndex + 1);
    // A missing card and a requirement of zero or less both end as 0, the value hasNextMap reads
    // as no next map.
    nextMapRequiredLvIndex = nextCard ? std::max(0, nextCard->levelRequired) : 0;
    int L = data ? data->currentLevel : 1;
    donePercentage = FillAfter(L, nextMapRequiredLvIndex);
    if (nextMapCircle) {
        engine::Ref<MapCellDataSO> card = ResManager::GetMapCellDataByIndex(curMapIndex);
        nextMapCircle->sprite = card ? card->nextMapCircle : engine::Ref<engine::Sprite>();
        nextMapCircle->SetEnabled(bool(nextMapCircle->sprite));  // no picture rather than a blank square
    }
    if (donePercentageImage) {
        donePercentageImage->fillAmount = FillBefore(L, nextMapRequiredLvIndex);
        if (hasNextMap()) {
            // The tween's callback can come after the popup is destroyed, so it holds a reference
            // it can test instead of a bare this.
            engine::Ref<PopupWin> self(this);
            engine::UiTween::FillAmount(*donePercentageImage, donePercentage, kRingSeconds)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([self] {
                    if (!self || !self->donePercentageImage) return;
                    // The tween ends after each win, but only an emptied ring means the map is
                    // reached. A fill of 0.2 stops here; the tolerance absorbs float rounding
                    // around 0.
                    if (std::fabs(self->donePercentageImage->fillAmount) > kFillTolerance) return;
                    self->AnimationUnlock();
                    DailyTaskManager::Report(TypeTask::Finish1Map);
                    DailyTaskManager::Report(TypeTask::Finish2Map);
                });
        }
    }
    SetScaleBtn();
    UpDateUiBtn();
}

void PopupWin::AnimationUnlock() {
    // The flag lets the unlock run once, so the icon's click is connected a single time and the
    // lock animation is not started again.
    if (unlocked_ || !hasNextMap()) return;
    unlocked_ = true;
    if (mapStatus && mapStatus->skeletonData) {
        mapStatus->SetAnimation(0, "unlock", false);
        mapStatus->AddAnimation(0, "unlock", false);
    }
    if (btnNextMap) btnNextMap->interactable = !leaving_;
    if (mapStatus)
        engine::Tween::Scale(mapStatus->transform(), 0.0f, kLockScaleSeconds)
            .SetDelay(kLockDelaySeconds)
            .SetEase(engine::Ease::InBack);
    // The icon is connected only here, so until the unlock a press on it does nothing.
    if (btnNextMapIcon) nextMapIcon_ = btnNextMapIcon->onClick.Connect([this] { NextMap(); });
}

void PopupWin::SetScaleBtn() {
    // Both buttons start at scale zero and grow after the same delay. The list holds copies of the
    // references, so an empty one has to be skipped.
    for (const auto& button : {btnNextMap, nextEpsBtn}) {
        if (!button) continue;
        button->transform().SetLocalScale(engine::Vec3{0, 0, 0});
        engine::Tween::Scale(button->transform(), 1.0f, kButtonScaleSeconds)
            .SetDelay(kButtonDelaySeconds)
            .SetEase(engine::Ease::OutBack);
    }
}

void PopupWin::UpDateUiBtn() {
    // No next map to go to: on the last map with a card, and on map 6.
    if (btnNextMap && (curMapIndex == kMapWithoutNextButton || !hasNextMap()))
        btnNextMap->gameObject().SetActive(false);
}

void PopupWin::Hide() {
    if (!BeginHide()) return;
    ShowBackScreen(false);
    engine::Destroy(&gameObject());
}

void PopupWin::Leave() {
    leaving_ = true;
    for (const auto& button : {nextEpsBtn, btnNextMap, btnNextMapIcon})
        if (button) button->interactable = false;
}

void PopupWin::NextEps() {
    if (leaving_ || hiding()) return;
    // Leaving before the interstitial is asked for means a second press cannot request another one
    // while the first is pending.
    Leave();
    engine::Ref<PopupWin> self(this);
    // However the interstitial ends, the next episode loads once, and not at all once the popup is gone.
    auto go = [self] {
        if (self) self->ActionSucesNexAps();
    };
    if (auto ads = AppInterstitialAdManager_Admob_Image::Instance())
        ads->ShowInterstitial(
            go, [] {}, go);
    else
        ActionSucesNexAps();
}

void PopupWin::ActionSucesNexAps() {
    if (hiding()) return;
    if (nextEpsBtn) nextEpsBtn->interactable = false;
    if (audioSystem) audioSystem->PlayButton();
    // Hide destroys this popup, so the controller is copied first. Its count is set to 0 by hand
    // at the end because Hide does not lower it.
    engine::Ref<PopupController> controller = popupController;
    Hide();
    StartNextScene([] {
        // The record is read when the scene has loaded, not captured. On map 1, or at level 2 of
        // any map, the start popup is not opened; the tutorial check runs either way.
        GameData* data = Record();
        if (data && data->currentLevel != 2 && data->currentMap != 1)
            if (auto c = PopupController::Instance()) c->OpenPopupStarted();
        if (auto ui = UIGame::Instance()) ui->CheckTut();
    });
    if (controller) controller->countPopupShow = 0;
}

// Both calls during one move to the next map find the same record, because the search uses
// curMapIndex and not the live currentMap. From map 2 it looks for mapIndex 3 and, if there is
// none, appends one that starts at level 1. The result is a position in the list, not a map
// number.
int PopupWin::NextMapDataIndex() {
    GameData* data = Record();
    if (!data || !hasNextMap()) return -1;
    int next = curMapIndex + 1;
    auto& maps = data->mapDatas;
    auto found =
        std::find_if(maps.begin(), maps.end(), [next](const MapData& m) { return m.mapIndex == next; });
    if (found != maps.end()) return static_cast<int>(found - maps.begin());
    MapData made;
    made.mapIndex = next;
    made.currentLv = 1;
    maps.push_back(made);
    return static_cast<int>(maps.size()) - 1;
}

void PopupWin::NextMap() {
    if (leaving_ || hiding()) return;
    // Leaving map 1 needs no connection; later maps do.
    if (curMapIndex != 1 && (!popupController || !popupController->IsInternetAvailable())) return;
    // Checked before Leave, so a refusal leaves the buttons usable, and it also ensures that the
    // record exists before currentMap moves on.
    if (NextMapDataIndex() < 0) return;
    Leave();
    Record()->currentMap += 1;
    ActionSucessNextMap();
}

void PopupWin::ActionSucessNextMap() {
    GameData* data = Record();
    int index = NextMapDataIndex();  // curMapIndex is still the map just won
    if (!data || index < 0) return;
    // The level comes from the map's own record, so a map played before resumes where it stood.
    data->currentLevel = data->mapDatas[index].currentLv;
    if (popupController) popupController->countPopupShow = 0;
    if (audioSystem) {
        audioSystem->StopMusic();
        audioSystem->PlaySound(audioSystem->Sfx(AudioSystem::kSfxButton), transform().position(), 1,
                               engine::Random::Range(0.95f, 1.05f));
    }
    engine::Ref<PopupController> controller = popupController;
    StartNextScene([controller] {
        if (controller) controller->OpenPopupStarted();
    });
    Hide();
}

}  // namespace game

ENGINE_COMPONENT(game::PopupWin)
