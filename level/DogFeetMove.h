#pragma once
// Paw prints that appear one after another. Enabling it starts nothing; ShowFeet runs the prints.
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace game {

class DogFeetMove : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> listFeet;  // shown in order
    float timeFade = 0;                                     // seconds of each print's fade-in
    float timeDuration = 0;                                 // seconds before the next print

    // Shows each print, fades its image in, waits, goes on with the next.
    engine::Routine ShowFeet();

    void Fields(engine::Fields& f) override;
};

}  // namespace game
