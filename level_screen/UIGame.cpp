/*
 * Runs the level screen: the coin and key counters, the collapsible item bar, the camera's lower
 * border, the booster buttons and the timed popups. Start wires the buttons and, except on event
 * maps, starts the booster and reminder countdowns, which hold still during a scene change and put
 * off their popup while another is open. Collected coins become grants shared by this screen and
 * their flight; whichever settles a grant first pays it, be it landing, save or destruction. The
 * counter follows the live record, so code that pays coins only has to change that record.
 */
#include "level_screen/UIGame.h"

#include <algorithm>
#include <optional>

#include "core/AudioSystem.h"
#include "core/CounterShake.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/LoadSceneManager.h"
#include "core/MapCellDataSO.h"
#include "core/PopupController.h"
#include "core/ResManager.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "daily/SpinUltility.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MethodRegistry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/UiTween.h"
#include "level/TapRoad.h"
#include "level_screen/ItemCompass.h"
#include "level_screen/ItemHint.h"
#include "level_screen/ItemMagnet.h"
#include "level_screen/UISpinCollapse.h"
#include "services/AdvertisementManager.h"
#include "tutorial/PopupTutBooster.h"
#include "tutorial/TutInteractable.h"
#include "tutorial/TutItem.h"

namespace game {

namespace {
constexpr float kParticleFlightSeconds = 0.6f;
constexpr float kReminderFirstSeconds = 60, kReminderRetrySeconds = 15;
constexpr float kRateFirstSeconds = 20, kRateRetrySeconds = 3;
constexpr int kBoosterPromptAfterShown = 45, kBoosterPromptRetry = 35;
constexpr float kPulseRhythmSeconds = 4;
constexpr float kSceneChangeSeconds = 1.5f;

// The pointer is borrowed and may be null. The routines here fetch it again after a wait instead
// of keeping it across one.
DataManager* Data() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm.get() : nullptr;
}
GameData* LiveRecord() {
    DataManager* dm = Data();
    return dm ? dm->gameData.get() : nullptr;
}
bool PopupOpen() {
    auto popups = PopupController::instance;
    return popups && popups->countPopupShow > 0;
}
void Open(PopupName name, bool rectangle) {
    if (auto popups = PopupController::Instance()) popups->ShowPopup(name, rectangle, 0);
}
// Once the scene change away from the level has begun, no timed popup may open.
bool SceneLeaving() {
    auto loader = LoadSceneManager::instance;
    return loader && loader->IsChangingScene();
}
void ButtonSound() {
    if (auto audio = AudioSystem::Instance()) audio->PlayButton();
}
// Walks the cards upward from map 2 until one is missing, so a gap in the numbering ends the count
// there. With cards 1 to 4 the result is 4; it is never below 1.
int LastMap() {
    int last = 1;
    while (ResManager::GetMapCellDataByIndex(last + 1)) ++last;
    return last;
}
}  // namespace

void UIGame::Fields(engine::Fields& f) {
    f("btnSetting", btnSetting);
    f("redNotif", redNotif);
    f("uiCountdownTimerEvent", uiCountdownTimerEvent);
    f("UICanvas", UICanvas);
    f("camPinch", camPinch);
    f("map", map);
    f("botUIPos", botUIPos);
    f("botUIInfoBar", botUIInfoBar);
    f("collapseSize", collapseSize);
    f("collapseButton", collapseButton);
    f("uiSpinCollapse", uiSpinCollapse);
    f("uiTop", uiTop);
    f("arrow", arrow);
    f("arrowSprite", arrowSprite);
    f("collapseBarEase", collapseBarEase);
    f("tweenBarDura", tweenBarDura);
    f("itemHint", itemHint);
    f("itemMagnet", itemMagnet);
    f("itemCompass", itemCompass);
    f("boosterButtons", boosterButtons);
    f("coinShopBtn", coinShopBtn);
    f("coinImage", coinImage);
    f("coinText", coinText);
    f("btnSlide", btnSlide);
    f("btnNextMap", btnNextMap);
    f("btnNextEps", btnNextEps);
    f("tut", tut);
    f("imgKey", imgKey);
    f("objkey", objkey);
    f("txtNumberOffKey", txtNumberOffKey);
}

void UIGame::Awake() {
    SingletonComponent::Awake();
    // The collider gives the first size of the map; SetBorderByMapSize or the event map's default
    // in Start can replace it.
    if (map)
        if (auto* box = map->GetComponent<engine::BoxCollider2D>()) mapSize = box->size;
}

void UIGame::OnEnable() {
    DataManager* dm = Data();
    isEventMap = dm && dm->isEventMap;
    if (const GameData* data = LiveRecord()) {
        UpdateTextNumberKey(data->key);
        // The key display is hidden on the very first episode, map 1 level 1, and shown on the
        // others.
        if (objkey) objkey->SetActive(!(data->currentMap == 1 && data->currentLevel == 1));
    }
    // Both connections capture this, so OnDisable has to cut them; enabling the screen again makes
    // new ones.
    coinCollect_ =
        TapRoad::OnDeselected(TapStage::LevelScreen, [this](engine::TouchSelectable& s) { CoinCollect(s); });
    keyChanged_ = DataManager::OnKeyChanged.Connect([this](int n) { UpdateTextNumberKey(n); });
}

void UIGame::OnDisable() {
    coinCollect_.Disconnect();
    keyChanged_.Disconnect();
}

void UIGame::OnDestroy() {
    // This comes before the base class's teardown. Grants already paid are skipped, so a landing
    // just before does not count twice.
    GrantAll(LiveRecord());  // a flight cut short by a scene change or the quit still pays
    SingletonComponent::OnDestroy();
}

void UIGame::ConnectButtons() {
    auto on = [this](const engine::Ref<engine::Button>& b, std::function<void()> fn) {
        // The connections are kept in buttons_ for the life of the screen, and a button the scene
        // does not set is passed over.
        if (b) buttons_.push_back(b->onClick.Connect(std::move(fn)));
    };
    on(collapseButton, [this] { CollapseUIItemBar_OnClick(); });
    on(btnSetting, [] {
        Open(PopupName::PopupSettingGame, true);
        ButtonSound();
    });
    on(coinShopBtn, [] {
        Open(PopupName::PopupShop, false);
        ButtonSound();
    });
    on(btnSlide, [] { Open(PopupName::PopupShop, false); });
    on(btnNextMap, [this] { NextMap(); });
    on(btnNextEps, [this] { NextEpisode(); });
}

void UIGame::Start() {
    ConnectButtons();
    if (coinText) coinText->text = std::to_string(coins);
    CheckRedNotifAtStart();
    // The resting height is taken from the scene, so this must run before the bar is first moved.
    // With a height of 0 and a collapseSize of 150 the collapsed position is -150.
    if (botUIPos) normalPos = botUIPos->anchoredPosition().y;
    collapsePos = normalPos - collapseSize;
    const GameData* data = LiveRecord();
    // The rating is asked for on map 1, level 3 only, and no more once isPopupRate is set.
    if (data && data->currentMap == 1 && data->currentLevel == 3 && !data->isPopupRate)
        StartRoutine(OpenPopupRateWindow(kRateFirstSeconds));
    if (isEventMap) {
        // An event map keeps the button at index 0, hides the other two, and returns before the
        // booster prompts and the reminder are started.
        HideBooster(1);
        HideBooster(2);
        if (uiCountdownTimerEvent) uiCountdownTimerEvent->SetActive(true);
        if (!mapSizeReported_) mapSize = {kEventMapWidth, kEventMapHeight};  // the map may have come first
        return;
    }
    StartRoutine(CountDownTutBooster());
    StartCountDownShowNotiff(kReminderFirstSeconds);
}

// The button stays an active object: it is made invisible and deaf to touches, and touches pass
// through to what lies behind it.
void UIGame::HideBooster(int booster) {
    if (size_t(booster) >= boosterButtons.size() || !boosterButtons[size_t(booster)]) return;
    engine::GameObject& button = boosterButtons[size_t(booster)]->gameObject();
    auto* group = button.GetOrAddComponent<engine::FadingGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksTouches = false;
}

void UIGame::Update() {
    const GameData* data = LiveRecord();
    // coins is the number last shown. Comparing it each frame catches a change from any source,
    // and the text shakes only when the number differs.
    if (!data || data->coin == coins) return;
    coins = data->coin;
    if (!coinText) return;
    CounterShake{}.Run(*coinText, std::to_string(coins));
}

void UIGame::FixedUpdate() {
    UpdateMapBorder();
}

// Lowers the map's bottom edge by the height the bar covers, turned from canvas units into world
// units: half the canvas height matches cameraSize. With a map 20 high, cameraSize 5, a strip of
// 200, a bar at 0 and a canvas of 1000, the factor is 1 + 0.5 * 0.4 and the result -12 instead of
// -10.
float UIGame::MinYForBar(float mapHeight, float cameraSize, float stripHeight, float barHeight,
                         float canvasHeight) {
    const float half = mapHeight / 2;
    // Without a map or canvas height there is nothing to scale by, so the plain bottom edge is
    // returned and no division by zero happens.
    if (half <= 0 || canvasHeight <= 0) return -half;
    return -half * (1 + (cameraSize / half) * ((stripHeight + barHeight) / (canvasHeight / 2)));
}

void UIGame::UpdateMapBorder() {
    engine::Ref<engine::Camera> cam = engine::Camera::main();
    if (!map || !cam) return;
    camSize = cam->orthographicSize;
    // The canvas takes its size from the screen after the level screen is made: read it here.
    if (UICanvas && UICanvas->rect().height > 0) canvasYSize = UICanvas->rect().height;
    const float b = botUIInfoBar ? botUIInfoBar->rect().height : 0;
    // The bar's current position enters the sum, so while the bar slides the lower border moves
    // with it from step to step.
    const float c = botUIPos ? botUIPos->anchoredPosition().y : 0;
    map->MinX = -mapSize.x / 2;
    map->MaxX = mapSize.x / 2;
    map->MaxY = mapSize.y / 2;
    map->MinY = MinYForBar(mapSize.y, camSize, b, c, canvasYSize);
}

void UIGame::SetBorderByMapSize(engine::Vec2 size) {
    mapSize = size;
    // Tells Start that a real size has come in, so that it does not put the event map's default
    // over it.
    mapSizeReported_ = true;
}

void UIGame::CollapseUIItemBar_OnClick() {
    isCollapsed = !isCollapsed;
    if (arrow && arrowSprite.size() >= 2) arrow->sprite = arrowSprite[isCollapsed ? 0 : 1];
    // A second press mid-way starts from where the bar is now.
    if (botUIPos) {
        engine::Tween::Kill(*botUIPos);
        engine::UiTween::AnchoredPosition(
            *botUIPos, {botUIPos->anchoredPosition().x, isCollapsed ? collapsePos : normalPos}, tweenBarDura)
            .SetEase(collapseBarEase);
    }
    if (uiTop) {
        engine::Tween::Kill(*uiTop);
        engine::UiTween::AnchoredPosition(
            *uiTop, {uiTop->anchoredPosition().x, isCollapsed ? kBarTopCollapsed : kBarTopShown},
            tweenBarDura)
            .SetEase(collapseBarEase);
    }
    // Any press on the bar's button, whether it closes or opens the bar, also folds an open spin
    // panel.
    if (uiSpinCollapse && !uiSpinCollapse->isCollapsed) uiSpinCollapse->CollapseUISpin();
}

void UIGame::CheckTut() {
    const GameData* data = LiveRecord();
    if (!data || !tut || data->currentMap != 1) return;
    // The two tutorials share one object and differ by component: level 1 uses TutItem, level 2
    // TutInteractable. The components are set before the object is switched on, so the wrong one
    // is not left running with it. A tutorial marked done in the record is not shown again.
    auto* finding = tut->GetComponent<TutItem>();
    auto* containers = tut->GetComponent<TutInteractable>();
    if (data->currentLevel == 1 && !data->tutItem) {
        if (finding) finding->SetEnabled(true);
        tut->SetActive(true);
    } else if (data->currentLevel == 2 && !data->tutItemInteractable) {
        if (finding) finding->SetEnabled(false);
        if (containers) containers->SetEnabled(true);
        tut->SetActive(true);
    }
}

engine::Ref<engine::Transform> UIGame::GetGiftPosition(TypesGit type) const {
    // These numbers are positions in boosterButtons, so the order set in the scene must be light
    // bulb, magnet, magnifying glass. An unknown type is logged; a button that is not set just
    // gives an empty result.
    int booster = type == TypesGit::LightBulb         ? 0
                  : type == TypesGit::Magnet          ? 1
                  : type == TypesGit::MagnifyingGlass ? 2
                                                      : -1;
    if (booster < 0) {
        engine::Log::Error("Unknown gift type: ", int(type));
        return {};
    }
    if (size_t(booster) >= boosterButtons.size() || !boosterButtons[size_t(booster)]) return {};
    return engine::Ref<engine::Transform>(boosterButtons[size_t(booster)].get());
}

void UIGame::ReduceInterAdsTime(float delaytime) {
    auto ads = AdvertisementManager::Instance();
    if (!ads) return;
    const float x = ads->forceAdsCountdown;
    // A running countdown gets delaytime less 5 added, so 30 with a delaytime of 10 becomes 35.
    // One at zero or below starts afresh at delaytime.
    ads->forceAdsCountdown = x > 0 ? x + delaytime - 5 : delaytime;
}

void UIGame::CheckRedNotifAtStart() {
    SpinUltility::UpdateSpinCount();  // a new date renews the allowance here too
    if (redNotif) redNotif->SetActive(SpinUltility::AvailableFreeSpin() || SpinUltility::AvailableAdSpin());
}

void UIGame::UpdateTextNumberKey(int numberOff) {
    if (txtNumberOffKey) txtNumberOffKey->text = std::to_string(numberOff);
}

void UIGame::OnCoinParticleEnd(int rewardAmount) {
    // Only the record changes here; Update notices the difference and refreshes the counter.
    if (GameData* data = LiveRecord()) data->coin += rewardAmount;
}

void UIGame::NextMap() {
    GameData* data = LiveRecord();
    auto loader = LoadSceneManager::Instance();
    if (!data || !loader || leaving_) return;
    // Tested before leaving_ is set, so a press on the last map changes nothing and the screen
    // stays usable.
    if (data->currentMap >= LastMap()) {
        engine::Log::Info("next map: this is the last map");
        return;
    }
    leaving_ = true;
    data->currentMap += 1;
    // The level belongs to the old map, so it goes back to 1 together with the change of map.
    data->currentLevel = 1;
    if (auto audio = AudioSystem::Instance()) {
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxButton), transform().position(), 1,
                         engine::Random::Range(0.95f, 1.05f));
        audio->StopMusic();
    }
    loader->LoadScene(LoadSceneManager::kScenePlay, kSceneChangeSeconds, false);
}

void UIGame::NextEpisode() {
    GameData* data = LiveRecord();
    auto loader = LoadSceneManager::Instance();
    if (!data || !loader || leaving_) return;
    // Set before the level is raised, so a second press during the scene change cannot skip an
    // episode.
    leaving_ = true;
    data->currentLevel += 1;
    loader->LoadScene(LoadSceneManager::kScenePlay, kSceneChangeSeconds, false);
}

engine::Routine UIGame::CountDownTutBooster() {
    while (true) {
        const GameData* data = LiveRecord();
        // The routine ends for good once all three boosters have been introduced, or when there is
        // no record to read.
        if (!data || (data->firstTutLightBulb && data->firstTutMagnet && data->firstTutCompass)) co_return;
        co_await engine::WaitSeconds(1);
        // No count behind the loading screen: the level arrives under it, and a change away ends it.
        if (SceneLeaving()) continue;
        // The test is for exactly 0, so CountShowTut has to set a new positive count each time or
        // no further prompt would come.
        if (--timeCountShowTutBooster == 0) CountShowTut();
    }
}

void UIGame::CountShowTut() {
    GameData* data = LiveRecord();
    if (!data) return;
    // The prompt waits while another popup or the tutorial is up, and until the first tutorial is
    // done; it then tries again after 35 counted seconds.
    if (PopupOpen() || !data->tutItem || (tut && tut->activeSelf())) {
        engine::Log::Error("Add time");
        timeCountShowTutBooster = kBoosterPromptRetry;
        return;
    }
    // Each booster once, in the order light bulb, magnet, compass; its flag is set as its prompt opens.
    std::optional<TypesGit> kind;
    // The compass flag must still be unset in both branches. With no flags set the bulb is chosen,
    // with the bulb's flag the magnet, and with both of those the compass.
    if (!data->firstTutCompass && !data->firstTutMagnet) {
        kind = data->firstTutLightBulb ? TypesGit::Magnet : TypesGit::LightBulb;
        if (data->firstTutLightBulb)
            data->firstTutMagnet = true;
        else
            data->firstTutLightBulb = true;
    } else if (!data->firstTutCompass && data->firstTutLightBulb) {
        kind = TypesGit::MagnifyingGlass;
        data->firstTutCompass = true;
    }
    if (kind) {
        Open(PopupName::PopupTutBooster, false);
        // The instance is read after Open, so that the popup now live is the one told which
        // booster to introduce.
        if (auto intro = PopupTutBooster::instance)
            intro->SetTypeGift(*kind);
        else
            engine::Log::Info("PopupTutBooster: no live instance for SetTypeGift ", int(*kind));
    }
    timeCountShowTutBooster = kBoosterPromptAfterShown;
}

void UIGame::StartCountDownShowNotiff(float initialTime) {
    // Stopping the old countdown keeps a single one running. A retry calls this from inside the
    // routine whose handle is stopped, so that call has to stay the routine's last step.
    StopRoutine(corotineCountShowPopupNotif);
    corotineCountShowPopupNotif = StartRoutine(CountDownShowNotiff(initialTime));
}

engine::Routine UIGame::CountDownShowNotiff(float initialTime) {
    while (timeShowPopup < initialTime) {
        co_await engine::NextFrame();
        // As the booster prompts: no count behind the loading screen, under which the level arrives and
        // a change away ends it.
        if (!SceneLeaving()) timeShowPopup += engine::Time::deltaTime();
    }
    // The elapsed time is a member and outlasts the routine. Without this reset a retry would find
    // 60 seconds already counted and skip its wait of 15.
    timeShowPopup = 0;
    if (!PopupOpen()) {
        Open(PopupName::PopupNotification, true);
        // The countdown is over, so its handle is cleared; a later start then has no finished
        // routine to stop.
        corotineCountShowPopupNotif = {};
    } else {
        StartCountDownShowNotiff(kReminderRetrySeconds);
    }
}

engine::Routine UIGame::OpenPopupRateWindow(float delay) {
    co_await engine::WaitSeconds(delay);
    // A scene change ends the attempt with no retry, whereas an open popup only puts it off by 3
    // seconds.
    if (SceneLeaving()) co_return;
    if (PopupOpen()) {
        StartRoutine(OpenPopupRateWindow(kRateRetrySeconds));
        co_return;
    }
    Open(PopupName::PopupRate, true);
    // Marked only once the popup has been asked for, so an episode left too early still gets the
    // question next time.
    if (GameData* data = LiveRecord()) data->isPopupRate = true;
}

void UIGame::RunZoomBooster() {
    // zoomRoutine_ holds one handle, so call StopZoomBooster before starting the pulses again.
    zoomRoutine_ = StartRoutine(HandleZoomALlBooster());
}

void UIGame::StopZoomBooster() {
    StopRoutine(zoomRoutine_);
    for (const auto& button : boosterButtons) {
        if (!button) continue;
        engine::Tween::Kill(*button);
        button->SetLocalScale({1, 1, 1});  // a pulse cut short leaves no button enlarged
    }
}

// A turn comes every 4 seconds, but a pulse sequence lasts 7, so each second turn finds one active
// and is skipped. The button at index 0 starts at 0 seconds, index 2 at 8, index 1 at 16, and
// index 0 again at 24.
engine::Routine UIGame::HandleZoomALlBooster() {
    while (true) {
        for (int booster = 0; booster < 3; ++booster) {
            ZoomBooster(booster);
            co_await engine::WaitSeconds(kPulseRhythmSeconds);
        }
    }
}

void UIGame::ZoomBooster(int booster) {
    if (zoomSequence.IsActive() || size_t(booster) >= boosterButtons.size() ||
        !boosterButtons[size_t(booster)])
        return;
    engine::Transform& button = *boosterButtons[size_t(booster)];
    zoomSequence = engine::Tween::NewSequence(button);
    // The 3 second pauses on both sides are part of the sequence and keep it active: 3 + 0.5 + 0.5
    // + 3 makes 7 seconds, of which one shows movement.
    zoomSequence.AppendInterval(3)
        .Append(engine::Tween::Scale(button, 1.2f, 0.5f))
        .Append(engine::Tween::Scale(button, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce))
        .AppendInterval(3);
}

void UIGame::LoadData(GameData& data) {
    // Taking the stored number over here keeps Update from shaking the counter for coins the
    // player already had.
    coins = data.coin;
}

void UIGame::SaveData(GameData& data) {
    // Coins still in flight are paid into the record being saved, so a save in mid-flight includes
    // them. Their landing then finds the grant settled and adds nothing.
    GrantAll(&data);
}

int UIGame::pendingCoins() const {
    int n = 0;
    // A landed coin's grant can stay in the list until the next GrantAll, so paid ones count as 0.
    for (const auto& g : grants_) n += g->granted ? 0 : g->amount;
    return n;
}

void UIGame::Grant(CoinGrant& grant, GameData* data) {
    // Makes a second payment impossible whoever calls first. Without a record the grant stays
    // open, so a later save can still pay it.
    if (grant.granted || !data) return;
    grant.granted = true;
    data->coin += grant.amount;
}

void UIGame::GrantAll(GameData* data) {
    for (const auto& g : grants_) Grant(*g, data);
    // Only settled grants are dropped; with a null record none are paid and the list stays as it
    // was.
    std::erase_if(grants_, [](const std::shared_ptr<CoinGrant>& g) { return g->granted; });
}

void UIGame::CoinCollect(engine::TouchSelectable& selectable) {
    engine::GameObject& go = selectable.gameObject();
    const int coinLayer = engine::Layers::NameToLayer("Coin");
    const int stackLayer = engine::Layers::NameToLayer("CoinStack");
    // Negative layers are turned away first, so that one cannot match a layer name lookup that
    // gave a negative number.
    if (go.layer < 0 || (go.layer != coinLayer && go.layer != stackLayer)) return;
    if (go.layer == coinLayer) {
        DailyTaskManager::Report(TypeTask::Collect20MiniCoins);
        auto grant = std::make_shared<CoinGrant>();
        grant->amount = kCoinsPerCoin;
        // The list and the flight's callback share the grant, so either may settle it and the
        // other sees that it is done.
        grants_.push_back(grant);
        // The grant, not this screen, is captured: the flight may land after the screen has gone.
        FlyCoins(go.transform().position(), [grant] { Grant(*grant, LiveRecord()); });
    } else {
        DailyTaskManager::Report(TypeTask::Collect10StaskCoins);
        Open(PopupName::PopupCoinStack, true);
    }
    // Destroyed only after its layer and position have been used; neither go nor selectable may be
    // read below this point.
    engine::Destroy(&go);
    if (auto audio = AudioSystem::Instance()) {
        engine::Vec3 at = camPinch ? camPinch->transform().position() : engine::Vec3{};
        if (!camPinch)
            if (engine::Ref<engine::Camera> cam = engine::Camera::main()) at = cam->transform().position();
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxCollect), at, 0.7f, 1);
        audio->PlayVibrate();
    }
}

engine::Ref<engine::GameObject> UIGame::RunParticleCoin(engine::Transform& attractorTarget,
                                                        engine::Vec3 positionStart,
                                                        const engine::Ref<engine::Template>& particle,
                                                        std::function<void()> actionComplete) {
    // Without a template an empty object makes the flight, so actionComplete still runs after 0.6
    // seconds. If instantiating fails the result is empty and actionComplete is not called.
    engine::GameObject* go = particle ? engine::Instantiate(particle, positionStart, engine::Quat{})
                                      : engine::GameObject::Create("Particle");
    if (!go) return {};
    go->transform().SetPosition(positionStart);
    engine::Ref<engine::GameObject> flying(go);
    // The target's position is read once at the start, so the particle does not follow a target
    // that moves during the flight.
    engine::Tween::Move(go->transform(), attractorTarget.position(), kParticleFlightSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([flying, actionComplete = std::move(actionComplete)] {
            if (actionComplete) actionComplete();
            if (flying) engine::Destroy(flying.get());
        });
    return flying;
}

}  // namespace game

ENGINE_COMPONENT(game::UIGame)
ENGINE_METHOD(game::UIGame, CollapseUIItemBar_OnClick)
ENGINE_METHOD(game::UIGame, SetBorderByMapSize)
