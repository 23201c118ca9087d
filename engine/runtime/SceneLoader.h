#pragma once
// The loaded scenes and the persistent set: which scene each object belongs to, scene loads and
// unloads with their activation in the destroy phase, and teardown.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/Timing.h"

namespace engine {

class GameObject;
class Lifecycle;
class Transform;

// Builds the root objects of a scene from its description; false when it cannot.
using SceneBuilder =
    std::function<bool(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots)>;

class SceneLoader {
public:
    SceneLoader(Lifecycle& lifecycle, const Timing& timing, Signal<Scene&, LoadSceneMode>& loaded,
                Signal<Scene&>& unloaded);
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

private:
    // Used through the runtime; re-parenting only through Transform::SetParent.
    friend class Runtime;
    friend class Transform;
    struct SceneLoad;

    bool LoadFirst(int buildIndex);
    AsyncOp Load(int buildIndex, LoadSceneMode mode);
    AsyncOp Load(const std::string& name, LoadSceneMode mode);
    AsyncOp Unload(int buildIndex);
    bool SetActive(Scene* scene);
    std::vector<Scene*> loaded() const;
    Scene* ByBuildIndex(int buildIndex) const;
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

    GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene);
    void DontDestroyOnLoad(GameObject& go);
    void MoveToScene(GameObject& go, Scene& scene);
    // Moves go under newParent (or to the root of its scene), waking or deactivating as needed.
    void Reparent(GameObject& go, GameObject* newParent);

    // The destroy phase's part: unloads, then the loads whose activation is allowed.
    void RunActivations();
    // Scene operations whose scene has had its Start calls report done.
    void CompleteOps();
    // Every scene, then the persistent set; at exit.
    void TearDownAll();

    // A load or unload for the next destroy phase.
    AsyncOp Queue(int buildIndex, LoadSceneMode mode, bool unload);
    void TearDown(Scene& scene);
    void Activate(SceneLoad& load);
    Scene* NewScene(int buildIndex);
    // A built tree enters scene: its components join the lifecycle's lists.
    void Join(GameObject& root, Scene& scene);
    static void MoveTree(GameObject& root, Scene& scene);

    Lifecycle& lifecycle_;
    const Timing& timing_;
    Signal<Scene&, LoadSceneMode>& loadedSignal_;
    Signal<Scene&>& unloadedSignal_;
    std::vector<std::string> buildScenes_;
    SceneBuilder builder_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // load order
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::unique_ptr<SceneLoad>> loads_;
    std::vector<std::pair<AsyncOp, long>> finishing_;  // scene ops done after the next Start calls
};

}  // namespace engine
