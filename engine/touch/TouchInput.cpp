/*
 * Counts this component in with TouchSystem while it is enabled, and out again when it is
 * disabled.
 */
#include "engine/touch/TouchInput.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/touch/TouchSystem.h"

namespace engine {

ENGINE_COMPONENT(TouchInput)

void TouchInput::OnEnable() {
    TouchSystem::Get().AddInput();
}

void TouchInput::OnDisable() {
    // Disabling can happen with no current runtime or no TouchSystem, so both are tested here.
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* ts = rt->FindService<TouchSystem>()) ts->RemoveInput();
}

}  // namespace engine
