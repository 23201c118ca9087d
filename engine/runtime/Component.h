#pragma once
// A behaviour attached to a game object. The engine calls the hooks; the game overrides them.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Fields;

// The per-frame hooks, each with its own list of components in the runtime.
enum class Hook { Update, FixedUpdate, LateUpdate };
inline constexpr size_t kHookCount = 3;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine at once up to its first wait. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Fields a template may set; see engine/data/Fields.h.
    virtual void Fields(engine::Fields&) {}
    // The registered type name, or empty for classes no template can name.
    const std::string& TypeName() const { return typeName_; }

protected:
    // Hooks, called by the engine only. Update, FixedUpdate and LateUpdate are below.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;  // app events
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class ComponentRegistry;

    // Override these at any access level. Component's own versions tell the engine that the class
    // has no such hook, and the engine stops calling it; being private, no class can call them, so
    // an Update that calls Base::Update() compiles only when Base (or a class between) has its own.
    virtual void Update() { MarkUnused(Hook::Update); }
    virtual void FixedUpdate() { MarkUnused(Hook::FixedUpdate); }
    virtual void LateUpdate() { MarkUnused(Hook::LateUpdate); }
    void MarkUnused(Hook hook) { unusedHooks_ |= 1u << unsigned(hook); }
    bool IsUnused(Hook hook) const { return unusedHooks_ & (1u << unsigned(hook)); }

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    unsigned unusedHooks_ = 0;
    long slot_ = -1;                            // index in the lifecycle's component list
    long hookSlot_[kHookCount] = {-1, -1, -1};  // index in the lifecycle's list of each Hook
    std::vector<uint64_t> routines_;
};

}  // namespace engine
