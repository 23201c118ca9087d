#pragma once
// The connectivity flag: whether the last probe reached the internet. Kept across scene loads;
// callers fire a probe (CheckConnected) and read the flag, so each test sees the probe before.
//
// A probe is a GET of the "probe" endpoint with a 5 s time-out in real time; it counts as connected
// when a 2xx reply arrives. Probes run side by side; a result older than the last one written is
// dropped, so a slow early probe cannot undo a later answer.
#include <optional>
#include <string>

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
    static constexpr double kProbeTimeout = 5;  // seconds of real time

    // False until a probe has succeeded; then the result of the latest probe that answered.
    bool InternetConnected = false;

    // Starts a probe and returns at once; the flag changes when the probe finishes.
    void CheckConnected();

    // A test's outcome: on the next frame the flag takes it as the latest probe's answer, and probes
    // started from now on answer it a frame later, without a request; none: real requests again.
    void SetProbeResult(std::optional<bool> result);
    int probesStarted() const { return probesStarted_; }

protected:
    void Start() override;

private:
    engine::Routine Scripted(int probe, bool result);
    void Answer(int probe, bool connected);

    std::optional<bool> probeResult_;
    int probesStarted_ = 0;
    int lastWritten_ = 0;  // the number of the probe whose result the flag holds; probes count from 1
};

}  // namespace game
