#pragma once
// Binds an event channel to responses set in the scene; hears the channel while it is enabled.
#include "engine/data/Response.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"

namespace game {

class GameEvent;

class GameEventListener : public engine::Component {
public:
    engine::Ref<GameEvent> Event;
    engine::ResponseList Response;            // for channels without data
    engine::ResponseList RespondWithVector2;  // for channels with a 2D vector, passed on

    void OnEventRaised();
    void OnEventRaised(engine::Vec2 data);

    void Fields(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<GameEvent> registeredWith_;  // the channel joined at enable, left at disable
};

}  // namespace game
