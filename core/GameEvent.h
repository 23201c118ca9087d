#pragma once
// An event channel held as a data asset: emitters hold the asset, listeners in the scenes name it,
// and neither knows the other. Channels carry nothing or one 2D vector.
#include <vector>

#include "engine/data/DataAsset.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class GameEventListener;

class GameEvent : public engine::DataAsset {
public:
    // Registered listeners, first registered first. Listeners register while they are enabled.
    std::vector<engine::Ref<GameEventListener>> listeners;

    // Appends, also a listener already in the list.
    void RegisterListener(GameEventListener& listener);
    // Removes the first occurrence, if any.
    void UnRegisterListener(GameEventListener& listener);

    // Every listener from the last registered to the first. The list is read anew at each step, so a
    // listener may unregister itself (or others) from within its response.
    void Emit();
    void Emit(engine::Vec2 data);
};

}  // namespace game
