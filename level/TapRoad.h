#pragma once
// The road of a tap: one connection to the touch layer's any-selected and any-deselected signals, handed
// on stage by stage in a fixed order, so the order never depends on which component was enabled first.
// Deselect: the spawner records the find, the find step acts on it, the level screen collects coins,
// then the item bar. A component registers its handler while it is enabled; the connection it gets
// unregisters it when dropped.
#include <functional>

#include "engine/runtime/Signal.h"
#include "engine/touch/TouchSelectable.h"

namespace game {

enum class TapStage { SpawnManager = 0, ItemController = 1, LevelScreen = 2, ItemBar = 3 };

class TapRoad {
public:
    using Handler = std::function<void(engine::TouchSelectable&)>;
    static constexpr int kStageCount = 4;

    // Handlers of one stage run in registration order.
    [[nodiscard]] static engine::Connection OnDeselected(TapStage stage, Handler handler);
    [[nodiscard]] static engine::Connection OnSelected(TapStage stage, Handler handler);
};

}  // namespace game
