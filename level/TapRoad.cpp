/*
 * Relays the touch layer's signals to the game's handlers through one service per runtime. The
 * service keeps one row of signals for selecting and one for deselecting, indexed by TapStage.
 * Registering a handler creates the service if needed, and a touch then walks its row from stage 0
 * upwards.
 */
#include "level/TapRoad.h"

#include <array>

#include "engine/runtime/Runtime.h"
#include "engine/touch/TouchSystem.h"

namespace game {

namespace {

// Per runtime: made on first use, connected once to the touch layer.
class TapRoadService : public engine::RuntimeService {
public:
    explicit TapRoadService(engine::Runtime& rt) {
        auto& touch = rt.Service<engine::TouchSystem>();
        selected_ = touch.onAnySelected.Connect([this](engine::TouchSelectable& s) { Run(selected, s); });
        deselected_ =
            touch.onAnyDeselected.Connect([this](engine::TouchSelectable& s) { Run(deselected, s); });
    }

    using Stages = std::array<engine::Signal<engine::TouchSelectable&>, TapRoad::kStageCount>;
    Stages selected, deselected;

private:
    static void Run(Stages& stages, engine::TouchSelectable& selectable) {
        engine::Ref<engine::TouchSelectable> alive(selectable);
        for (auto& stage : stages) {
            if (!alive) return;  // a stage destroyed it outright
            stage.Emit(selectable);
        }
    }

    // Declared after the signals, so they are destroyed first and no touch can reach a signal
    // already gone.
    engine::Connection selected_, deselected_;
};

engine::Signal<engine::TouchSelectable&>& StageOf(TapRoadService::Stages& stages, TapStage stage) {
    // The enum values are the array indices: ItemBar, 3, is the last that fits kStageCount of 4.
    return stages[size_t(stage)];
}

}  // namespace

engine::Connection TapRoad::OnDeselected(TapStage stage, Handler handler) {
    auto& road = engine::Runtime::Current().Service<TapRoadService>();
    return StageOf(road.deselected, stage).Connect(std::move(handler));
}

engine::Connection TapRoad::OnSelected(TapStage stage, Handler handler) {
    auto& road = engine::Runtime::Current().Service<TapRoadService>();
    return StageOf(road.selected, stage).Connect(std::move(handler));
}

}  // namespace game
