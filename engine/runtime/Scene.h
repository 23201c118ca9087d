/*
 * Holds one scene's identity and state and owns its root objects; other code reads it through
 * getters, while the befriended classes change it.
 */
#pragma once
// A loaded scene: an ordered list of root objects.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

class Scene {
public:
    int handle() const { return handle_; }
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    bool isPersistent() const { return persistent_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return int(roots_.size()); }

private:
    friend class SceneLoader;
    friend class Lifecycle;
    friend class GameObject;
    friend class Transform;
    int handle_ = 0;
    std::string name_;
    // Stays -1 for a scene outside the build list; tearing such a scene down emits no unload
    // signal.
    int buildIndex_ = -1;
    bool loaded_ = false;
    // Set as teardown begins, so object walks and further unload requests pass the scene over.
    bool leaving_ = false;
    bool persistent_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
