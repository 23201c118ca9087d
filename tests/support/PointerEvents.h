#pragma once
// SDL's own pointer events, built as SDL delivers them: the mouse in whole pixels, touches in 0..1 of
// the display.
#include <SDL2/SDL_events.h>

namespace engine_tests {

// SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP of the left button; which is SDL_TOUCH_MOUSEID for the
// copies SDL makes of touches.
inline SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP at (x, y) in 0..1 of the display.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    return e;
}

}  // namespace engine_tests
