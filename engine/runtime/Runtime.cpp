#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {
Runtime* current = nullptr;

void SetSceneRecursive(GameObject& go, Scene* s, const std::function<void(GameObject&)>& each) {
    each(go);
    for (auto& ch : go.children()) SetSceneRecursive(*ch, s, each);
}

// True when destroying target takes c with it.
bool GoesWith(const Component& c, const Object& target) {
    if (&c == &target) return true;
    for (const GameObject* g = &c.gameObject(); g; g = g->parent())
        if (g == &target) return true;
    return false;
}
}  // namespace

namespace detail {
struct RoutineEntry {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle h;
    WaitRequest wait;
    double until = 0;
    long serial = 0;
    long endSerial = 0;
    long frame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};
}  // namespace detail

struct Runtime::Scheduler {
    std::vector<std::unique_ptr<detail::RoutineEntry>> entries;
    std::unordered_map<uint64_t, detail::RoutineEntry*> byId;
    uint64_t nextId = 1;
    long serial = 0;     // bumped at each routine phase
    long endSerial = 0;  // bumped at each end-of-frame phase
    int iterating = 0;
    std::vector<detail::RoutineEntry*> resuming;  // routines whose code runs now, innermost last
    uint64_t ended = 0;                           // routines that have ended so far
};

struct Runtime::SceneLoad {
    AsyncOp op;
    int buildIndex = -1;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
};

Runtime::Runtime(Clock& clock) : clock_(&clock), routines_(std::make_unique<Scheduler>()) {
    if (current) std::fprintf(stderr, "engine: a second Runtime replaces the current one\n");
    current = this;
    startReal_ = lastReal_ = clock_->Now();
    persistent_ = std::make_unique<Scene>();
    persistent_->name_ = "DontDestroyOnLoad";
    persistent_->persistent_ = true;
    persistent_->loaded_ = true;
    persistent_->handle_ = nextSceneHandle_++;
    Scene* untitled = NewScene(-1);
    untitled->name_ = "Untitled";
    untitled->loaded_ = true;
    active_ = untitled;
}

Runtime::~Runtime() {
    Shutdown();
    // Services go in reverse order of creation.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
    for (auto& e : routines_->entries)
        if (e->h) e->h.destroy();
    routines_->entries.clear();
    if (current == this) current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        std::fprintf(stderr, "engine: no Runtime exists\n");
        std::abort();
    }
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::Shutdown() {
    for (int pass = 0; pass < 4 && (!scenes_.empty() || persistent_->rootCount() > 0); ++pass) {
        while (!scenes_.empty()) {
            TearDown(*scenes_.front());
            scenes_.erase(scenes_.begin());
        }
        TearDown(*persistent_);
    }
    active_ = nullptr;
    CompactComponents();
}

// ---------------------------------------------------------------------------------------------
// The frame

void Runtime::Frame() {
    if (paused_ || quitHandled_) {
        HandleAppEvents();
        if (paused_ || quitHandled_) return;
    }
    AdvanceTime();
    RunStarts();  // 1
    CompleteSceneOps();
    RunSystems(Phase::Start);
    RunSystems(Phase::PlatformEvents);  // 2
    HandleAppEvents();
    if (paused_ || quitHandled_) return;  // going to the background stops the frame here
    queue_.Drain();                       // 3
    RunSystems(Phase::MainThreadQueue);
    RunFixedSteps();           // 4
    RunSystems(Phase::Touch);  // 5
    RunUpdates(Hook::Update);  // 6
    RunSystems(Phase::Update);
    RunRoutines(false);  // 7
    RunSystems(Phase::Routines);
    RunSystems(Phase::Tweens);     // 8
    RunSystems(Phase::Animation);  // 9
    RunUpdates(Hook::LateUpdate);  // 10
    RunSystems(Phase::LateUpdate);
    DestroyPhase();  // 11
    RunSystems(Phase::Destroy);
    RunSystems(Phase::Render);  // 12
    RunRoutines(true);          // 13
    RunSystems(Phase::EndOfFrame);
}

void Runtime::AdvanceTime() {
    double now = clock_->Now();
    double raw = std::max(0.0, now - lastReal_);
    lastReal_ = now;
    float unscaled = float(std::min(raw, double(Time::kMaximumDeltaTime)));
    timing_.unscaledDelta = unscaled;
    timing_.delta = unscaled * timing_.timeScale;
    timing_.time += timing_.delta;
    timing_.unscaledTime += unscaled;
    timing_.realtime = now - startReal_;
    ++timing_.frame;
}

int Runtime::AddSystem(Phase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::move(fn)});
    return id;
}

void Runtime::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;
}

void Runtime::RunSystems(Phase p) {
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == p && systems_[i].fn) {
            auto fn = systems_[i].fn;  // a system may add systems while it runs
            fn();
        }
}

void Runtime::RunStarts() {
    if (unstarted_ == 0) return;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->enableDelivered_) continue;
        c->started_ = true;
        --unstarted_;
        c->Start();
    }
}

void Runtime::CompleteSceneOps() {
    if (finishing_.empty()) return;
    auto list = std::move(finishing_);
    finishing_.clear();
    for (auto& [op, frame] : list) {
        if (frame < timing_.frame)
            op->Complete();
        else
            finishing_.emplace_back(op, frame);
    }
}

void Runtime::Broadcast(const std::function<void(Component&)>& fn) {
    std::vector<Ref<Component>> targets;
    ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.components())
                if (c->enableDelivered_) targets.emplace_back(c.get());
        },
        false);
    for (auto& t : targets)
        if (t) fn(*t);
}

void Runtime::HandleAppEvents() {
    auto events = std::move(appEvents_);
    appEvents_.clear();
    for (AppEvent e : events) {
        switch (e) {
            case AppEvent::Background:
                if (paused_) break;
                Broadcast([](Component& c) { c.OnApplicationFocus(false); });
                Broadcast([](Component& c) { c.OnApplicationPause(true); });
                paused_ = true;
                break;
            case AppEvent::Foreground:
                if (!paused_) break;
                paused_ = false;
                Broadcast([](Component& c) { c.OnApplicationPause(false); });
                Broadcast([](Component& c) { c.OnApplicationFocus(true); });
                break;
            case AppEvent::FocusLost:
                Broadcast([](Component& c) { c.OnApplicationFocus(false); });
                break;
            case AppEvent::FocusGained:
                Broadcast([](Component& c) { c.OnApplicationFocus(true); });
                break;
            case AppEvent::Quit:
                if (quitHandled_) break;
                Broadcast([](Component& c) { c.OnApplicationQuit(); });
                quitHandled_ = true;
                break;
        }
    }
}

void Runtime::RunFixedSteps() {
    const double step = Time::kFixedDeltaTime;
    while (timing_.fixedTime + step <= timing_.time + 1e-9) {
        timing_.fixedTime += step;
        timing_.inFixedStep = true;
        RunUpdates(Hook::FixedUpdate);
        RunSystems(Phase::FixedUpdate);
        timing_.inFixedStep = false;
    }
}

void Runtime::RunUpdates(Hook hook) {
    const size_t k = size_t(hook);
    std::vector<Component*>& list = hookLists_[k];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enableDelivered_) continue;
        switch (hook) {
            case Hook::Update:
                c->Update();
                break;
            case Hook::FixedUpdate:
                c->FixedUpdate();
                break;
            case Hook::LateUpdate:
                c->LateUpdate();
                break;
        }
        if (c->IsUnused(hook)) {
            // The base version ran: this class never uses the hook.
            list[i] = nullptr;
            c->hookSlot_[k] = -1;
            hookListDirty_[k] = true;
        }
    }
    CompactHookList(hook);
}

void Runtime::CompactHookList(Hook hook) {
    const size_t k = size_t(hook);
    if (!hookListDirty_[k]) return;
    std::vector<Component*>& list = hookLists_[k];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->hookSlot_[k] = long(w);
        ++w;
    }
    list.resize(w);
    hookListDirty_[k] = false;
}

// ---------------------------------------------------------------------------------------------
// Components and objects

void Runtime::Register(Component& c) {
    if (c.slot_ >= 0) return;
    c.slot_ = long(components_.size());
    components_.push_back(&c);
    for (size_t k = 0; k < kHookCount; ++k) {
        c.hookSlot_[k] = long(hookLists_[k].size());
        hookLists_[k].push_back(&c);
    }
    if (!c.started_) ++unstarted_;
}

void Runtime::Unregister(Component& c) {
    if (c.slot_ < 0) return;
    components_[size_t(c.slot_)] = nullptr;
    c.slot_ = -1;
    for (size_t k = 0; k < kHookCount; ++k)
        if (c.hookSlot_[k] >= 0) {
            hookLists_[k][size_t(c.hookSlot_[k])] = nullptr;
            c.hookSlot_[k] = -1;
            hookListDirty_[k] = true;
        }
    if (!c.started_) --unstarted_;
    componentsDirty_ = true;
}

void Runtime::CompactComponents() {
    if (!componentsDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[w] = components_[r];
        components_[w]->slot_ = long(w);
        ++w;
    }
    components_.resize(w);
    componentsDirty_ = false;
    for (Hook h : {Hook::Update, Hook::FixedUpdate, Hook::LateUpdate}) CompactHookList(h);
}

void Runtime::CallAwake(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    awakeStack_.push_back(&c.gameObject());
    c.Awake();
    awakeStack_.pop_back();
}

bool Runtime::InsideAwake(const GameObject& go) const {
    if (awakeStack_.empty()) return false;
    for (const GameObject* g = awakeStack_.back(); g; g = g->parent())
        if (g == &go) return true;
    return false;
}

void Runtime::SyncEnabled(Component& c) {
    GameObject& go = c.gameObject();
    bool want = c.awoken_ && c.enabled_ && !go.suppressed_ && c.IsAlive() && go.activeInHierarchy();
    if (want == c.enableDelivered_) return;
    c.enableDelivered_ = want;
    if (want)
        c.OnEnable();
    else
        c.OnDisable();
}

void Runtime::WakeTree(GameObject& go) {
    if (!go.activeInHierarchy() || go.suppressed_) return;
    Ref<GameObject> self(&go);
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!self || !go.activeInHierarchy()) return;
        Component* c = go.components_[i].get();
        if (!c->IsAlive()) continue;
        CallAwake(*c);
        if (self && c->IsAlive()) SyncEnabled(*c);
    }
    for (size_t i = 0; i < go.children_.size(); ++i) {
        if (!self || !go.activeInHierarchy()) return;
        WakeTree(*go.children_[i]);
    }
}

void Runtime::OnDeactivated(GameObject& go) {
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        SyncEnabled(*c);
        c->StopAllRoutines();
    }
    for (size_t i = 0; i < go.children_.size(); ++i) OnDeactivated(*go.children_[i]);
}

GameObject* Runtime::Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene) {
    if (!root) return nullptr;
    GameObject* raw = root.get();
    if (parent && !parent->gameObject().scene()) {
        // Building a detached tree: it joins a scene, and wakes, when its root is attached.
        raw->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(root));
        return raw;
    }
    Scene* target = parent ? parent->gameObject().scene() : (scene ? scene : active_);
    if (!target) target = persistent_.get();
    SetSceneRecursive(*raw, target, [&](GameObject& g) {
        g.scene_ = target;
        for (auto& c : g.components_) Register(*c);
    });
    if (parent) {
        raw->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(root));
    } else {
        raw->parent_ = nullptr;
        target->roots_.push_back(std::move(root));
    }
    if (raw->activeInHierarchy()) WakeTree(*raw);
    return raw;
}

std::unique_ptr<GameObject> Runtime::Detach(GameObject& go) {
    auto& list = go.parent_ ? go.parent_->children_ : go.scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &go; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    go.parent_ = nullptr;
    return self;
}

void Runtime::Reparent(GameObject& go, GameObject* np) {
    bool was = go.activeInHierarchy();
    Scene* home = go.scene_ ? go.scene_ : active_;
    std::unique_ptr<GameObject> self = go.scene_ ? Detach(go) : nullptr;
    if (!self) return;
    Scene* target = np ? np->scene_ : home;
    if (!target) target = active_ ? active_ : persistent_.get();
    SetSceneRecursive(go, target, [&](GameObject& g) { g.scene_ = target; });
    go.parent_ = np;
    if (np)
        np->children_.push_back(std::move(self));
    else
        target->roots_.push_back(std::move(self));
    bool now = go.activeInHierarchy();
    if (was != now) {
        if (now)
            WakeTree(go);
        else
            OnDeactivated(go);
    }
}

void Runtime::DontDestroyOnLoad(GameObject& go) {
    if (go.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects: '", go.name, "'");
        return;
    }
    MoveToScene(go, *persistent_);
}

void Runtime::MoveToScene(GameObject& go, Scene& scene) {
    if (go.parent_ || go.scene_ == &scene || !go.scene_) return;
    auto self = Detach(go);
    if (!self) return;
    SetSceneRecursive(go, &scene, [&](GameObject& g) { g.scene_ = &scene; });
    scene.roots_.push_back(std::move(self));
}

void Runtime::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object); go && !go->scene()) {
        Log::Error("Destroy: '", go->name, "' is not in a scene; a detached tree is freed by its owner");
        return;
    }
    if (delay > 0) {
        delayedDestroy_.emplace_back(timing_.time + delay, Ref<Object>(object));
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyRequested_) return;
        go->destroyRequested_ = true;
        if (InsideAwake(*go)) {
            // A duplicate removing itself in Awake: it only gets OnDestroy from here on.
            SetSceneRecursive(*go, go->scene_, [](GameObject& g) {
                g.suppressed_ = true;
                for (auto& c : g.components_) c->enableDelivered_ = false;
            });
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the Transform of '", c->name(), "' is not allowed; destroy the object");
            return;
        }
        if (c->destroyRequested_) return;
        c->destroyRequested_ = true;
    }
    // A routine destroying its own owner ends at its next wait, as when it deactivates it.
    for (detail::RoutineEntry* e : routines_->resuming)
        if (GoesWith(*e->owner, *object)) e->stopped = true;
    pendingDestroy_.emplace_back(object);
}

void Runtime::DestroyTree(GameObject& go) {
    // Children before parents.
    for (size_t i = 0; i < go.children_.size(); ++i) DestroyTree(*go.children_[i]);
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component* c = go.components_[i].get();
        if (!c->IsAlive()) continue;
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
    }
    for (auto& c : go.components_) {
        c->StopAllRoutines();
        Unregister(*c);
        c->MarkDead();
    }
    go.MarkDead();
}

namespace {
void MarkBeingDestroyed(GameObject& go, const std::function<void(GameObject&)>& mark) {
    mark(go);
    for (auto& ch : go.children()) MarkBeingDestroyed(*ch, mark);
}
}  // namespace

void Runtime::DestroyNow(Object& object) {
    if (!object.IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        MarkBeingDestroyed(*go, [](GameObject& g) { g.beingDestroyed_ = true; });
        DestroyTree(*go);
        auto owned = Detach(*go);
        owned.reset();
        return;
    }
    auto& c = static_cast<Component&>(object);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        c.OnDisable();
    }
    if (c.awoken_) c.OnDestroy();
    c.StopAllRoutines();
    Unregister(c);
    c.MarkDead();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Runtime::TearDown(Scene& scene) {
    scene.leaving_ = true;
    // Hooks may create objects in the scene while it goes; those go in a further pass.
    for (int pass = 0; pass < 8 && !scene.roots_.empty(); ++pass) {
        auto roots = std::move(scene.roots_);
        scene.roots_.clear();
        for (auto& r : roots) MarkBeingDestroyed(*r, [](GameObject& g) { g.beingDestroyed_ = true; });
        for (auto& r : roots)
            if (r->IsAlive()) DestroyTree(*r);
        roots.clear();
    }
    scene.loaded_ = false;
    if (!scene.persistent_ && scene.buildIndex_ >= 0) sceneUnloaded.Emit(scene);
    if (active_ == &scene) active_ = nullptr;
}

void Runtime::DestroyPhase() {
    if (!delayedDestroy_.empty()) {
        auto list = std::move(delayedDestroy_);
        delayedDestroy_.clear();
        for (auto& [when, ref] : list) {
            if (!ref) continue;
            if (when <= timing_.time + 1e-9)
                Destroy(ref.get());
            else
                delayedDestroy_.emplace_back(when, ref);
        }
    }
    for (int pass = 0; pass < 16 && !pendingDestroy_.empty(); ++pass) {
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& r : batch)
            if (r) DestroyNow(*r.get());
    }
    if (!loads_.empty()) {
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
            if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
            finishing_.emplace_back(l->op, timing_.frame);
        }
        bool held = false;
        for (auto& l : loads) {
            if (l->unload) continue;
            if (held || !l->op->allowSceneActivation) {
                held = true;
                l->op->SetProgress(0.9f);
                loads_.push_back(std::move(l));
                continue;
            }
            Activate(*l);
        }
    }
    CompactComponents();
}

Scene* Runtime::NewScene(int buildIndex) {
    auto s = std::make_unique<Scene>();
    s->handle_ = nextSceneHandle_++;
    s->buildIndex_ = buildIndex;
    if (buildIndex >= 0 && buildIndex < int(buildScenes_.size())) s->name_ = buildScenes_[size_t(buildIndex)];
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    return raw;
}

void Runtime::Activate(SceneLoad& load) {
    if (load.mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) {
            TearDown(*scenes_.front());
            scenes_.erase(scenes_.begin());
        }
        CompactComponents();
        active_ = nullptr;
    }
    Scene* scene = NewScene(load.buildIndex);
    if (load.mode == LoadSceneMode::Single) active_ = scene;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!builder_ || !builder_(scene->name_, roots)) {
        Log::Error("Scene '", scene->name_, "' (build index ", load.buildIndex, ") could not be built");
        roots.clear();
    }
    std::vector<Ref<GameObject>> attached;
    for (auto& r : roots) {
        GameObject* raw = r.get();
        SetSceneRecursive(*raw, scene, [&](GameObject& g) {
            g.scene_ = scene;
            for (auto& c : g.components_) Register(*c);
        });
        raw->parent_ = nullptr;
        scene->roots_.push_back(std::move(r));
        attached.emplace_back(raw);
    }
    for (auto& r : attached)
        if (r) WakeTree(*r);
    scene->loaded_ = true;
    if (!active_) active_ = scene;
    sceneLoaded.Emit(*scene, load.mode);
    if (load.op) finishing_.emplace_back(load.op, timing_.frame);
}

bool Runtime::LoadFirstScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= int(buildScenes_.size())) {
        Log::Error("No scene with build index ", buildIndex);
        return false;
    }
    SceneLoad load;
    load.buildIndex = buildIndex;
    load.name = buildScenes_[size_t(buildIndex)];
    load.mode = LoadSceneMode::Single;
    Activate(load);
    return true;
}

AsyncOp Runtime::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= int(buildScenes_.size())) {
        Log::Error("No scene with build index ", buildIndex);
        return nullptr;
    }
    auto l = std::make_unique<SceneLoad>();
    l->op = op;
    l->buildIndex = buildIndex;
    l->name = buildScenes_[size_t(buildIndex)];
    l->mode = mode;
    loads_.push_back(std::move(l));
    return op;
}

AsyncOp Runtime::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    if (it == buildScenes_.end()) {
        Log::Error("No scene named '", name, "' in the build list");
        return nullptr;
    }
    return LoadSceneAsync(int(it - buildScenes_.begin()), mode);
}

AsyncOp Runtime::UnloadSceneAsync(int buildIndex) {
    Scene* s = GetSceneByBuildIndex(buildIndex);
    if (!s || s->leaving_) return nullptr;
    for (auto& l : loads_)
        if (l->unload && l->buildIndex == buildIndex) return l->op;
    auto op = std::make_shared<AsyncOperation>();
    auto l = std::make_unique<SceneLoad>();
    l->op = op;
    l->buildIndex = buildIndex;
    l->unload = true;
    loads_.push_back(std::move(l));
    return op;
}

Scene* Runtime::activeScene() const {
    return active_;
}

bool Runtime::SetActiveScene(Scene* scene) {
    for (auto& s : scenes_)
        if (s.get() == scene && s->loaded_) {
            active_ = scene;
            return true;
        }
    return false;
}

std::vector<Scene*> Runtime::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_) out.push_back(s.get());
    return out;
}

Scene* Runtime::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex_ == buildIndex && s->loaded_) return s.get();
    return nullptr;
}

namespace {
void Visit(GameObject& go, const std::function<void(GameObject&)>& fn, bool includeInactive) {
    if (!go.IsAlive()) return;
    if (!includeInactive && !go.activeInHierarchy()) return;
    fn(go);
    auto& ch = go.children();
    for (size_t i = 0; i < ch.size(); ++i) Visit(*ch[i], fn, includeInactive);
}
}  // namespace

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    // A scene being built counts: its objects are there for its own Awake calls.
    auto visitScene = [&](const Scene& s) {
        if (s.leaving_) return;
        for (size_t i = 0; i < s.roots_.size(); ++i) Visit(*s.roots_[i], fn, includeInactive);
    };
    for (size_t i = 0; i < scenes_.size(); ++i) visitScene(*scenes_[i]);
    visitScene(*persistent_);
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine couldn't be started because the game object '", owner.name(), "' is inactive");
        return {};
    }
    auto e = std::make_unique<detail::RoutineEntry>();
    detail::RoutineEntry* raw = e.get();
    raw->id = routines_->nextId++;
    raw->owner = &owner;
    raw->h = routine.Release();
    raw->h.promise().entry = raw;
    routines_->entries.push_back(std::move(e));
    routines_->byId[raw->id] = raw;
    owner.routines_.push_back(raw->id);
    uint64_t id = raw->id;
    raw->running = true;
    routines_->resuming.push_back(raw);
    raw->h.resume();
    routines_->resuming.pop_back();
    raw->running = false;
    if (raw->h.done() || raw->stopped) StopRoutine(id);
    return RoutineHandle(id);
}

void Runtime::StopRoutine(uint64_t id) {
    auto it = routines_->byId.find(id);
    if (it == routines_->byId.end()) return;
    detail::RoutineEntry* e = it->second;
    e->stopped = true;
    if (e->running) return;  // ends at its next wait, when it is suspended
    routines_->byId.erase(it);
    ++routines_->ended;
    e->finished = true;
    auto h = e->h;
    e->h = {};
    if (h) h.destroy();
    if (e->owner && e->owner->IsAlive()) std::erase(e->owner->routines_, id);
}

bool Runtime::IsRoutineRunning(uint64_t id) const {
    return routines_->byId.count(id) != 0;
}

size_t Runtime::routineCount() const {
    return routines_->byId.size();
}

void Runtime::RunRoutines(bool endOfFrame) {
    Scheduler& s = *routines_;
    if (endOfFrame)
        ++s.endSerial;
    else
        ++s.serial;
    ++s.iterating;
    // Resumes e if what it waits for holds; true when it did.
    auto step = [&](detail::RoutineEntry* e) {
        if (e->finished || e->running || e->stopped) return false;
        const detail::WaitRequest& w = e->wait;
        bool ready = false;
        if (endOfFrame) {
            ready = w.kind == detail::WaitKind::EndOfFrame && e->endSerial < s.endSerial;
        } else if (w.kind != detail::WaitKind::EndOfFrame && e->serial < s.serial) {
            switch (w.kind) {
                case detail::WaitKind::None:
                    ready = true;
                    break;
                case detail::WaitKind::Seconds:
                    ready = timing_.time + 1e-9 >= e->until;
                    break;
                case detail::WaitKind::Realtime:
                    ready = timing_.realtime + 1e-9 >= e->until;
                    break;
                case detail::WaitKind::NextFrame:
                    ready = timing_.frame > e->frame;
                    break;
                case detail::WaitKind::Until:
                    ready = !w.predicate || w.predicate();
                    break;
                case detail::WaitKind::While:
                    ready = !w.predicate || !w.predicate();
                    break;
                case detail::WaitKind::Operation:
                    ready = !w.operation || w.operation->isDone();
                    break;
                case detail::WaitKind::Routine:
                    ready = !IsRoutineRunning(w.routine);
                    break;
                case detail::WaitKind::EndOfFrame:
                    break;
            }
        }
        if (!ready || e->finished || e->stopped) return false;
        uint64_t id = e->id;
        e->running = true;
        e->wait = {};
        s.resuming.push_back(e);
        e->h.resume();
        s.resuming.pop_back();
        e->running = false;
        if (e->h.done() || e->stopped) StopRoutine(id);
        return true;
    };
    size_t n = s.entries.size();
    uint64_t endedBefore = s.ended;
    for (size_t i = 0; i < n; ++i) step(s.entries[i].get());
    // A routine awaiting one that ended in this phase resumes in it too, wherever it stands in the list.
    for (bool resumed = !endOfFrame && s.ended != endedBefore; resumed;) {
        resumed = false;
        for (size_t i = 0; i < s.entries.size(); ++i)
            if (s.entries[i]->wait.kind == detail::WaitKind::Routine) resumed |= step(s.entries[i].get());
    }
    if (--s.iterating == 0)
        std::erase_if(s.entries, [](const std::unique_ptr<detail::RoutineEntry>& e) { return e->finished; });
}

namespace detail {

void Suspend(Routine::Handle h, WaitRequest&& request) {
    RoutineEntry* e = h.promise().entry;
    Runtime& rt = Runtime::Current();
    const auto& t = rt.timing();
    e->serial = rt.routines_->serial;
    e->endSerial = rt.routines_->endSerial;
    e->frame = t.frame;
    if (request.kind == WaitKind::Seconds) e->until = t.time + request.seconds;
    if (request.kind == WaitKind::Realtime) e->until = t.realtime + request.seconds;
    e->wait = std::move(request);
}

uint64_t StartChild(Routine::Handle parent, Routine&& child) {
    RoutineEntry* e = parent.promise().entry;
    if (!e || !e->owner) return 0;
    return Runtime::Current().StartRoutine(*e->owner, std::move(child)).id();
}

}  // namespace detail

}  // namespace engine
