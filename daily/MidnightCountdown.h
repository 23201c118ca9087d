#pragma once
// A countdown to the next local midnight on one label, kept on the label's object so that each label
// has one countdown only:
//   label->gameObject().GetOrAddComponent<MidnightCountdown>()->Run(show, atMidnight);
// Every second of real time it re-reads the device clock and shows "HH:mm:ss"; at midnight it shows
// "00:00:00", calls atMidnight once and stops. It never shows a negative time.
#include <functional>
#include <string>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Routine.h"

namespace game {

class MidnightCountdown : public engine::Component {
public:
    // Replaces a running countdown. show gets each text; atMidnight may be empty.
    void Run(std::function<void(const std::string&)> show, std::function<void()> atMidnight = {});
    void Stop();
    bool running() const { return routine_.IsRunning(); }

private:
    engine::Routine Tick();

    std::function<void(const std::string&)> show_;
    std::function<void()> atMidnight_;
    engine::DateTime midnight_;
    engine::RoutineHandle routine_;
};

}  // namespace game
