#pragma once
// The connectivity flag: whether the last probe that finished reached the internet. Kept across scene
// loads; callers fire a probe (CheckConnected) and read the flag, so each test sees the probe before.
//
// For now the probe only asks the engine whether the network is reachable, and answers on the next
// frame. The real HTTP probe (a GET with a 5 s time-out) comes with the connectivity service.
#include <optional>

#include "engine/runtime/Component.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/SingletonComponent.h"

namespace game {

// The first copy is the instance; every copy is kept across scene loads.
class InternetTracking
    : public engine::SingletonComponent<InternetTracking,
                                        engine::SingletonPolicy{.secondCopy = engine::SecondCopy::Stays,
                                                                .keptAcrossLoads = true}> {
public:
    // False until a probe has succeeded; then the result of the last probe to finish.
    bool InternetConnected = false;

    // Starts a probe and returns at once; the flag changes when the probe finishes.
    void CheckConnected();

    // A test's outcome for the probes that finish from now on; none: the engine's reachability.
    void SetProbeResult(std::optional<bool> result) { probeResult_ = result; }
    int probesStarted() const { return probesStarted_; }

protected:
    void Start() override;

private:
    engine::Routine Probe();

    std::optional<bool> probeResult_;
    int probesStarted_ = 0;
};

}  // namespace game
