#pragma once
// A test and benchmark driver, put into the level scene by the app's --autoplay option (never for
// players): every few tenths of a second of game time it taps, through the input layer's scripted
// touches, a shown hidden object inside the view that the episode's find list asks for (any, when the
// episode has no list), else a container in view, else moves the camera towards the nearest object
// left (off it, when that one is not shown yet); it picks up the keys, coins and coin stacks in view and
// now and then presses a booster button. Logs "autoplay: find list N" (the objects the episode's list
// asks for), "autoplay: found N" and, once nothing is left, "autoplay: episode done".
// A popup over the level is passed as a player would: the level end's gift boxes are opened while keys
// last and closed, the multiplier closed, the win popup's next episode taken until the map's last
// episode, then its next map (the next episode when that is refused); an event's start popup is started,
// its win taken and its loss given up; any other popup (rate prompt,
// reminder, booster introduction or purchase) is closed, but the booster introduction is taken with OK.
// A tutorial on the level screen is followed: its highlighted target is tapped and a pinch it asks for is
// made. When the level end's popups do not exist, it goes on to the next episode or map itself.
#include <cstdint>
#include <set>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Signal.h"

namespace engine {
class Runtime;
}

namespace game {

class PopupGiftWin;
class PopupWin;

class AutoPlayer : public engine::Component {
public:
    // The app's command-line flag, with its line of help.
    static constexpr const char* kFlag = "--autoplay";
    static constexpr const char* kFlagHelp = "a scripted player taps through each level (tests, benchmarks)";

    // While the connection lives, a player joins each level scene as it loads.
    static engine::Connection JoinEachLevel(engine::Runtime& runtime);

    float interval = 0.3f;    // seconds of game time between moves
    float panStep = 2.0f;     // world units the camera moves per move
    float boosterEvery = 20;  // seconds of game time between booster presses
    float levelEndWait = 3;   // seconds after the win with no popup before it moves on by itself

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
    // A popup is open: it has been handled (true) or must be waited for.
    bool PassConsentForm();
    bool PassPopup();
    // A tutorial leads: its highlighted target is tapped, a pinch asked for is made (true), or it lets
    // the player play on (false).
    bool FollowTutorial();
    bool TapKeyInView();
    bool TapCoinInView();
    void PressBooster();
    // The level end without its popups: the next episode, or the next map after the map's last one.
    void MoveOnAfterWin();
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
    float sinceBooster_ = 0;
    int boosterTurn_ = 0;
    float sinceWin_ = 0;
    bool movedOn_ = false;
    uint64_t popupId_ = 0;                // the popup being passed
    int presses_ = 0;                     // presses on it so far
    int tutTaps_ = 0;                     // taps on the tutorial's target since it last moved on
    engine::Ref<PopupWin> nextMapTried_;  // the win popup whose next map was pressed
};

}  // namespace game
