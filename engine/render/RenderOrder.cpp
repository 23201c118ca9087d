/*
 * Builds the draw order in two passes: Visit files nodes into buckets, one for the top level and
 * one per sorting group, and Emit sorts each bucket and splices the nested ones in where their
 * group's node stands. Collect runs both, with one sequence counter across the scenes so that ties
 * fall back to hierarchy order. PositionOf leaves the buckets alone and expresses the same order
 * as comparable keys and paths, so a change to the ordering rule has to be made on both sides.
 */
#include "engine/render/RenderOrder.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

// Gathered from the object up to its root, scene last, then reversed so that comparison meets the
// scene first. Sibling index 2 under root 1 of scene 0 gives {0, 1, 2}.
std::vector<int> PathOf(const GameObject& go) {
    std::vector<int> path;
    for (const GameObject* g = &go; g; g = g->parent()) path.push_back(g->transform().GetSiblingIndex());
    Runtime& rt = Runtime::Current();
    auto scenes = rt.loadedScenes();
    int scene = int(scenes.size());  // the persistent set comes last
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == go.scene()) scene = int(i);
    path.push_back(scene);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

int RenderOrder::NewGroup() {
    // Growing groups_ can move the buckets, so Visit indexes it afresh for each push and holds no
    // reference across calls.
    if (groupsUsed_ == groups_.size()) groups_.emplace_back();
    groups_[groupsUsed_].clear();
    return int(groupsUsed_++);
}

void RenderOrder::Visit(GameObject& go, int group, int& seq, const RenderRegistry* registry) {
    if (!go.activeSelf() || !go.IsAlive()) return;
    int inner = group;
    if (SortingGroup* sg = registry ? registry->GroupOn(go) : nullptr) {
        inner = NewGroup();
        // The group takes its sequence number before anything inside it, which places it at its
        // own object's spot in the hierarchy.
        groups_[size_t(group)].push_back({sg->sortingKey(), seq++, nullptr, inner});
    }
    bool ownsSubtree = false;
    const auto& comps = go.components();
    for (size_t i = 1; i < comps.size(); ++i) {  // [0] is the transform
        Component* c = comps[i].get();
        if (!c->enabled() || !c->IsAlive()) continue;
        if (auto* d = dynamic_cast<Drawable*>(c)) {
            groups_[size_t(inner)].push_back({d->sortingKey(), seq++, d, -1});
            ownsSubtree = ownsSubtree || d->SubmitsSubtree();
        }
    }
    // Only the children are skipped; other drawables on this object are already filed.
    if (ownsSubtree) return;
    const auto& children = go.children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], inner, seq, registry);
}

void RenderOrder::Emit(int group, std::vector<Drawable*>& out) {
    auto& nodes = groups_[size_t(group)];
    std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) {
        if (a.key != b.key) return a.key < b.key;
        // seq is unique within a frame, so the result is fully determined although std::sort is
        // not stable.
        return a.seq < b.seq;
    });
    for (const Node& n : nodes) {
        if (n.drawable)
            out.push_back(n.drawable);
        else
            Emit(n.group, out);
    }
}

void RenderOrder::Collect(const Runtime& runtime, std::vector<Drawable*>& out) {
    out.clear();
    groupsUsed_ = 0;
    int top = NewGroup();
    int seq = 0;
    const RenderRegistry* registry = runtime.FindService<RenderRegistry>();
    auto visitScene = [&](Scene& s) {
        for (GameObject* root : s.GetRootGameObjects()) Visit(*root, top, seq, registry);
    };
    for (Scene* s : runtime.loadedScenes()) visitScene(*s);
    visitScene(const_cast<Runtime&>(runtime).persistentScene());
    Emit(top, out);
}

RenderOrder::Position RenderOrder::PositionOf(const GameObject& object, SortingKey own) {
    std::vector<const GameObject*> chain;
    for (const GameObject* g = &object; g; g = g->parent()) chain.push_back(g);
    Position p;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (SortingGroup* sg = SortingGroup::On(**it)) p.levels.push_back({sg->sortingKey(), PathOf(**it)});
    p.levels.push_back({own, PathOf(object)});
    return p;
}

bool RenderOrder::Position::operator<(const Position& o) const {
    size_t n = std::min(levels.size(), o.levels.size());
    for (size_t i = 0; i < n; ++i) {
        const Level& a = levels[i];
        const Level& b = o.levels[i];
        // Enclosing groups shared by both objects match in key and path, so the first level that
        // differs decides.
        if (a.key != b.key) return a.key < b.key;
        if (a.path != b.path) return a.path < b.path;  // an ancestor's path is a prefix, so it comes first
    }
    return levels.size() < o.levels.size();
}

}  // namespace engine
