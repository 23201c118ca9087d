/*
 * Runs coroutines for components: Start takes one over and runs it to its first wait, Suspend
 * records what it waits for, and Run resumes those whose wait holds. Stop ends a routine by id, at
 * once if it is suspended, or at its next wait if its code is running. byId_ holds the routines
 * still going, while entries_ also keeps finished ones until Run sweeps them out.
 */
#include "engine/runtime/RoutineScheduler.h"

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"

namespace engine {

namespace detail {
struct RoutineEntry {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;  // the one that holds this entry
    Component* owner = nullptr;
    Routine::Handle h;
    WaitRequest wait;
    double until = 0;  // seconds, of game or real time as the wait says
    // The scheduler's serial_ when the routine suspended. Ready wants a later one, so a routine is
    // resumed at most once in a routine phase; endSerial does the same for end-of-frame waits.
    long serial = 0;
    long endSerial = 0;
    long frame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};
}  // namespace detail

namespace {
// True when destroying target takes c with it.
bool GoesWith(const Component& c, const Object& target) {
    if (&c == &target) return true;
    for (const GameObject* g = &c.gameObject(); g; g = g->parent())
        if (g == &target) return true;
    return false;
}
}  // namespace

RoutineScheduler::RoutineScheduler(const Timing& timing) : timing_(timing) {}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e->h) e->h.destroy();
    entries_.clear();
    byId_.clear();
    resuming_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '", owner.name(), "' is inactive");
        return {};
    }
    auto e = std::make_unique<detail::RoutineEntry>();
    detail::RoutineEntry& entry = *e;
    entry.id = nextId_++;
    entry.scheduler = this;
    entry.owner = &owner;
    entry.h = routine.Release();
    entry.h.promise().entry = &entry;
    entries_.push_back(std::move(e));
    byId_[entry.id] = &entry;
    owner.routines_.push_back(entry.id);
    uint64_t id = entry.id;
    // Runs the routine at once, up to its first wait. One that ends without waiting is already
    // gone when the handle is returned, so IsRunning is false.
    Resume(entry);
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    detail::RoutineEntry* e = it->second;
    e->stopped = true;
    if (e->running) return;  // ends at its next wait, when it is suspended
    // Taken out of the map before the frame is destroyed: destructors of the routine's locals run
    // then, and a Stop of the same id from them finds nothing and returns.
    byId_.erase(it);
    ++ended_;
    e->finished = true;
    auto h = e->h;
    e->h = {};
    if (h) h.destroy();
    if (e->owner && e->owner->IsAlive()) std::erase(e->owner->routines_, id);
}

void RoutineScheduler::StopRunningWith(const Object& target) {
    for (detail::RoutineEntry* e : resuming_)
        if (GoesWith(*e->owner, target)) e->stopped = true;
}

void RoutineScheduler::Resume(detail::RoutineEntry& e) {
    uint64_t id = e.id;
    e.running = true;
    e.wait = {};
    resuming_.push_back(&e);
    e.h.resume();
    resuming_.pop_back();
    e.running = false;
    // A Stop made while running was true only set the flag; with running cleared, this call really
    // destroys the frame.
    if (e.h.done() || e.stopped) Stop(id);
}

bool RoutineScheduler::Ready(const detail::RoutineEntry& e, bool endOfFrame) const {
    if (e.finished || e.running || e.stopped) return false;
    const detail::WaitRequest& w = e.wait;
    if (endOfFrame) return w.kind == detail::WaitKind::EndOfFrame && e.endSerial < endSerial_;
    if (w.kind == detail::WaitKind::EndOfFrame || e.serial >= serial_) return false;
    switch (w.kind) {
        case detail::WaitKind::None:
            return true;
        case detail::WaitKind::Seconds:
            // A wait of 0.5 begun at time 10 has until 10.5; the 1e-9 accepts a time that rounding
            // left just short of it.
            return timing_.time + 1e-9 >= e.until;
        case detail::WaitKind::Realtime:
            return timing_.realtime + 1e-9 >= e.until;
        case detail::WaitKind::NextFrame:
            return timing_.frame > e.frame;
        case detail::WaitKind::Until:
            return !w.predicate || w.predicate();
        case detail::WaitKind::While:
            return !w.predicate || !w.predicate();
        case detail::WaitKind::Operation:
            return !w.operation || w.operation->isDone();
        case detail::WaitKind::Routine:
            return !IsRunning(w.routine);
        case detail::WaitKind::EndOfFrame:
            break;
    }
    return false;
}

void RoutineScheduler::Run(bool endOfFrame) {
    if (endOfFrame)
        ++endSerial_;
    else
        ++serial_;
    ++iterating_;
    // Resumes e if what it waits for holds; true when it did. A predicate may stop the routine.
    auto step = [&](detail::RoutineEntry& e) {
        if (!Ready(e, endOfFrame) || e.finished || e.stopped) return false;
        Resume(e);
        return true;
    };
    // Routines started during this pass lie past n and have already run to their first wait in
    // Start.
    size_t n = entries_.size();
    uint64_t endedBefore = ended_;
    for (size_t i = 0; i < n; ++i) step(*entries_[i]);
    // A routine awaiting one that ended in this phase resumes in it too, wherever it stands in the list.
    for (bool resumed = !endOfFrame && ended_ != endedBefore; resumed;) {
        // With a parent at index 0 awaiting a child at index 1, the first pass finds the child
        // still running; the child then ends and this loop resumes the parent. It repeats until a
        // pass resumes nothing, so chains of parents unwind.
        resumed = false;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->wait.kind == detail::WaitKind::Routine) resumed |= step(*entries_[i]);
    }
    // Swept only by the outermost Run, since removing entries would shift the indexes an enclosing
    // loop still uses.
    if (--iterating_ == 0)
        std::erase_if(entries_, [](const std::unique_ptr<detail::RoutineEntry>& e) { return e->finished; });
}

void RoutineScheduler::Suspend(detail::RoutineEntry& e, detail::WaitRequest&& request) {
    e.serial = serial_;
    e.endSerial = endSerial_;
    e.frame = timing_.frame;
    if (request.kind == detail::WaitKind::Seconds) e.until = timing_.time + request.seconds;
    if (request.kind == detail::WaitKind::Realtime) e.until = timing_.realtime + request.seconds;
    e.wait = std::move(request);
}

namespace detail {

void Suspend(Routine::Handle h, WaitRequest&& request) {
    RoutineEntry* e = h.promise().entry;
    e->scheduler->Suspend(*e, std::move(request));
}

uint64_t StartChild(Routine::Handle parent, Routine&& child) {
    RoutineEntry* e = parent.promise().entry;
    if (!e || !e->owner) return 0;
    // A child that ends at once, or an id of 0 when none was started, counts as not running, so
    // the parent goes on in the next routine phase.
    return e->scheduler->Start(*e->owner, std::move(child)).id();
}

}  // namespace detail

}  // namespace engine
