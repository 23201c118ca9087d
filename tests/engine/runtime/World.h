#pragma once
// One headless runtime on a fake clock for a test case: scenes made by lambdas, a shared log of
// hooks, and a note of which part of the frame is running.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine::test {

class World {
public:
    using Roots = std::vector<std::unique_ptr<GameObject>>;
    using SceneContents = std::function<void(World&, Roots&)>;
    static constexpr double kFrame = 1.0 / 60.0;  // seconds on the clock per frame

    World() {
        Log::AddSink(lines);
        rt.SetSceneBuilder([this](const std::string& name, Roots& roots) {
            for (auto& [n, contents] : scenes_)
                if (n == name) {
                    contents(*this, roots);
                    return true;
                }
            return false;
        });
        // Systems run at the end of their phase (Render's is the render itself).
        Track(Phase::Start, "early");
        Track(Phase::Touch, "update");
        Track(Phase::Update, "routines");
        Track(Phase::Routines, "late");
        Track(Phase::LateUpdate, "destroy");
        Track(Phase::Render, "end-of-frame");
    }
    ~World() {
        for (auto& r : recorders_)
            if (r) r->Disarm();
        rt.Shutdown();
        Log::RemoveSink(lines);
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The build list, in index order, each scene with what it holds.
    void SetScenes(std::vector<std::pair<std::string, SceneContents>> scenes) {
        scenes_ = std::move(scenes);
        std::vector<std::string> names;
        for (auto& s : scenes_) names.push_back(s.first);
        rt.SetBuildScenes(names);
    }

    void Step(int frames = 1, double seconds = kFrame) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(seconds);
            where = "start";
            rt.Frame();
            where = "between";
        }
    }

    // Objects: detached for scene contents, or live in the active scene (or under parent).
    static std::unique_ptr<GameObject> Detached(const std::string& name, bool active = true) {
        auto go = GameObject::CreateDetached(name);
        go->SetActive(active);
        return go;
    }
    GameObject& Child(GameObject& parent, const std::string& name, bool active = true) {
        return *rt.Attach(Detached(name, active), &parent.transform());
    }
    GameObject& Root(const std::string& name, bool active = true) {
        return *rt.Attach(Detached(name, active), nullptr);
    }
    // A recorder added to go; prepare runs before the add, so its hooks see the add's own Awake.
    Recorder& Rec(GameObject& go, const std::string& label, bool enabled = true,
                  const std::function<void(Recorder&)>& prepare = {}) {
        auto r = std::make_unique<Recorder>(log, label);
        r->SetEnabled(enabled);
        if (prepare) prepare(*r);
        auto* added = static_cast<Recorder*>(go.AddComponent(std::move(r)));
        recorders_.emplace_back(added);
        return *added;
    }

    // An object by path from a root of a loaded scene or the persistent set, e.g. "Root/Child".
    GameObject& Get(const std::string& path) {
        std::string root = path.substr(0, path.find('/'));
        std::vector<Scene*> scenes = rt.loadedScenes();
        scenes.push_back(&rt.persistentScene());
        for (Scene* s : scenes)
            for (GameObject* go : s->GetRootGameObjects()) {
                if (!go->IsAlive() || go->name != root) continue;
                if (root == path) return *go;
                if (Transform* t = go->transform().Find(path.substr(root.size() + 1))) return t->gameObject();
            }
        throw std::runtime_error("no object at " + path);
    }

    // Makes a recorder a singleton: the first registers in instance (and, when persistent, leaves
    // its scene for the persistent set); a later one destroys its own object in Awake.
    std::function<void(Recorder&)> Singleton(bool persistent = false) {
        return [this, persistent](Recorder& r) {
            r.onAwake = [this, persistent](Recorder& self) {
                if (instance && instance.get() != &self) {
                    Destroy(&self.gameObject());
                    return;
                }
                instance = &self;
                if (persistent) DontDestroyOnLoad(self.gameObject());
            };
            r.onDestroy = [this](Recorder& self) {
                if (instance == &self) instance = nullptr;
            };
        };
    }
    // Logs "loaded <name>" and "unloaded <name>" as the scene signals fire (for build scenes only:
    // the runtime's placeholder for objects made before the first load is left out).
    void WatchScenes() {
        connections_.push_back(
            rt.sceneLoaded.Connect([this](Scene& s, LoadSceneMode) { Mark("loaded " + s.name()); }));
        connections_.push_back(rt.sceneUnloaded.Connect([this](Scene& s) {
            if (s.buildIndex() >= 0) Mark("unloaded " + s.name());
        }));
    }

    void Mark(const std::string& line) { log->push_back(line); }
    // The log so far, cleared.
    Lines Take() { return std::exchange(*log, {}); }
    // The log lines that start with one of the labels.
    Lines Only(std::initializer_list<std::string> labels) const {
        Lines out;
        for (auto& l : *log)
            for (auto& label : labels)
                if (l.rfind(label + ".", 0) == 0) out.push_back(l);
        return out;
    }
    std::string Now() const { return "f" + std::to_string(Time::frameCount()) + " " + where; }

    std::shared_ptr<Lines> log = std::make_shared<Lines>();
    std::shared_ptr<CaptureLogSink> lines = std::make_shared<CaptureLogSink>();
    std::string where = "setup";  // part of the frame now running
    Ref<Component> instance;      // a singleton's registration, for cases that need one
    FakeClock clock;
    Runtime rt{clock};

private:
    void Track(Phase p, const char* next) {
        rt.AddSystem(p, [this, next] { where = next; });
    }
    std::vector<std::pair<std::string, SceneContents>> scenes_;
    std::vector<Ref<Recorder>> recorders_;
    std::vector<Connection> connections_;
};

}  // namespace engine::test
