/*
 * Joins the channel on enable, leaves it on disable, and in between passes each raise to the
 * responses set in the scene.
 */
#include "core/GameEventListener.h"

#include "core/GameEvent.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"

namespace game {

void GameEventListener::Fields(engine::Fields& f) {
    f("Event", Event);
    f("Response", Response);
    f("RespondWithVector2", RespondWithVector2);
}

void GameEventListener::OnEnable() {
    // The joined channel is kept apart from Event, so OnDisable leaves the right one even if Event
    // was changed meanwhile.
    registeredWith_ = Event;
    if (registeredWith_) registeredWith_->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (registeredWith_) registeredWith_->UnRegisterListener(*this);
    registeredWith_.reset();
}

void GameEventListener::OnEventRaised() {
    Response.Invoke();
}

void GameEventListener::OnEventRaised(engine::Vec2 data) {
    RespondWithVector2.Invoke(data);
}

}  // namespace game

ENGINE_COMPONENT(game::GameEventListener)
