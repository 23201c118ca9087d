#pragma once
// A test and benchmark driver, put into the level scene by the app's --autoplay option (never for
// players): every few tenths of a second of game time it taps, through the input layer's scripted
// touches, a shown hidden object inside the view that the episode's find list asks for (any, when the
// episode has no list), else a container in view, else moves the camera towards the nearest object
// left (off it, when that one is not shown yet). Logs "autoplay: found N" and, once nothing is left,
// "autoplay: episode done". Then it passes the level end's popups as a player would.
#include <set>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace game {

class PopupGiftWin;
class PopupWin;

class AutoPlayer : public engine::Component {
public:
    float interval = 0.3f;  // seconds of game time between moves
    float panStep = 2.0f;   // world units the camera moves per move

    int found() const { return found_; }
    bool done() const { return done_; }

    void Fields(engine::Fields& f) override;

protected:
    void Update() override;

private:
    void Move();
    void Tap(engine::Vec2 world);
    bool PanTowardsNearest();
    bool Wanted(const std::string& name);
    // The level end's popups (AutoPlayerLevelEnd.cpp): true while one is open, after one press at most.
    bool PassLevelEnd();
    void PassGiftBoxes(PopupGiftWin& gifts);
    void PassWin(PopupWin& win);

    bool listRead_ = false;
    std::set<std::string> wanted_;  // picture names of the episode's find list
    float wait_ = 0;
    int found_ = 0;
    bool done_ = false;
    int containerTurn_ = 0;
};

}  // namespace game
