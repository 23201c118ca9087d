#pragma once
// A test and benchmark driver, put into the menu scene by the app's --autoplay option (never for
// players): waits so the menu can be seen and captured, then presses the card of the current map (the
// highest open one when that is closed), which starts the map; the level's own scripted player goes on
// from there. Logs "autoplay: map N from its card".
#include "engine/runtime/Component.h"
#include "engine/runtime/Signal.h"

namespace engine {
class Runtime;
}

namespace game {

class MenuAutoPlayer : public engine::Component {
public:
    // While the connection lives, a player joins each menu scene as it loads.
    static engine::Connection JoinEachMenu(engine::Runtime& runtime);

    float wait = 2;  // seconds of game time before the press

    void Fields(engine::Fields& f) override;

protected:
    void Update() override;

private:
    bool pressed_ = false;
};

}  // namespace game
