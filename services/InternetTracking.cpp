#include "services/InternetTracking.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace game {

void InternetTracking::Start() {
    if (engine::Device::Get().IsNetworkReachable())
        CheckConnected();
    else
        InternetConnected = false;
}

void InternetTracking::CheckConnected() {
    ++probesStarted_;
    StartRoutine(Probe());  // probes started together run side by side
}

engine::Routine InternetTracking::Probe() {
    co_await engine::NextFrame();
    // Stand-in until the HTTP probe lands with the connectivity service: the engine's reachability.
    InternetConnected = probeResult_ ? *probeResult_ : engine::Device::Get().IsNetworkReachable();
}

ENGINE_COMPONENT(InternetTracking)

}  // namespace game
