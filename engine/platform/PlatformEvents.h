#pragma once
// Raw SDL events of this frame, pumped once by the host in the platform-events phase.
#include <SDL2/SDL_events.h>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Signal.h"

namespace engine {

class PlatformEvents : public RuntimeService {
public:
    explicit PlatformEvents(Runtime&) {}
    // Every SDL event the host pumped, in arrival order (input, window, app life).
    Signal<const SDL_Event&> event;
};

}  // namespace engine
