/*
 * Keeps the channel's listener list and calls it back from newest to oldest when the channel is
 * raised. Both Emit forms walk the list alike and differ only in which OnEventRaised they call.
 */
#include "core/GameEvent.h"

#include <algorithm>

#include "core/GameEventListener.h"
#include "engine/data/MethodRegistry.h"

namespace game {

void GameEvent::RegisterListener(GameEventListener& listener) {
    listeners.emplace_back(&listener);
}

void GameEvent::UnRegisterListener(GameEventListener& listener) {
    // Listeners are matched by address, and one call removes one entry, so a listener registered
    // twice must leave twice.
    auto it = std::find_if(listeners.begin(), listeners.end(),
                           [&](const engine::Ref<GameEventListener>& l) { return l.get() == &listener; });
    if (it != listeners.end()) listeners.erase(it);
}

void GameEvent::Emit() {
    // The test comes before the decrement: three listeners give 2, 1, 0, and an empty list gives
    // no step.
    for (size_t i = listeners.size(); i-- > 0;) {
        if (i >= listeners.size()) continue;  // others left during a response
        // The local reference doesn't depend on the list entry, which the response may erase.
        if (engine::Ref<GameEventListener> l = listeners[i]) l->OnEventRaised();
    }
}

void GameEvent::Emit(engine::Vec2 data) {
    for (size_t i = listeners.size(); i-- > 0;) {
        if (i >= listeners.size()) continue;
        if (engine::Ref<GameEventListener> l = listeners[i]) l->OnEventRaised(data);
    }
}

}  // namespace game

ENGINE_ASSET(game::GameEvent)
// Bound responses (a button's click) may raise a channel.
ENGINE_METHOD_AS(game::GameEvent, "Emit", static_cast<void (game::GameEvent::*)()>(&game::GameEvent::Emit))
ENGINE_METHOD_AS(game::GameEvent, "EmitVector2",
                 static_cast<void (game::GameEvent::*)(engine::Vec2)>(&game::GameEvent::Emit))
