#pragma once
// A behaviour attached to a game object. The engine calls the hooks; the game overrides them.
#include <string>
#include <vector>

#include "engine/runtime/Object.h"
#include "engine/runtime/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Fields;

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
    // Hooks. Never call Component's own versions: they tell the engine a hook is unused.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { unusedHooks_ |= kUpdateHook; }
    virtual void FixedUpdate() { unusedHooks_ |= kFixedUpdateHook; }
    virtual void LateUpdate() { unusedHooks_ |= kLateUpdateHook; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentRegistry;
    static constexpr unsigned kUpdateHook = 1, kFixedUpdateHook = 2, kLateUpdateHook = 4;

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    unsigned unusedHooks_ = 0;
    long slot_ = -1;             // index in the runtime's component list
    long hookSlot_[3] = {-1, -1, -1};  // index in the runtime's Update, FixedUpdate, LateUpdate lists
    std::vector<uint64_t> routines_;
};

}  // namespace engine
