#pragma once
// The scene runtime: objects, scenes, the frame and its phases, routines, app life.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/Signal.h"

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

// Builds the root objects of a scene from its description; false when it cannot.
using SceneBuilder =
    std::function<bool(const std::string& sceneName, std::vector<std::unique_ptr<GameObject>>& roots)>;

class Runtime {
public:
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
    void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    void SetSceneBuilder(SceneBuilder b) { builder_ = std::move(b); }
    // The app's first scene, built at once; counts as a completed load.
    bool LoadFirstScene(int buildIndex);
    AsyncOp LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOp LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOp UnloadSceneAsync(int buildIndex);
    Scene* activeScene() const;
    bool SetActiveScene(Scene* scene);
    std::vector<Scene*> loadedScenes() const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene& persistentScene() { return *persistent_; }
    int sceneCount() const { return int(scenes_.size()); }

    Signal<Scene&, LoadSceneMode> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Attaches a built tree under parent (or at the root of scene / the active scene) and wakes it.
    // Under a detached parent it only joins that tree.
    GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene = nullptr);
    void Destroy(Object* object, float delay = 0);
    void DontDestroyOnLoad(GameObject& go);
    void MoveToScene(GameObject& go, Scene& scene);
    // Moves go under newParent (or to the root of its scene), waking or deactivating as needed.
    void Reparent(GameObject& go, GameObject* newParent);

    // Every object of loaded scenes (load order) then the persistent set, each in pre-order.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const;

    // Routines (used through Component).
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(uint64_t id);
    bool IsRoutineRunning(uint64_t id) const;
    size_t routineCount() const;

    // Timing, read through Time.
    struct Timing {
        float delta = 0, unscaledDelta = 0, timeScale = 1;
        double time = 0, unscaledTime = 0, fixedTime = 0, realtime = 0;
        long frame = 0;
        bool inFixedStep = false;
    };
    const Timing& timing() const { return timing_; }
    void SetTimeScale(float s) { timing_.timeScale = s < 0 ? 0 : s; }
    int targetFrameRate = 60;

    // Component bookkeeping (used by GameObject and Component).
    void Register(Component& c);
    void Unregister(Component& c);
    void WakeTree(GameObject& root);
    void SyncEnabled(Component& c);
    void OnDeactivated(GameObject& go);
    bool InsideAwake(const GameObject& go) const;
    void CallAwake(Component& c);

private:
    struct SceneLoad;
    struct System {
        int id;
        Phase phase;
        std::function<void()> fn;
    };

    void AdvanceTime();
    void RunSystems(Phase p);
    void RunStarts();
    void HandleAppEvents();
    void RunFixedSteps();
    void RunUpdates(Hook hook);
    void RunRoutines(bool endOfFrame);
    void DestroyPhase();
    void DestroyNow(Object& object);
    void DestroyTree(GameObject& go);
    void TearDown(Scene& scene);
    void Activate(SceneLoad& load);
    void CompleteSceneOps();
    void CompactComponents();
    void CompactHookList(Hook hook);
    void Broadcast(const std::function<void(Component&)>& fn);
    Scene* NewScene(int buildIndex);
    std::unique_ptr<GameObject> Detach(GameObject& go);

    Clock* clock_;
    double startReal_ = 0, lastReal_ = 0;
    double fixedAccumulator_ = 0;
    Timing timing_;
    bool paused_ = false;
    bool quitHandled_ = false;
    std::vector<AppEvent> appEvents_;
    MainThreadQueue queue_;

    std::vector<System> systems_;
    int nextSystemId_ = 1;
    std::map<std::type_index, std::unique_ptr<RuntimeService>> services_;
    std::vector<std::type_index> serviceOrder_;

    std::vector<std::string> buildScenes_;
    SceneBuilder builder_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // load order
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    std::vector<std::unique_ptr<SceneLoad>> loads_;
    std::vector<std::pair<AsyncOp, long>> finishing_;  // scene ops done after the next Start calls

    std::vector<Component*> components_;  // creation order; null where destroyed
    size_t unstarted_ = 0;
    bool componentsDirty_ = false;
    // Per hook (Update, FixedUpdate, LateUpdate): the components that may use it, creation order;
    // one found not to override the hook leaves the list after its first call.
    std::vector<Component*> hookLists_[kHookCount];
    bool hookListDirty_[kHookCount] = {};
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroy_;
    std::vector<const GameObject*> awakeStack_;

    struct Scheduler;
    std::unique_ptr<Scheduler> routines_;
    friend struct detail::RoutineEntry;
    friend void detail::Suspend(Routine::Handle, detail::WaitRequest&&);
    friend uint64_t detail::StartChild(Routine::Handle, Routine&&);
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

// Unity-style free functions over the current runtime.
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
