#pragma once
// The level screen, reached through its static instance (the copy that wakes last; Get() also finds an
// unregistered one, inactive ones included): the top bar with the coin and key counters, the bottom bar
// with the item bar and the booster buttons, which collapses, the side panel, the camera's pan limits,
// the coins picked up on the map and their flight, the timed prompts (booster introduction, items-left
// reminder, rate prompt) and the booster pulse.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IDataPersistence.h"
#include "core/TypesGit.h"
#include "engine/data/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/touch/PanLimitPlane.h"
#include "engine/touch/PinchZoomCamera.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class ItemHint;
class ItemMagnet;
class ItemCompass;
class UISpinCollapse;

class UIGame
    : public engine::SingletonComponent<UIGame,
                                        engine::SingletonPolicy{.firstUse = engine::FirstUse::FindAny}>,
      public IDataPersistence {
public:
    static constexpr int kCoinsPerCoin = 5;
    static constexpr float kBarTopShown = -25, kBarTopCollapsed = 200;  // the top bar's anchored height
    static constexpr float kEventMapWidth = 27, kEventMapHeight = 48;   // world units until reported
    static constexpr int kBoosterPromptSeconds = 30;                    // a find sets the wait back to this

    engine::Ref<engine::Button> btnSetting;
    engine::Ref<engine::GameObject> redNotif;  // the wheel has a spin today
    engine::Ref<engine::GameObject> uiCountdownTimerEvent;
    engine::Ref<engine::RectTransform> UICanvas;
    engine::Ref<engine::PinchZoomCamera> camPinch;
    engine::Ref<engine::PanLimitPlane> map;  // carries a box collider of the map's size on normal maps
    engine::Ref<engine::RectTransform> botUIPos;
    engine::Ref<engine::RectTransform> botUIInfoBar;
    float collapseSize = 400;  // canvas units the bottom bar moves down when collapsed
    engine::Ref<engine::Button> collapseButton;
    engine::Ref<UISpinCollapse> uiSpinCollapse;
    engine::Ref<engine::RectTransform> uiTop;
    engine::Ref<engine::Image> arrow;
    std::vector<engine::Ref<engine::Sprite>> arrowSprite;  // [0] collapsed, [1] shown
    engine::Ease collapseBarEase = engine::Ease::OutQuad;
    float tweenBarDura = 0.3f;  // seconds
    // The booster components, on the booster buttons.
    engine::Ref<ItemHint> itemHint;
    engine::Ref<ItemMagnet> itemMagnet;
    engine::Ref<ItemCompass> itemCompass;
    // The three booster buttons of the bottom bar: light bulb, magnet, compass.
    std::vector<engine::Ref<engine::RectTransform>> boosterButtons;
    float canvasYSize = 1920;  // canvas units
    float camSize = 0;         // world units at the last fixed step
    engine::Vec2 mapSize;      // world units
    float normalPos = 0, collapsePos = 0;
    bool isCollapsed = false;
    bool isEventMap = false;
    engine::Ref<engine::Button> coinShopBtn;
    engine::Ref<engine::Image> coinImage;  // where coins fly
    engine::Ref<engine::Text> coinText;
    int coins = 0;  // the coin counter's display copy
    engine::Ref<engine::Button> btnSlide;
    engine::Ref<engine::Button> btnNextMap, btnNextEps;
    engine::Ref<engine::GameObject> tut;  // the tutorials' overlay
    engine::Ref<engine::Image> imgKey;    // the key counter's icon: where collected keys fly
    engine::Ref<engine::GameObject> objkey;
    engine::Sequence zoomSequence;
    int timeCountShowTutBooster = kBoosterPromptSeconds;  // seconds before the booster prompt
    float timeShowPopup = 0;                              // seconds counted by the items-left reminder
    engine::Ref<engine::Text> txtNumberOffKey;

    void CheckTut();
    void RunZoomBooster();
    void StopZoomBooster();
    bool zoomBoosterRunning() const { return zoomRoutine_.IsRunning(); }
    void StartCountDownShowNotiff(float initialTime);
    void ReduceInterAdsTime(float delaytime);
    void CheckRedNotifAtStart();
    void SetBorderByMapSize(engine::Vec2 size);
    void UpdateTextNumberKey(int numberOff);
    void OnCoinParticleEnd(int rewardAmount);
    void CollapseUIItemBar_OnClick();
    // The button of a booster; none, with an error line, for any other kind.
    engine::Ref<engine::Transform> GetGiftPosition(TypesGit type) const;
    // The pan-limit plane's bounds now (also run at every fixed step).
    void UpdateMapBorder();
    // MinY of the pan limits: -H/2 less the world height the bottom bar covers (b + c canvas units of
    // a canvas d high, at camSize world units per half canvas).
    static float MinYForBar(float mapHeight, float cameraSize, float stripHeight, float barHeight,
                            float canvasHeight);
    void NextMap();
    void NextEpisode();

    // Coins whose flight has not landed yet; they are added at the latest at the next save or when the
    // level screen goes, so each is counted exactly once.
    int pendingCoins() const;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

    // A copy of particle (none: an empty object) flies from positionStart (world) to attractorTarget's
    // world position in 0.6 s, then actionComplete runs and the copy is destroyed. The copy is handed
    // back so the caller can tie to it what must happen even if the flight is cut short.
    engine::Ref<engine::GameObject> RunParticleCoin(engine::Transform& attractorTarget,
                                                    engine::Vec3 positionStart,
                                                    const engine::Ref<engine::Template>& particle,
                                                    std::function<void()> actionComplete);

    void Fields(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    struct CoinGrant {
        int amount = 0;
        bool granted = false;
    };
    void CoinCollect(engine::TouchSelectable& selectable);
    static void Grant(CoinGrant& grant, GameData* data);
    void GrantAll(GameData* data);
    engine::Routine HandleZoomALlBooster();
    void ZoomBooster(int booster);
    engine::Routine CountDownTutBooster();
    void CountShowTut();
    engine::Routine CountDownShowNotiff(float initialTime);
    engine::Routine OpenPopupRateWindow(float delay);
    void ConnectButtons();
    void HideBooster(int booster);
    // The coin flight to the coin counter; onArrive runs when it lands.
    void FlyCoins(engine::Vec3 from, std::function<void()> onArrive);

    std::vector<std::shared_ptr<CoinGrant>> grants_;
    engine::RoutineHandle zoomRoutine_;
    engine::RoutineHandle corotineCountShowPopupNotif;
    engine::Connection coinCollect_, keyChanged_;
    std::vector<engine::Connection> buttons_;
    bool leaving_ = false;          // a next-map or next-episode press started the scene change
    bool mapSizeReported_ = false;  // an event map told its size: the default no longer applies
};

}  // namespace game
