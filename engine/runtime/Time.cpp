/*
 * Reads each value from the current Runtime's timing record and passes scale changes back to it,
 * where negatives become 0.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
const Runtime::Timing& T() { return Runtime::Current().timing(); }
}  // namespace

// During a fixed step the step length replaces the frame's delta, so the same code works in Update
// and FixedUpdate.
float Time::deltaTime() { return T().inFixedStep ? kFixedDeltaTime : T().delta; }
float Time::unscaledDeltaTime() { return T().unscaledDelta; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
double Time::time() { return T().inFixedStep ? T().fixedTime : T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
double Time::fixedTime() { return T().fixedTime; }
double Time::realtimeSinceStartup() { return T().realtime; }
long Time::frameCount() { return T().frame; }

}  // namespace engine
