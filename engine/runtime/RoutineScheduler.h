#pragma once
// The timed routines of a runtime: started on their owner, resumed in the routine phase (or at the
// end of the frame) once what they wait for holds, stopped with their owner.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Timing.h"

namespace engine {

class Object;

// Owned by the runtime, which starts and stops routines for the game; no one else holds it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Timing& timing);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    bool IsRunning(uint64_t id) const { return byId_.count(id) != 0; }
    size_t count() const { return byId_.size(); }
    // The routine phase, or the end of the frame: resumes every routine whose wait holds.
    void Run(bool endOfFrame);
    // The routines whose code runs now and whose owner goes with target end at their next wait.
    void StopRunningWith(const Object& target);
    // Records what e waits for, as it suspends.
    void Suspend(detail::RoutineEntry& e, detail::WaitRequest&& request);
    // Destroys every coroutine frame left.
    void Clear();

private:
    bool Ready(const detail::RoutineEntry& e, bool endOfFrame) const;
    void Resume(detail::RoutineEntry& e);

    const Timing& timing_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries_;
    std::unordered_map<uint64_t, detail::RoutineEntry*> byId_;
    uint64_t nextId_ = 1;
    long serial_ = 0;     // bumped at each routine phase
    long endSerial_ = 0;  // bumped at each end-of-frame phase
    int iterating_ = 0;
    std::vector<detail::RoutineEntry*> resuming_;  // routines whose code runs now, innermost last
    uint64_t ended_ = 0;                           // routines that have ended so far
};

}  // namespace engine
