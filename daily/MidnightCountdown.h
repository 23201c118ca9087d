#pragma once
// The daily features' countdown to the next local midnight on one label: "HH:mm:ss", one second of
// real time a step, down to 00:00:00; a second later, at midnight, onMidnight runs once and the
// countdown ends. Starting it again first stops the running one, so one countdown runs per label.
// The routine runs on the host component and stops with it.
#include <functional>

#include "engine/platform/DateTime.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"

namespace game {

class MidnightCountdown {
public:
    // Nothing starts while host is inactive in the hierarchy.
    void Start(engine::Component& host, engine::Ref<engine::Text> label, std::function<void()> onMidnight);
    void Stop();
    bool running() const { return routine_.IsRunning(); }

    // The whole seconds shown at now: the clock's current second counts as begun, so 18:30:00 shows
    // 05:29:59 and 23:59:59 shows 00:00:00; never negative.
    static int SecondsShown(const engine::DateTime& now);

private:
    static engine::Routine Run(engine::Ref<engine::Text> label, std::function<void()> onMidnight);

    engine::Ref<engine::Component> host_;
    engine::RoutineHandle routine_;
};

}  // namespace game
