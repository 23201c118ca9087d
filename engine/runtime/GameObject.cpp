/*
 * Builds the object tree and decides when components are woken. An object outside a scene counts
 * as inactive, so components added there are only stored; inside one they are registered, then
 * woken at once if the object is active and not suppressed. Activity changes reach the lifecycle
 * through the current runtime.
 */
#include "engine/runtime/GameObject.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"

namespace engine {

// The transform is also the first component: components_ owns it and transform_ is a plain pointer
// to it.
GameObject::GameObject(std::string n, std::unique_ptr<Transform> t) : name(std::move(n)) {
    if (!t) t = std::make_unique<Transform>();
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children first, so nothing below outlives its parent's bookkeeping.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return Runtime::Current().Attach(CreateDetached(name), parent);
}

std::unique_ptr<GameObject> GameObject::CreateDetached(const std::string& name,
                                                       std::unique_ptr<Transform> t) {
    return std::make_unique<GameObject>(name, std::move(t));
}

bool GameObject::activeInHierarchy() const {
    if (!scene_ || beingDestroyed_) return false;
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy();
    activeSelf_ = value;
    bool now = activeInHierarchy();
    // Under an inactive parent both are false, so only the flag changes and the lifecycle is not
    // told.
    if (was == now) return;
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return;
    if (now)
        rt->lifecycle().WakeTree(*this);
    else
        rt->lifecycle().OnDeactivated(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (dynamic_cast<Transform*>(c.get())) {
        Log::Error("GameObject '", name, "' already has a Transform");
        return nullptr;
    }
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (scene_) {
        Lifecycle& lifecycle = Runtime::Current().lifecycle();
        lifecycle.Register(*raw);
        if (activeInHierarchy() && !suppressed_) {
            lifecycle.CallAwake(*raw);
            // Awake may have destroyed the component, so it is enabled only if still alive.
            if (raw->IsAlive()) lifecycle.SyncEnabled(*raw);
        }
    }
    return raw;
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            // The walk goes on after a match, but the test on found keeps the first.
            if (!found && go.name == name) found = &go;
        },
        false);
    return found;
}

// The pointers do not own the objects; roots_ does.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
