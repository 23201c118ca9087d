#pragma once
// Where references by path resolve while a tree is built: one template (paths below its root, "." the
// root itself), a scene (the first part names a root), or a clone (ids by pre-order position).
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace engine {

class GameObject;
class Object;

class TreeScope {
public:
    TreeScope() = default;
    void SetRoot(GameObject* root) { root_ = root; }
    void SetSceneRoots(const std::vector<std::unique_ptr<GameObject>>* roots) { sceneRoots_ = roots; }
    // Clone ids {"node": n, "component": k}: n-th object in pre-order, its k-th component (0 the transform).
    void SetNodes(std::vector<GameObject*> nodes) { nodes_ = std::move(nodes); }

    // The object or component a reference names: "Panel/BtnClose", "Panel/BtnClose#Button", ".", "#Type",
    // or a clone id. Null, with the reason in why, when there is none.
    Object* Find(const OrderedJson& ref, std::string& why) const;

private:
    GameObject* FindObject(const std::string& path, std::string& why) const;
    Object* FindById(const OrderedJson& id, std::string& why) const;

    GameObject* root_ = nullptr;
    const std::vector<std::unique_ptr<GameObject>>* sceneRoots_ = nullptr;
    std::vector<GameObject*> nodes_;
};

}  // namespace engine
