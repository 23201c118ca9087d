#pragma once
// The level screen, reached through its static instance (the copy that wakes last; Get() also finds an
// unregistered one, inactive ones included): the booster pulse the find step starts and stops, the wait
// before the booster prompt, the coins picked up on the map and the particle flight.
#include <functional>
#include <memory>
#include <vector>

#include "core/IDataPersistence.h"
#include "engine/data/Template.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/SingletonComponent.h"
#include "engine/touch/TouchSelectable.h"
#include "engine/ui/Image.h"

namespace game {

class UIGame
    : public engine::SingletonComponent<UIGame,
                                        engine::SingletonPolicy{.firstUse = engine::FirstUse::FindAny}>,
      public IDataPersistence {
public:
    static constexpr int kCoinsPerCoin = 5;

    int timeCountShowTutBooster = 30;  // seconds before the booster prompt; a find sets it back to 30
    int coins = 0;                     // the coin counter's display copy

    engine::Ref<engine::Image> imgKey;  // the key counter's icon: where collected keys fly

    // Starts the tutorial the current episode calls for; none yet.
    void CheckTut();
    // The pulse of the booster buttons (the buttons come with the boosters).
    void RunZoomBooster();
    void StopZoomBooster();
    bool zoomBoosterRunning() const { return zoomRoutine_.IsRunning(); }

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
    void OnEnable() override;
    void OnDisable() override;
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
    // The coin flight to the coin counter; onArrive runs when it lands. Plain stand-in of the particle
    // flight in UIGameParticles.cpp.
    void FlyCoins(engine::Vec3 from, std::function<void()> onArrive);

    std::vector<std::shared_ptr<CoinGrant>> grants_;
    engine::RoutineHandle zoomRoutine_;
    engine::Connection coinCollect_;
};

}  // namespace game
