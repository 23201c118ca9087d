#include "level_screen/UIGame.h"

#include <algorithm>

#include "core/AudioSystem.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/TypeTask.h"
#include "daily/DailyTaskManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/data/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Layers.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "level/TapRoad.h"

namespace game {

namespace {
GameData* LiveRecord() {
    auto dm = DataManager::instance;
    return dm && dm->gameData ? dm->gameData.get() : nullptr;
}
void TaskProgress(TypeTask task) {
    if (auto daily = DailyTaskManager::instance) daily->UpdateTaskValue(task, 1);
}
constexpr float kParticleFlightSeconds = 0.6f;
}  // namespace

void UIGame::OnEnable() {
    coinCollect_ =
        TapRoad::OnDeselected(TapStage::LevelScreen, [this](engine::TouchSelectable& s) { CoinCollect(s); });
}

void UIGame::OnDisable() {
    coinCollect_.Disconnect();
}

void UIGame::OnDestroy() {
    GrantAll(LiveRecord());  // a flight cut short by a scene change or the quit still pays
    SingletonComponent::OnDestroy();
}

void UIGame::Fields(engine::Fields& f) {
    f("imgKey", imgKey);
}

void UIGame::CheckTut() {}

void UIGame::RunZoomBooster() {
    zoomRoutine_ = StartRoutine(HandleZoomALlBooster());
}

void UIGame::StopZoomBooster() {
    StopRoutine(zoomRoutine_);
}

engine::Routine UIGame::HandleZoomALlBooster() {
    while (true) co_await engine::WaitSeconds(4);  // the buttons' pulses come with the boosters
}

void UIGame::LoadData(GameData& data) {
    coins = data.coin;
}

void UIGame::SaveData(GameData& data) {
    GrantAll(&data);
}

int UIGame::pendingCoins() const {
    int n = 0;
    for (const auto& g : grants_) n += g->granted ? 0 : g->amount;
    return n;
}

void UIGame::Grant(CoinGrant& grant, GameData* data) {
    if (grant.granted || !data) return;
    grant.granted = true;
    data->coin += grant.amount;
}

void UIGame::GrantAll(GameData* data) {
    for (const auto& g : grants_) Grant(*g, data);
    std::erase_if(grants_, [](const std::shared_ptr<CoinGrant>& g) { return g->granted; });
}

void UIGame::CoinCollect(engine::TouchSelectable& selectable) {
    engine::GameObject& go = selectable.gameObject();
    const int coinLayer = engine::Layers::NameToLayer("Coin");
    const int stackLayer = engine::Layers::NameToLayer("CoinStack");
    if (go.layer < 0 || (go.layer != coinLayer && go.layer != stackLayer)) return;
    if (go.layer == coinLayer) {
        TaskProgress(TypeTask::Collect20MiniCoins);
        auto grant = std::make_shared<CoinGrant>();
        grant->amount = kCoinsPerCoin;
        grants_.push_back(grant);
        // The grant, not this screen, is captured: the flight may land after the screen has gone.
        FlyCoins(go.transform().position(), [grant] { Grant(*grant, LiveRecord()); });
    } else {
        TaskProgress(TypeTask::Collect10StaskCoins);
        engine::Log::Info("coin stack collected; its popup comes with the rewards");
    }
    engine::Destroy(&go);
    if (auto audio = AudioSystem::Instance()) {
        engine::Ref<engine::Camera> cam = engine::Camera::main();
        engine::Vec3 at = cam ? cam->transform().position() : engine::Vec3{};
        audio->PlaySound(audio->Sfx(AudioSystem::kSfxCollect), at, 0.7f, 1);
        audio->PlayVibrate();
    }
}

engine::Ref<engine::GameObject> UIGame::RunParticleCoin(engine::Transform& attractorTarget,
                                                        engine::Vec3 positionStart,
                                                        const engine::Ref<engine::Template>& particle,
                                                        std::function<void()> actionComplete) {
    engine::GameObject* go = particle ? engine::Instantiate(particle, positionStart, engine::Quat{})
                                      : engine::GameObject::Create("Particle");
    if (!go) return {};
    go->transform().SetPosition(positionStart);
    engine::Ref<engine::GameObject> flying(go);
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
