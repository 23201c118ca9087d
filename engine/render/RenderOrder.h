#pragma once
// The frame's draw order: sorting layer, then order in layer, then hierarchy order (loaded scenes in load
// order, then the persistent set, each in pre-order); a SortingGroup sorts its subtree as one entry.
#include <cstddef>
#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class GameObject;
class RenderRegistry;
class Runtime;

class RenderOrder {
public:
    // Every enabled Drawable on an active object, back to front. Reuses its storage between frames.
    void Collect(const Runtime& runtime, std::vector<Drawable*>& out);

    // Where one object's drawing stands, for ordering a few objects (hits under a finger) without
    // sorting the scene. own is the object's key (its renderer's, or the default key).
    struct Position {
        struct Level {
            SortingKey key;
            std::vector<int> path;  // scene, root index, child indices: hierarchy order when compared
        };
        std::vector<Level> levels;  // enclosing sorting groups, outermost first, then the object itself
        // True when this draws before (under) o.
        bool operator<(const Position& o) const;
    };
    static Position PositionOf(const GameObject& object, SortingKey own);

private:
    struct Node {
        SortingKey key;
        int seq;
        Drawable* drawable;  // null for a group
        int group;           // index in groups_ of a group's members
    };
    void Visit(GameObject& go, int group, int& seq, const RenderRegistry* registry);
    void Emit(int group, std::vector<Drawable*>& out);
    int NewGroup();

    std::vector<std::vector<Node>> groups_;  // groups_[0] is the top level
    std::size_t groupsUsed_ = 0;
};

}  // namespace engine
