#include "services/InternetTracking.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/net/Endpoints.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/GameObject.h"

namespace game {

void InternetTracking::Start() {
    if (engine::Reachability::IsReachable(engine::Endpoints::Load().Get("probe")))
        CheckConnected();
    else
        InternetConnected = false;
}

void InternetTracking::CheckConnected() {
    int probe = ++probesStarted_;
    if (probeResult_) {
        StartRoutine(Scripted(probe, *probeResult_));
        return;
    }
    engine::Ref<InternetTracking> self(this);
    engine::HttpOptions options;
    options.timeout = kProbeTimeout;
    // The body is not kept: only whether a reply came matters.
    engine::HttpClient::Current().Get(engine::Ref<engine::Object>(&gameObject()),
                                      engine::Endpoints::Load().Get("probe"), options,
                                      [self, probe](const engine::HttpResponse& reply) {
                                          if (self) self->Answer(probe, reply.ok());
                                      });
}

void InternetTracking::SetProbeResult(std::optional<bool> result) {
    probeResult_ = result;
    if (result) StartRoutine(Scripted(probesStarted_, *result));
}

engine::Routine InternetTracking::Scripted(int probe, bool result) {
    co_await engine::NextFrame();
    if (probe < lastWritten_) co_return;
    lastWritten_ = probe;  // a scripted answer also stands for a probe that has already answered
    InternetConnected = result;
}

void InternetTracking::Answer(int probe, bool connected) {
    if (probe <= lastWritten_) return;  // a newer probe has answered, or this one already did
    lastWritten_ = probe;
    InternetConnected = connected;
}

ENGINE_COMPONENT(InternetTracking)

}  // namespace game
