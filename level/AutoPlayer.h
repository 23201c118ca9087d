#pragma once
// A test and benchmark driver, put into the level scene by the app's --autoplay option (never for
// players): every few tenths of a second of game time it taps, through the input layer's scripted
// touches, a shown hidden object inside the view that the episode's find list asks for (any, when the
// episode has no list), else a container in view, else moves the camera towards the nearest object
// left (off it, when that one is not shown yet). Logs "autoplay: found N" and, once nothing is left,
// "autoplay: episode done". Every boosterEvery seconds it presses the next booster button in turn (light
// bulb, magnet, compass) when the scene has that button and the record a use of it.
#include <set>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Signal.h"

namespace engine {
class Runtime;
}

namespace game {

class AutoPlayer : public engine::Component {
public:
    // The app's command-line flag, with its line of help.
    static constexpr const char* kFlag = "--autoplay";
    static constexpr const char* kFlagHelp = "a scripted player taps through each level (tests, benchmarks)";

    // While the connection lives, a player joins each level scene as it loads.
    static engine::Connection JoinEachLevel(engine::Runtime& runtime);

    float interval = 0.3f;   // seconds of game time between moves
    float panStep = 2.0f;    // world units the camera moves per move
    float boosterEvery = 6;  // seconds of game time between booster presses

    int found() const { return found_; }
    bool done() const { return done_; }

    void Fields(engine::Fields& f) override;

protected:
    void Update() override;

private:
    void Move();
    void Tap(engine::Vec2 world);
    // A tap there would land on a button, not on the map.
    bool UnderInterface(engine::Vec2 world) const;
    bool PanTowardsNearest();
    bool Wanted(const std::string& name);
    void UseBooster();

    bool listRead_ = false;
    std::set<std::string> wanted_;  // picture names of the episode's find list
    float wait_ = 0;
    int found_ = 0;
    bool done_ = false;
    int containerTurn_ = 0;
    float boosterWait_ = 0;
    int boosterTurn_ = 0;
};

}  // namespace game
