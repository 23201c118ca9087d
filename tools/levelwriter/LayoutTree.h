#pragma once
// A level layout (a template laid out by hand) built as a detached tree for the authoring tools: no
// component of it wakes, so nothing of the game runs while a tool reads it. Each object remembers the
// layout entry it was built from, so a tool can copy objects as written (nested template entries and
// their overrides kept).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"

namespace game {

class LayoutTree {
public:
    // Builds the template at a resource path ("LevelLayouts/Map1level1"). False, with an error line,
    // when it is missing or is not a one-object template. Needs a runtime.
    bool Load(const std::string& path);

    engine::GameObject* root() const { return root_.get(); }
    const std::string& path() const { return path_; }

    // Active within the layout: its own flag and every parent's (a detached tree counts as no scene).
    static bool ActiveInLayout(const engine::GameObject& object);
    // Components of type T on under and below it in hierarchy pre-order; inactive objects only when asked.
    template <class T>
    static std::vector<T*> Find(const engine::GameObject& under, bool includeInactive);

    // A copy of the layout entry that object was built from, or, when it cannot be paired (a child entry
    // that did not build), the object's live description with a warning line.
    engine::OrderedJson CopyOf(const engine::GameObject& object) const;
    // Sets an entry's placement (local position, Euler angles in degrees, local scale).
    static void SetPlacement(engine::OrderedJson& entry, engine::Vec3 position, engine::Vec3 euler,
                             engine::Vec3 scale);
    // "Level/Shelf/Cup": the object's path from the root, for messages.
    static std::string PathOf(const engine::GameObject& object);

private:
    struct EntryAt {
        size_t source;                            // index into sources_
        engine::OrderedJson::json_pointer where;  // inside that template's JSON
    };
    void Index(const engine::GameObject& object, size_t source, engine::OrderedJson::json_pointer where);

    std::string path_;
    std::unique_ptr<engine::GameObject> root_;
    std::vector<engine::Ref<engine::Template>> sources_;  // the layout, then nested templates
    std::unordered_map<uint64_t, EntryAt> entries_;       // by instance id
};

template <class T>
std::vector<T*> LayoutTree::Find(const engine::GameObject& under, bool includeInactive) {
    std::vector<T*> out;
    auto walk = [&out, includeInactive](auto& self, const engine::GameObject& go, bool active) -> void {
        active = active && go.activeSelf();
        if (!active && !includeInactive) return;
        for (auto& c : go.components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        for (auto& child : go.children()) self(self, *child, active);
    };
    walk(walk, under, ActiveInLayout(under));
    return out;
}

}  // namespace game
