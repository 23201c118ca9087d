/*
 * Owns the scenes and moves object trees into, between and out of them. Load and unload requests
 * only queue an entry and hand back its operation; RunActivations later builds or tears down the
 * scene, and CompleteOps finishes the operation on a later frame. Trees enter through Attach or
 * Activate, which register their components before waking them, and leave through TearDown, which
 * runs the destroy step before freeing the objects. Hooks and signal listeners can call back in
 * here, so the queues and root lists are moved into locals before they are walked.
 */
#include "engine/runtime/SceneLoader.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Lifecycle.h"
#include "engine/runtime/Log.h"

namespace engine {

struct SceneLoader::SceneLoad {
    // Null for the app's first scene, which nobody waits on.
    AsyncOp op;
    int buildIndex = -1;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
};

namespace {
void Visit(GameObject& go, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!go.IsAlive()) return;
    // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !go.activeInHierarchy()) return;
    fn(go);
    auto& ch = go.children();
    // The index and the re-read size let fn append children during the walk, which would
    // invalidate iterators.
    for (size_t i = 0; i < ch.size(); ++i) Visit(*ch[i], fn, includeInactive);
}
}  // namespace

SceneLoader::SceneLoader(Lifecycle& lifecycle, const Timing& timing, Signal<Scene&, LoadSceneMode>& loaded,
                         Signal<Scene&>& unloaded)
    : lifecycle_(lifecycle), timing_(timing), loadedSignal_(loaded), unloadedSignal_(unloaded) {
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
    persistent_->loaded_ = true;
    persistent_->handle_ = nextSceneHandle_++;
    // Objects made before the first load live here.
    Scene* untitled = NewScene(-1);
    // With build index -1 no valid index finds this scene. The first Single load tears it down
    // with whatever is still in it, so objects meant to survive must be moved to the persistent
    // scene before that.
    untitled->name_ = "Untitled";
    untitled->loaded_ = true;
    active_ = untitled;
}

// Defined here because destroying loads_ needs the complete SceneLoad type, which the header only
// declares.
SceneLoader::~SceneLoader() = default;

void SceneLoader::TearDownAll() {
    // Teardown hooks may attach new objects, which land in the persistent scene once no scene is
    // active; the repeat collects them, and the limit of four stops hooks that keep creating.
    for (int pass = 0; pass < 4 && (!scenes_.empty() || persistent_->rootCount() > 0); ++pass) {
        while (!scenes_.empty()) {
            TearDown(*scenes_.front());
            scenes_.erase(scenes_.begin());
        }
        TearDown(*persistent_);
    }
    active_ = nullptr;
}

// For trees new to the lifecycle only: it registers every component. A tree that already belongs
// to a scene goes through MoveTree, which changes just the scene pointers. Neither touches the
// owning lists; the caller does that.
void SceneLoader::Join(GameObject& root, Scene& scene) {
    Lifecycle::ForTree(root, [&](GameObject& g) {
        g.scene_ = &scene;
        for (auto& c : g.components_) lifecycle_.Register(*c);
    });
}

void SceneLoader::MoveTree(GameObject& root, Scene& scene) {
    Lifecycle::ForTree(root, [&](GameObject& g) { g.scene_ = &scene; });
}

GameObject* SceneLoader::Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    if (parent && !parent->gameObject().scene()) {
        // Building a detached tree: it joins a scene, and wakes, when its root is attached.
        raw->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(root));
        return raw;
    }
    // A parent's scene wins over the scene argument, so a tree never spans two scenes.
    Scene* target = parent ? parent->gameObject().scene() : (scene ? scene : active_);
    if (!target) target = persistent_.get();
    Join(*raw, *target);
    if (parent) {
        raw->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(root));
    } else {
        raw->parent_ = nullptr;
        target->roots_.push_back(std::move(root));
    }
    // Comes last so that Awake sees the object already linked to its parent and scene. Under an
    // inactive parent nothing wakes yet.
    if (raw->activeInHierarchy()) lifecycle_.WakeTree(*raw);
    return raw;
}

void SceneLoader::Reparent(GameObject& go, GameObject* np) {
    // Read before the move, because the new parent can change it. Hooks run only on a difference:
    // an active object put under an inactive parent gives true then false, and is deactivated.
    bool was = go.activeInHierarchy();
    Scene* home = go.scene_ ? go.scene_ : active_;
    std::unique_ptr<GameObject> self = go.scene_ ? Lifecycle::Detach(go) : nullptr;
    if (!self) return;
    Scene* target = np ? np->scene_ : home;
    if (!target) target = active_ ? active_ : persistent_.get();
    MoveTree(go, *target);
    go.parent_ = np;
    if (np)
        np->children_.push_back(std::move(self));
    else
        target->roots_.push_back(std::move(self));
    bool now = go.activeInHierarchy();
    if (was != now) {
        if (now)
            lifecycle_.WakeTree(go);
        else
            lifecycle_.OnDeactivated(go);
    }
}

void SceneLoader::DontDestroyOnLoad(GameObject& go) {
    if (go.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects: '", go.name, "'");
        return;
    }
    MoveToScene(go, *persistent_);
}

void SceneLoader::MoveToScene(GameObject& go, Scene& scene) {
    // Children, detached objects and objects already in that scene are left alone. A move runs no
    // wake or deactivate step.
    if (go.parent_ || go.scene_ == &scene || !go.scene_) return;
    auto self = Lifecycle::Detach(go);
    if (!self) return;
    MoveTree(go, scene);
    scene.roots_.push_back(std::move(self));
}

void SceneLoader::TearDown(Scene& scene) {
    // Set before any hook runs, so a hook that asks to unload this scene again gets null and
    // searches no longer see its objects.
    scene.leaving_ = true;
    // Hooks may create objects in the scene while it goes; those go in a further pass.
    for (int pass = 0; pass < 8 && !scene.roots_.empty(); ++pass) {
        auto roots = std::move(scene.roots_);
        scene.roots_.clear();
        // All roots are marked before the first is destroyed, so a hook in one tree finds the
        // other trees already marked as going.
        for (auto& r : roots) Lifecycle::MarkBeingDestroyed(*r);
        for (auto& r : roots)
            if (r->IsAlive()) lifecycle_.DestroyTree(*r);
        roots.clear();
    }
    scene.loaded_ = false;
    // Emitted while the scene object still exists; callers erase it afterwards, so listeners must
    // not keep the reference.
    if (!scene.persistent_ && scene.buildIndex_ >= 0) unloadedSignal_.Emit(scene);
    if (active_ == &scene) active_ = nullptr;
}

void SceneLoader::RunActivations() {
    if (loads_.empty()) return;
    // Requests made by hooks during this run go into the emptied loads_ and wait for the next
    // call.
    auto loads = std::move(loads_);
    loads_.clear();
    // Unloads first, then loads in request order; a held load keeps the ones after it waiting.
    for (auto& l : loads) {
        if (!l->unload) continue;
        for (size_t i = 0; i < scenes_.size(); ++i) {
            Scene& s = *scenes_[i];
            if (s.buildIndex_ == l->buildIndex && !s.leaving_) {
                TearDown(s);
                scenes_.erase(scenes_.begin() + long(i));
                break;
            }
        }
        // If the active scene was the one unloaded, the oldest remaining scene takes over.
        if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
        // Reached even when no matching scene was found, so a waiter on the operation is still
        // released.
        finishing_.emplace_back(l->op, timing_.frame);
    }
    bool held = false;
    for (auto& l : loads) {
        if (l->unload) continue;
        // With A allowed, B held and C allowed, A activates while B and C both go to 0.9 and back
        // into the queue.
        if (held || !l->op->allowSceneActivation) {
            held = true;
            l->op->SetProgress(0.9f);
            loads_.push_back(std::move(l));
            continue;
        }
        Activate(*l);
    }
}

void SceneLoader::CompleteOps() {
    if (finishing_.empty()) return;
    auto list = std::move(finishing_);
    finishing_.clear();
    for (auto& [op, frame] : list) {
        // An operation recorded in frame 10 stays queued for the rest of that frame and completes
        // at the first call in frame 11 or later.
        if (frame < timing_.frame)
            op->Complete();
        else
            finishing_.emplace_back(op, frame);
    }
}

Scene* SceneLoader::NewScene(int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->handle_ = nextSceneHandle_++;
    s->buildIndex_ = buildIndex;
    if (buildIndex >= 0 && buildIndex < int(buildScenes_.size())) s->name_ = buildScenes_[size_t(buildIndex)];
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

// Runs the whole switch in one call: old scenes go first for a Single load, then the new one is
// built, joined, woken and announced.
void SceneLoader::Activate(SceneLoad& load) {
    if (load.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) {
            TearDown(*scenes_.front());
            scenes_.erase(scenes_.begin());
        }
        lifecycle_.Compact();
        active_ = nullptr;
    }
    Scene* scene = NewScene(load.buildIndex);
    // Set before the builder and the Awake calls, so objects they create without naming a scene
    // land in the new one.
    if (load.mode == LoadSceneMode::Single) active_ = scene;
    std::vector<std::unique_ptr<GameObject>> roots;
    // A failed build still leaves an empty scene that counts as loaded, emits the signal and
    // finishes its operation.
    if (!builder_ || !builder_(scene->name_, roots)) {
        Log::Error("Scene '", scene->name_, "' (build index ", load.buildIndex, ") could not be built");
        roots.clear();
    }
    // Handles, not raw pointers: an Awake in one root may destroy another before its turn. Every
    // root joins before the first one wakes, so Awake can find objects in later roots.
    std::vector<Ref<GameObject>> attached;
    for (auto& r : roots) {
        GameObject* raw = r.get();
        Join(*raw, *scene);
        raw->parent_ = nullptr;
        scene->roots_.push_back(std::move(r));
        attached.emplace_back(raw);
    }
    for (auto& r : attached)
        if (r) lifecycle_.WakeTree(*r);
    // Only now do SetActive, loaded() and ByBuildIndex accept the scene; during its Awake calls
    // they do not.
    scene->loaded_ = true;
    if (!active_) active_ = scene;
    loadedSignal_.Emit(*scene, load.mode);
    if (load.op) finishing_.emplace_back(load.op, timing_.frame);
}

bool SceneLoader::LoadFirst(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(buildScenes_.size())) {
        Log::Error("No scene with build index ", buildIndex);
        return false;
    }
    SceneLoad load;
    load.buildIndex = buildIndex;
    load.mode = LoadSceneMode::Single;
    Activate(load);
    return true;
}

// Returns null for a bad index, so callers must test the result. Repeated requests are not merged:
// two Additive loads of one index give two scenes.
AsyncOp SceneLoader::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= int(buildScenes_.size())) {
        Log::Error("No scene with build index ", buildIndex);
        return nullptr;
    }
    return Queue(buildIndex, mode, false);
}

AsyncOp SceneLoader::Load(const std::string& name, LoadSceneMode mode) {
    auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    if (it == buildScenes_.end()) {
        Log::Error("No scene named '", name, "' in the build list");
        return nullptr;
    }
    return Load(int(it - buildScenes_.begin()), mode);
}

AsyncOp SceneLoader::Unload(int buildIndex) {
    Scene* s = ByBuildIndex(buildIndex);
    if (!s || s->leaving_) return nullptr;
    // A second request for an unload still in the queue shares the first one's operation.
    for (auto& l : loads_)
        if (l->unload && l->buildIndex == buildIndex) return l->op;
    return Queue(buildIndex, LoadSceneMode::Single, true);
}

AsyncOp SceneLoader::Queue(int buildIndex, LoadSceneMode mode, bool unload) {
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back(std::make_unique<SceneLoad>(SceneLoad{op, buildIndex, mode, unload}));
    return op;
}

// Compares addresses without reading through the argument, so null, a scene already gone, the
// persistent scene or one still being built just gives false.
bool SceneLoader::SetActive(Scene* scene) {
    for (auto& s : scenes_)
        if (s.get() == scene && s->loaded_) {
            active_ = scene;
            return true;
        }
    return false;
}

std::vector<Scene*> SceneLoader::loaded() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

// With several copies of one scene loaded, the earliest loaded is returned.
Scene* SceneLoader::ByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex_ == buildIndex && s->loaded_) return s.get();
    return nullptr;
}

void SceneLoader::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    // A scene being built counts: its objects are there for its own Awake calls.
    auto visitScene = [&](const Scene& s) {
        if (s.leaving_) return;
        for (size_t i = 0; i < s.roots_.size(); ++i) Visit(*s.roots_[i], fn, includeInactive);
    };
    for (size_t i = 0; i < scenes_.size(); ++i) visitScene(*scenes_[i]);
    visitScene(*persistent_);
}

}  // namespace engine
