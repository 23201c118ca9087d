#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the runtime.
//
//   engine::Routine Spawn() { while (true) { co_await engine::WaitSeconds(spawnDelay); ... } }
//   routine = StartRoutine(Spawn());
//
// Write routines as member functions. Never make a capturing lambda a coroutine, and keep
// co_await out of expressions that also build a lambda: g++ 12 miscompiles both.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/runtime/AsyncOperation.h"

namespace engine {

class Component;

namespace detail {
struct RoutineEntry;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return bool(h_); }

    // co_await Child(): starts the child on the same owner and waits until it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle h_;
};

// Names a started routine; stays valid (and harmless) after the routine ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    uint64_t id_ = 0;
};

namespace detail {
enum class WaitKind { None, Seconds, Realtime, NextFrame, EndOfFrame, Until, While, Operation, Routine };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
    AsyncOp operation;
    uint64_t routine = 0;
};

// Records what the suspending routine waits for; the scheduler resumes it when that holds.
void Suspend(Routine::Handle h, WaitRequest&& request);
uint64_t StartChild(Routine::Handle parent, Routine&& child);
}  // namespace detail

struct WaitAwaiter {
    detail::WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::Suspend(h, std::move(request)); }
    void await_resume() const noexcept {}
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        uint64_t id = detail::StartChild(h, std::move(child));
        detail::WaitRequest r;
        r.kind = detail::WaitKind::Routine;
        r.routine = id;
        detail::Suspend(h, std::move(r));
    }
    void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// Game time (scaled).
WaitAwaiter WaitSeconds(double seconds);
// Real time, unaffected by the time scale.
WaitAwaiter WaitRealtime(double seconds);
// Resumes in the routine phase of a later frame.
WaitAwaiter NextFrame();
// Resumes after this frame has rendered.
WaitAwaiter EndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);
WaitAwaiter WaitWhile(std::function<bool()> predicate);
WaitAwaiter WaitFor(AsyncOp operation);
WaitAwaiter WaitFor(RoutineHandle routine);

inline WaitAwaiter operator co_await(const AsyncOp& op) { return WaitFor(op); }
inline WaitAwaiter operator co_await(RoutineHandle h) { return WaitFor(h); }

}  // namespace engine
