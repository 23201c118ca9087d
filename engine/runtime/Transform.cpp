/*
 * Converts between local and world space by walking up the parents on each call, and edits sibling
 * order and parentage. The hierarchy itself lives in the GameObjects and the scene's root list, so
 * parent, child and index queries go through those. World setters turn their value into the
 * parent's space and then use the local setters; SetParent leaves the move to the scene loader and
 * only corrects the local values afterwards.
 */
#include "engine/runtime/Transform.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = Mat4::TRS(localPosition_, localRotation(), localScale_);
    Transform* p = parent();
    // The parent's matrix stands on the left, so a point passes through the local transform first.
    // The recursion makes the cost grow with depth.
    return p ? p->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation() : localRotation();
}

void Transform::SetRotation(Quat q) {
    Transform* p = parent();
    // World rotation is parent * local, so local is the parent's inverse * world; quaternion
    // products do not commute, so the order matters.
    SetLocalRotation(p ? p->rotation().Inverse() * q : q);
}

// Multiplies axis by axis and ignores rotation: x scale 2 under a parent of 3 gives 6. Under
// rotated, unevenly scaled parents it is only an approximation.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return int(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject().children();
    if (index < 0 || index >= int(ch.size())) return nullptr;
    return &ch[size_t(index)]->transform();
}

namespace {
std::vector<std::unique_ptr<GameObject>>* SiblingList(GameObject& go) {
    if (go.parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>*>(&go.parent()->children());
    // Null for a root: the scene's root list is private and open to Transform itself, not to this
    // free function, so the caller fetches it.
    return nullptr;
}
}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject& go = gameObject();
    if (go.parent()) {
        auto& ch = go.parent()->children();
        for (size_t i = 0; i < ch.size(); ++i)
            if (ch[i].get() == &go) return int(i);
        return 0;
    }
    if (Scene* s = go.scene()) {
        auto roots = s->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == &go) return int(i);
    }
    // Also the answer for a detached object, so 0 does not prove that it is first in a list.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& go = gameObject();
    std::vector<std::unique_ptr<GameObject>>* list = SiblingList(go);
    if (!list) {
        if (!go.scene()) return;
        list = &go.scene_->roots_;
    }
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == &go; });
    if (it == list->end()) return;
    auto self = std::move(*it);
    list->erase(it);
    // Clamped after the removal, so index is the final position: in [A, B, C], moving A to 2
    // leaves [B, C], and inserting at 2 gives [B, C, A].
    index = std::clamp(index, 0, int(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring this down to the end of the list.
    SetSiblingIndex(1 << 30);
}

// Takes one path part per level and looks at direct children only, inactive ones included. The
// first living match is final: if two children are named "a" and only the second has a "b", "a/b"
// gives null.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (auto& ch : cur->gameObject().children())
            if (ch->IsAlive() && ch->name == part) {
                next = &ch->transform();
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// A transform counts as a child of itself, which lets SetParent refuse an object as its own parent
// with the same test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& go = gameObject();
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == go.parent() && (np || go.scene())) return;
    // Such a move would close a loop, and the walks up the parents would never end.
    if (np && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '", go.name, "' under its own descendant '", np->name, "'");
        return;
    }
    // Taken before the move, since they are computed through the old parents.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    Runtime::Current().sceneLoader().Reparent(go, np);
    // Without this the local values stay as they were, so the object may shift in the world.
    if (worldPositionStays) {
        Transform* p = parent();
        if (p) {
            localPosition_ = p->InverseTransformPoint(wp);
            localEuler_ = (p->rotation().Inverse() * wr).ToEuler();
            Vec3 ps = p->lossyScale();
            // Undoes lossyScale per axis: world 6 under a parent of 3 gives 2. A parent axis of 0
            // gives 0 instead of infinity or NaN, so that axis loses its scale.
            auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
            localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        } else {
            localPosition_ = wp;
            localEuler_ = wr.ToEuler();
            localScale_ = ws;
        }
        Touch();
    }
}

}  // namespace engine
