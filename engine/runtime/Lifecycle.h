#pragma once
// The components' lifecycle: registered in creation order, woken (Awake, OnEnable), started, given
// their per-frame hooks, disabled, and destroyed in the destroy phase. Only the engine's object
// classes and the runtime reach it.
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Timing.h"

namespace engine {

class RoutineScheduler;

class Lifecycle {
public:
    Lifecycle(RoutineScheduler& routines, const Timing& timing);
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

private:
    friend class Runtime;
    friend class SceneLoader;
    friend class GameObject;
    friend class Component;

    // A component joins the lists when its object joins a scene, and leaves them when destroyed.
    void Register(Component& c);
    void Unregister(Component& c);
    // Closes the gaps that destroyed components left.
    void Compact();
    void CompactHookList(Hook hook);

    void CallAwake(Component& c);
    // True while an Awake of a component on go or below it runs.
    bool InsideAwake(const GameObject& go) const;
    // Runs OnEnable or OnDisable when c's enabled-and-active state changed.
    void SyncEnabled(Component& c);
    // Awake and OnEnable for what is active in the tree, in pre-order.
    void WakeTree(GameObject& root);
    // OnDisable, and the routines stop, for everything in the tree.
    void OnDeactivated(GameObject& root);

    void RunStarts();
    void RunHook(Hook hook);

    // Deferred to the destroy phase, after delay seconds of game time.
    void Destroy(Object* object, float delay);
    // The destroy phase's destroys that are due.
    void RunDestroys();
    void DestroyNow(Object& object);
    // OnDisable and OnDestroy, children first; every handle to the tree tests false after.
    void DestroyTree(GameObject& go);
    static void MarkBeingDestroyed(GameObject& root);
    // Takes go out of its parent's children or its scene's roots.
    static std::unique_ptr<GameObject> Detach(GameObject& go);
    static void ForTree(GameObject& root, const std::function<void(GameObject&)>& fn);

    RoutineScheduler& routines_;
    const Timing& timing_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    size_t unstarted_ = 0;
    bool componentsDirty_ = false;
    // Per hook: the components that may use it, creation order; one found not to override the
    // hook leaves the list after its first call.
    std::array<std::vector<Component*>, kHookCount> hookLists_;
    std::array<bool, kHookCount> hookListDirty_{};
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroy_;  // game time it is due at
    std::vector<const GameObject*> awakeStack_;
};

}  // namespace engine
