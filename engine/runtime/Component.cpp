/*
 * Forwards a component's requests: its name and transform come from the owning object, enable
 * changes go to the lifecycle, and routines go to the current runtime.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake only the flag is stored; on an active object, GameObject::AddComponent syncs it
    // right after Awake.
    if (owner_ && owner_->scene() && awoken_)
        if (Runtime* rt = Runtime::TryCurrent()) rt->lifecycle().SyncEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    // The cast picks the const overload; without it this call would recurse without end.
    StopRoutine(static_cast<const RoutineHandle&>(handle));
    handle = RoutineHandle();
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.id())
        if (Runtime* rt = Runtime::TryCurrent()) rt->StopRoutine(handle.id());
}

void Component::StopAllRoutines() {
    Runtime* rt = Runtime::TryCurrent();
    // Emptied first, so a StopRoutine that edits routines_ cannot upset the loop over ids.
    auto ids = std::move(routines_);
    routines_.clear();
    if (rt)
        for (uint64_t id : ids) rt->StopRoutine(id);
}

}  // namespace engine
