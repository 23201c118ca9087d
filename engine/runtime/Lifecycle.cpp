/*
 * Drives components from registration to destruction through flags kept on them: awoken_,
 * started_, enableDelivered_ and destroyRequested_. WakeTree wakes and enables a tree, RunStarts
 * later starts what is enabled, and RunHook calls a per-frame hook only on components that are
 * both started and enabled. Destroy merely queues and RunDestroys does the work, so game code can
 * ask for a destroy in the middle of a hook. Leavers are replaced by null in the lists, which
 * keeps positions stable until a compaction closes the gaps.
 */
#include "engine/runtime/Lifecycle.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Scene.h"

namespace engine {

Lifecycle::Lifecycle(RoutineScheduler& routines, const Timing& timing)
    : routines_(routines), timing_(timing) {}

void Lifecycle::ForTree(GameObject& root, const std::function<void(GameObject&)>& fn) {
    fn(root);
    for (auto& ch : root.children_) ForTree(*ch, fn);
}

// Joins every hook list at once, since whether a class has a hook is only found out when RunHook
// first calls it. A slot_ of 0 or more means already registered, so a second call changes nothing.
void Lifecycle::Register(Component& c) {
    if (c.slot_ >= 0) return;
    c.slot_ = long(components_.size());
    components_.push_back(&c);
    for (size_t k = 0; k < kHookCount; ++k) {
        c.hookSlot_[k] = long(hookLists_[k].size());
        hookLists_[k].push_back(&c);
    }
    if (!c.started_) ++unstarted_;
}

void Lifecycle::Unregister(Component& c) {
    if (c.slot_ < 0) return;
    // Nulled rather than erased: RunStarts or RunHook may be walking these lists by index, and
    // erasing would shift later components onto positions already passed.
    components_[size_t(c.slot_)] = nullptr;
    c.slot_ = -1;
    for (size_t k = 0; k < kHookCount; ++k)
        if (c.hookSlot_[k] >= 0) {
            hookLists_[k][size_t(c.hookSlot_[k])] = nullptr;
            c.hookSlot_[k] = -1;
            hookListDirty_[k] = true;
        }
    if (!c.started_) --unstarted_;
    componentsDirty_ = true;
}

// Slides live entries down in order and rewrites their slots: in A, null, B, B moves from index 2
// to 1 and its slot_ becomes 1. With a stale slot, Unregister would null the wrong entry.
void Lifecycle::Compact() {
    if (!componentsDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[w] = components_[r];
        components_[w]->slot_ = long(w);
        ++w;
    }
    components_.resize(w);
    componentsDirty_ = false;
    for (Hook h : {Hook::Update, Hook::FixedUpdate, Hook::LateUpdate}) CompactHookList(h);
}

void Lifecycle::CompactHookList(Hook hook) {
    const size_t k = size_t(hook);
    if (!hookListDirty_[k]) return;
    std::vector<Component*>& list = hookLists_[k];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->hookSlot_[k] = long(w);
        ++w;
    }
    list.resize(w);
    hookListDirty_[k] = false;
}

void Lifecycle::CallAwake(Component& c) {
    if (c.awoken_) return;
    // Set before the call, so that waking the same tree again from inside Awake can't run this
    // Awake twice.
    c.awoken_ = true;
    awakeStack_.push_back(&c.gameObject());
    c.Awake();
    awakeStack_.pop_back();
}

bool Lifecycle::InsideAwake(const GameObject& go) const {
    if (awakeStack_.empty()) return false;
    for (const GameObject* g = awakeStack_.back(); g; g = g->parent())
        if (g == &go) return true;
    return false;
}

void Lifecycle::SyncEnabled(Component& c) {
    GameObject& go = c.gameObject();
    bool want = c.awoken_ && c.enabled_ && !go.suppressed_ && c.IsAlive() && go.activeInHierarchy();
    if (want == c.enableDelivered_) return;
    // Recorded before the callback, so a nested SyncEnabled from inside OnEnable or OnDisable
    // compares with the new state and doesn't deliver the same change again.
    c.enableDelivered_ = want;
    if (want)
        c.OnEnable();
    else
        c.OnDisable();
}

void Lifecycle::WakeTree(GameObject& go) {
    if (!go.activeInHierarchy() || go.suppressed_) return;
    // Awake and OnEnable are game code that may deactivate go or add components, so the handle and
    // the active state are tested again at each step.
    Ref<GameObject> self(&go);
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!self || !go.activeInHierarchy()) return;
        Component* c = go.components_[i].get();
        if (!c->IsAlive()) continue;
        CallAwake(*c);
        if (self && c->IsAlive()) SyncEnabled(*c);
    }
    for (size_t i = 0; i < go.children_.size(); ++i) {
        if (!self || !go.activeInHierarchy()) return;
        WakeTree(*go.children_[i]);
    }
}

void Lifecycle::OnDeactivated(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        SyncEnabled(*c);
        c->StopAllRoutines();
    }
    for (size_t i = 0; i < go.children_.size(); ++i) OnDeactivated(*go.children_[i]);
}

void Lifecycle::RunStarts() {
    if (unstarted_ == 0) return;
    // The size is re-read each turn, so components registered by a Start are reached in the same
    // pass if they are enabled by then. Disabled ones stay counted in unstarted_ and get their
    // Start after being enabled.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->enableDelivered_) continue;
        c->started_ = true;
        --unstarted_;
        c->Start();
    }
}

void Lifecycle::RunHook(Hook hook) {
    const size_t k = size_t(hook);
    std::vector<Component*>& list = hookLists_[k];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enableDelivered_) continue;
        switch (hook) {
            case Hook::Update:
                c->Update();
                break;
            case Hook::FixedUpdate:
                c->FixedUpdate();
                break;
            case Hook::LateUpdate:
                c->LateUpdate();
                break;
        }
        if (c->IsUnused(hook)) {
            // Component's own version ran: this class has no such hook.
            list[i] = nullptr;
            c->hookSlot_[k] = -1;
            hookListDirty_[k] = true;
        }
    }
    CompactHookList(hook);
}

void Lifecycle::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object); go && !go->scene()) {
        Log::Error("Destroy: '", go->name, "' is not in a scene; a detached tree is freed by its owner");
        return;
    }
    // A delayed request leaves destroyRequested_ unset, so an immediate Destroy can still overtake
    // it. At time 10 with delay 2 it falls due at 12; a zero or negative delay goes on to the
    // pending queue.
    if (delay > 0) {
        delayedDestroy_.emplace_back(timing_.time + delay, Ref<Object>(object));
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyRequested_) return;
        go->destroyRequested_ = true;
        if (InsideAwake(*go)) {
            // A duplicate removing itself in Awake: it only gets OnDestroy from here on.
            ForTree(*go, [](GameObject& g) {
                // With suppressed_ set, SyncEnabled wants false, and clearing enableDelivered_
                // makes that the recorded state already, so neither OnEnable nor OnDisable
                // follows.
                g.suppressed_ = true;
                for (auto& c : g.components_) c->enableDelivered_ = false;
            });
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the Transform of '", c->name(), "' is not allowed; destroy the object");
            return;
        }
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
    }
    // A routine destroying its own owner ends at its next wait, as when it deactivates it.
    routines_.StopRunningWith(*object);
    pendingDestroy_.emplace_back(object);
}

void Lifecycle::RunDestroys() {
    if (!delayedDestroy_.empty()) {
        // Moved out first because the loop puts entries not yet due back. Those due pass through
        // Destroy again and go in this same phase.
        auto list = std::move(delayedDestroy_);
        delayedDestroy_.clear();
        for (auto& [when, ref] : list) {
            if (!ref) continue;
            if (when <= timing_.time + 1e-9)
                Destroy(ref.get(), 0);
            else
                delayedDestroy_.emplace_back(when, ref);
        }
    }
    // Hooks may destroy more; those go in a further pass.
    for (int pass = 0; pass < 16 && !pendingDestroy_.empty(); ++pass) {
        // Requests still left after 16 passes wait in pendingDestroy_ for the next phase. If a
        // parent and its child are both queued and the parent goes first, the child's handle tests
        // false and it is skipped.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (r) DestroyNow(*r.get());
    }
}

void Lifecycle::DestroyTree(GameObject& go) {
    // Children before parents.
    for (size_t i = 0; i < go.children_.size(); ++i) DestroyTree(*go.children_[i]);
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (!c->IsAlive()) continue;
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    }
    // A separate loop, so that while OnDisable and OnDestroy run above, the object's other
    // components haven't been marked dead by this call.
    for (auto& c : go.components_) {
        c->StopAllRoutines();
        Unregister(*c);
        c->MarkDead();
    }
    go.MarkDead();
}

void Lifecycle::MarkBeingDestroyed(GameObject& root) {
    ForTree(root, [](GameObject& g) { g.beingDestroyed_ = true; });
}

void Lifecycle::DestroyNow(Object& object) {
    if (!object.IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkBeingDestroyed(*go);
        DestroyTree(*go);
        // Detached only after the hooks have run, so OnDestroy can still see the parent.
        auto owned = Detach(*go);
        owned.reset();
        return;
    }
    auto& c = static_cast<Component&>(object);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.StopAllRoutines();
    Unregister(c);
    c.MarkDead();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& go) {
    auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &go; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    go.parent_ = nullptr;
    return self;
}

}  // namespace engine
