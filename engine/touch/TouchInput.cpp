#include "engine/touch/TouchInput.h"

#include "engine/touch/TouchSystem.h"

namespace engine {

void TouchInput::OnEnable() { TouchSystem::Get().AddInput(); }

void TouchInput::OnDisable() {
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* ts = rt->FindService<TouchSystem>()) ts->RemoveInput();
}

}  // namespace engine
