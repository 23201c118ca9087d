#pragma once
// The render module's per-runtime lists: enabled cameras, in the order they were enabled, and the objects
// that carry an enabled sorting group. Made by the first camera or group enabled; it goes with its runtime,
// so a later runtime starts with none.
#include <unordered_map>
#include <vector>

#include "engine/runtime/Runtime.h"

namespace engine {

class Camera;
class GameObject;
class SortingGroup;

class RenderRegistry : public RuntimeService {
public:
    explicit RenderRegistry(Runtime&) {}
    // The current runtime's, when it has one yet; null otherwise.
    static RenderRegistry* Find();

    void Register(Camera& camera);
    void Unregister(Camera& camera);
    // The first camera on an object tagged "MainCamera", else the first one; tests false when there is none.
    Ref<Camera> mainCamera() const;
    std::vector<Camera*> cameras() const;

    void Register(SortingGroup& group);
    // A second enabled group on the same object takes over.
    void Unregister(SortingGroup& group);
    SortingGroup* GroupOn(const GameObject& object) const;

private:
    // Handles, so a destroyed camera or group never answers.
    std::vector<Ref<Camera>> cameras_;
    std::unordered_map<const GameObject*, Ref<SortingGroup>> groups_;
};

}  // namespace engine
