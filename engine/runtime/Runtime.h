#pragma once
// The scene runtime: the frame and its phases, time, systems, services and app life. It owns the
// components' lifecycle, the scenes and the routines, and gives the game one face for all of them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/Timing.h"

namespace engine {

// The frame's phases, in order.
enum class Phase {
    Start = 1,
    PlatformEvents,
    MainThreadQueue,
    FixedUpdate,
    Touch,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Destroy,
    Render,
    EndOfFrame,
};

enum class AppEvent { Background, Foreground, FocusLost, FocusGained, Quit };

// Per-runtime state of an engine module (tweens, input, audio ...), made on first use.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
};

class Runtime {
public:
    using Timing = engine::Timing;

    explicit Runtime(Clock& clock);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // One frame of the thirteen phases. Does nothing while the app is paused (but app events).
    void Frame();
    bool paused() const { return paused_; }
    bool quitting() const { return quitHandled_; }
    void PostAppEvent(AppEvent e) { appEvents_.push_back(e); }
    void RequestQuit() { PostAppEvent(AppEvent::Quit); }
    // Tears every scene and the persistent set down (OnDisable, OnDestroy); used at exit.
    void Shutdown();

    // Systems run by engine modules in a phase, in registration order.
    int AddSystem(Phase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;

    MainThreadQueue& mainThreadQueue() { return queue_; }
    Clock& clock() const { return *clock_; }

    // Scenes.
    void SetBuildScenes(std::vector<std::string> names) { scenes_.buildScenes_ = std::move(names); }
    const std::vector<std::string>& buildScenes() const { return scenes_.buildScenes_; }
    void SetSceneBuilder(SceneBuilder b) { scenes_.builder_ = std::move(b); }
    // The app's first scene, built at once; counts as a completed load.
    bool LoadFirstScene(int buildIndex) { return scenes_.LoadFirst(buildIndex); }
    AsyncOp LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
        return scenes_.Load(buildIndex, mode);
    }
    AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single) {
        return scenes_.Load(name, mode);
    }
    AsyncOp UnloadSceneAsync(int buildIndex) { return scenes_.Unload(buildIndex); }
    Scene* activeScene() const { return scenes_.active_; }
    bool SetActiveScene(Scene* scene) { return scenes_.SetActive(scene); }
    std::vector<Scene*> loadedScenes() const { return scenes_.loaded(); }
    Scene* GetSceneByBuildIndex(int buildIndex) const { return scenes_.ByBuildIndex(buildIndex); }
    Scene& persistentScene() { return *scenes_.persistent_; }
    int sceneCount() const { return int(scenes_.scenes_.size()); }

    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Attaches a built tree under parent (or at the root of scene / the active scene) and wakes it.
    // Under a detached parent it only joins that tree.
    GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene = nullptr) {
        return scenes_.Attach(std::move(root), parent, scene);
    }
    void Destroy(Object* object, float delay = 0) { lifecycle_.Destroy(object, delay); }
    void DontDestroyOnLoad(GameObject& go) { scenes_.DontDestroyOnLoad(go); }
    void MoveToScene(GameObject& go, Scene& scene) { scenes_.MoveToScene(go, scene); }

    // Every object of loaded scenes (load order) then the persistent set, each in pre-order.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
        scenes_.ForEachObject(fn, includeInactive);
    }

    // Routines (used through Component).
    RoutineHandle StartRoutine(Component& owner, Routine routine) {
        return routines_.Start(owner, std::move(routine));
    }
    void StopRoutine(uint64_t id) { routines_.Stop(id); }
    bool IsRoutineRunning(uint64_t id) const { return routines_.IsRunning(id); }
    size_t routineCount() const { return routines_.count(); }

    // Timing, read through Time.
    const Timing& timing() const { return timing_; }
    void SetTimeScale(float s) { timing_.timeScale = s < 0 ? 0 : s; }
    int targetFrameRate = 60;

    // What these do beyond the calls above only the engine's object classes reach: GameObject and
    // Component keep their bookkeeping there, Transform::SetParent re-parents there.
    Lifecycle& lifecycle() { return lifecycle_; }
    SceneLoader& sceneLoader() { return scenes_; }

private:
    struct System {
        int id;
        Phase phase;
        std::function<void()> fn;
    };

    void AdvanceTime();
    void RunSystems(Phase p);
    void HandleAppEvents();
    void RunFixedSteps();
    void DestroyPhase();
    // Calls fn on every enabled component of the loaded scenes and the persistent set.
    void Broadcast(const std::function<void(Component&)>& fn);

    Clock* clock_;
    double startReal_ = 0, lastReal_ = 0;  // seconds on the clock
    Timing timing_;
    bool paused_ = false;
    bool quitHandled_ = false;
    std::vector<AppEvent> appEvents_;
    MainThreadQueue queue_;

    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::map<std::type_index, std::unique_ptr<RuntimeService>> services_;
    std::vector<std::type_index> serviceOrder_;

    RoutineScheduler routines_;
    Lifecycle lifecycle_;
    SceneLoader scenes_;
};

template <class T>
T& Runtime::Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    services_.emplace(typeid(T), std::move(s));
    serviceOrder_.push_back(typeid(T));
    return ref;
}

template <class T>
T* Runtime::FindService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

// Free functions over the current runtime.
inline void Destroy(Object* object, float delay = 0) {
    Runtime::Current().Destroy(object, delay);
}
inline void DontDestroyOnLoad(GameObject& go) {
    Runtime::Current().DontDestroyOnLoad(go);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Runtime::Current().ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        },
        includeInactive);
    return out;
}

// The first active one, or null.
template <class T>
T* FindObjectOfType() {
    auto all = FindObjectsOfType<T>(false);
    return all.empty() ? nullptr : all.front();
}

class SceneManager {
public:
    static AsyncOp LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single) {
        return Runtime::Current().LoadSceneAsync(buildIndex, mode);
    }
    static AsyncOp UnloadSceneAsync(int buildIndex) {
        return Runtime::Current().UnloadSceneAsync(buildIndex);
    }
    static Scene* GetActiveScene() { return Runtime::Current().activeScene(); }
    static Signal<Scene&, LoadSceneMode>& sceneLoaded() { return Runtime::Current().sceneLoaded; }
};

class Application {
public:
    static void Quit() { Runtime::Current().RequestQuit(); }
    static void SetTargetFrameRate(int fps) { Runtime::Current().targetFrameRate = fps; }
    static void Post(std::function<void()> fn) { Runtime::Current().mainThreadQueue().Post(std::move(fn)); }
};

}  // namespace engine
