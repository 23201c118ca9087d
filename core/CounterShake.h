#pragma once
// A counter label's jolt when the number it shows changes: a short shake of its scale, then a bounce
// back to full size. The level screen and the home menu shake their coin counters each their own way.
#include <string>

#include "engine/runtime/Math.h"

namespace engine {
class Text;
}

namespace game {

struct CounterShake {
    float seconds = 0.06f;  // the shake
    engine::Vec3 strength{0.07f, 0.02f, 0};
    int vibrato = 3;
    float randomness = 3;
    bool fadeOut = true;
    float settleSeconds = 0.1f;      // the bounce back to full size
    bool settleWhenStopped = false;  // also bounce back when the shake is stopped before its end

    // Shows value on text and shakes it, stopping a shake still running there.
    void Run(engine::Text& text, const std::string& value) const;
};

}  // namespace game
