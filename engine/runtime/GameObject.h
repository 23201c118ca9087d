#pragma once
// A named node of the scene tree holding components.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    // Creates an active object at the root of the active scene (or under parent) and wakes it.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    // An object outside every scene, for building trees; nothing runs on it until it is attached.
    static std::unique_ptr<GameObject> CreateDetached(const std::string& name,
                                                      std::unique_ptr<Transform> transform = nullptr);

    // A custom transform (e.g. a rect transform) replaces the plain one.
    explicit GameObject(std::string name, std::unique_ptr<Transform> transform = nullptr);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    // False for a detached object or one being destroyed, and whenever this object or an ancestor
    // is switched off.
    bool activeInHierarchy() const;
    // Hooks follow only when activeInHierarchy changes as a result, not merely this object's own
    // flag.
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const { return scene_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    template <class T>
    T* AddComponent();
    // Takes ownership. Returns null for a null component or a Transform, since the object already
    // has one; otherwise the pointer stays owned by this object.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    // The first live T on this object, added when there is none.
    template <class T>
    T* GetOrAddComponent();
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First active object with this name in any loaded scene or the persistent set.
    static GameObject* Find(const std::string& name);

private:
    friend class Lifecycle;
    friend class SceneLoader;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool suppressed_ = false;  // destroyed in its own Awake: gets no further hooks but OnDestroy
    // While set, activeInHierarchy is false whatever the activeSelf_ flags say.
    bool beingDestroyed_ = false;
};

template <class T>
T* GameObject::AddComponent() {
    // T needs a default constructor; the cast back is valid because the result is this same
    // component or null.
    auto c = std::make_unique<T>();
    return static_cast<T*>(AddComponent(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    // An inactive object hides its whole subtree. A detached tree counts as inactive throughout,
    // so searching it needs includeInactive set to true.
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
    // Depth first: an object's own components come before its children's, and one child's subtree
    // is finished before the next begins.
    for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Collects every match and takes the first, so the cost is a full walk even when this object
    // itself has one.
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object, not its parent. An inactive object is passed over rather than ending
    // the search, so an active parent's component is still found from a switched-off child.
    for (const GameObject* g = this; g; g = g->parent_)
        if (g->activeInHierarchy())
            if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace engine
