#pragma once
// The surface frames are drawn to: a real window, or an offscreen size in headless runs.
#include "engine/runtime/Runtime.h"

struct SDL_Window;

namespace engine {

class Display : public RuntimeService {
public:
    explicit Display(Runtime&) {}
    SDL_Window* window = nullptr;  // null when headless
    bool headless = true;
    int width = 540;   // pixels
    int height = 960;  // pixels
};

}  // namespace engine
