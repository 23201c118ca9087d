/*
 * Holds weak handles to cameras and sorting groups, which the code reading them has to test. The
 * group map is keyed by object, so the draw-order walk can ask about each object cheaply.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/GameObject.h"

namespace engine {

RenderRegistry* RenderRegistry::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindService<RenderRegistry>() : nullptr;
}

void RenderRegistry::Register(Camera& camera) {
    cameras_.emplace_back(&camera);
}

void RenderRegistry::Unregister(Camera& camera) {
    // Handles whose camera is gone are swept out in the same pass.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [&camera](const Ref<Camera>& c) { return !c || c == &camera; }),
                   cameras_.end());
}

Ref<Camera> RenderRegistry::mainCamera() const {
    Ref<Camera> first;
    for (const Ref<Camera>& c : cameras_) {
        if (!c) continue;
        if (c->gameObject().tag == Camera::kMainCameraTag) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> RenderRegistry::cameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : cameras_)
        if (c) out.push_back(c.get());
    return out;
}

void RenderRegistry::Register(SortingGroup& group) {
    // emplace leaves an existing entry alone, so the group registered first stays in charge of the
    // object.
    groups_.emplace(&group.gameObject(), Ref<SortingGroup>(&group));
}

void RenderRegistry::Unregister(SortingGroup& group) {
    GameObject& go = group.gameObject();
    auto it = groups_.find(&go);
    // The entry goes only if it is this group's or dead. The loop below then offers the object's
    // other enabled groups, and emplace ignores them while an entry remains.
    if (it != groups_.end() && (it->second == &group || !it->second)) groups_.erase(it);
    for (auto& c : go.components())
        if (auto* g = dynamic_cast<SortingGroup*>(c.get()); g && g != &group && g->isActiveAndEnabled())
            groups_.emplace(&go, Ref<SortingGroup>(g));
}

SortingGroup* RenderRegistry::GroupOn(const GameObject& object) const {
    if (groups_.empty()) return nullptr;
    auto it = groups_.find(&object);
    return it == groups_.end() ? nullptr : it->second.get();
}

}  // namespace engine
