#pragma once
// A countdown to the next local midnight on one label, kept on the label's object so that each label
// has one countdown only:
//   label->gameObject().GetOrAddComponent<MidnightCountdown>()->Run(show, atMidnight);
// It shows "HH:mm:ss" one second of real time a step, following the device clock when it jumps ahead,
// down to "00:00:00"; a second later, at midnight, it calls atMidnight once and stops. It never shows a
// negative time.
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class MidnightCountdown : public engine::Component {
public:
    // Replaces a running countdown. show gets each text; atMidnight may be empty. Nothing starts while
    // the label is inactive in the hierarchy.
    void Run(std::function<void(const std::string&)> show, std::function<void()> atMidnight = {});
    void Stop();
    bool running() const { return routine_.IsRunning(); }

    // The whole seconds shown at now: the clock's current second counts as begun, so 18:30:00 shows
    // 05:29:59 and 23:59:59 shows 00:00:00; never negative.
    static int SecondsShown(const engine::DateTime& now);

private:
    engine::Routine Tick();

    std::function<void(const std::string&)> show_;
    std::function<void()> atMidnight_;
    engine::DateTime midnight_;
    engine::RoutineHandle routine_;
};

}  // namespace game
