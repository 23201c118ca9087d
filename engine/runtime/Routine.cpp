/*
 * Implements the owning side of a coroutine handle and builds the wait requests that the runtime's
 * scheduler reads. Each factory only fills in a request; timing starts when the routine is
 * suspended with it.
 */
#include "engine/runtime/Routine.h"

#include <exception>

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Logs and swallows the exception. The coroutine then reaches its final suspend point, so the
// scheduler sees it as done and ends it like any other.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine threw: ", e.what());
    } catch (...) {
        Log::Error("A routine threw an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The frame held so far has no other owner, so it is freed before the new one is taken.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

bool RoutineHandle::IsRunning() const {
    // TryCurrent lets a handle outlive the runtime and simply report false.
    Runtime* rt = Runtime::TryCurrent();
    return id_ && rt && rt->IsRoutineRunning(id_);
}

namespace {
WaitAwaiter Make(detail::WaitKind kind, double seconds = 0) {
    WaitAwaiter a;
    a.request.kind = kind;
    a.request.seconds = seconds;
    return a;
}
}  // namespace

WaitAwaiter WaitSeconds(double seconds) { return Make(detail::WaitKind::Seconds, seconds); }
WaitAwaiter WaitRealtime(double seconds) { return Make(detail::WaitKind::Realtime, seconds); }
WaitAwaiter NextFrame() { return Make(detail::WaitKind::NextFrame); }
WaitAwaiter EndOfFrame() { return Make(detail::WaitKind::EndOfFrame); }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    auto a = Make(detail::WaitKind::Until);
    a.request.predicate = std::move(predicate);
    return a;
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    auto a = Make(detail::WaitKind::While);
    a.request.predicate = std::move(predicate);
    return a;
}
WaitAwaiter WaitFor(AsyncOp operation) {
    auto a = Make(detail::WaitKind::Operation);
    a.request.operation = std::move(operation);
    return a;
}
WaitAwaiter WaitFor(RoutineHandle routine) {
    auto a = Make(detail::WaitKind::Routine);
    // Keeps only the id; an id that has ended or was never issued counts as finished.
    a.request.routine = routine.id();
    return a;
}

}  // namespace engine
