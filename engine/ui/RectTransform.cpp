/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position.
 * Validate does this lazily and under const, recomputing when the parent, its rect version, the
 * transform version or the dirty flag shows a change. The setters validate before they store, so
 * that a pending outside move is read against the old inputs, and then have the rect placed again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

void RectTransform::Validate() const {
    Transform* p = parent();
    auto* prt = RectTransform::Of(p);
    // The parent goes first, because its size and rect version are read directly from its fields
    // below.
    if (prt) prt->Validate();
    // This also picks the reference for an outside move: under the same parent the position was
    // relative to the stored reference, after a re-parent it is relative to the new one.
    bool sameParent = placed_ && (hadParent_ ? placedParent_.get() == p : p == nullptr);
    bool moved = version() != writtenVersion_;
    // Rect versions start at 1, so 0 stands for having no parent rect.
    uint64_t pv = prt ? prt->rectVersion_ : 0;
    if (sameParent && !moved && !dirty_ && pv == parentRectVersion_) return;

    Vec2 psize = prt ? prt->size_ : Vec2{};
    Vec2 pmin = prt ? -Mul(prt->pivot_, psize) : Vec2{};
    Vec2 span = anchorMax_ - anchorMin_;
    Vec2 size = Mul(psize, span) + sizeDelta_;
    // For a parent 200 wide with its pivot at 0.5, pmin.x is -100. Anchors 0.5 to 1 and an own
    // pivot of 0.5 give -100 + 200 * (0.5 + 0.25) = 50.
    Vec2 ref = pmin + Mul(psize, anchorMin_ + Mul(span, pivot_));
    Vec3 lp = localPosition();
    // A move from outside (a tween, a re-parent keeping the world position) becomes the anchored position.
    if (moved) anchoredPosition_ = lp.xy() - (sameParent ? anchorRef_ : ref);
    if (size != size_) {
        size_ = size;
        ++rectVersion_;
    }
    anchorRef_ = ref;
    placedParent_ = p;
    hadParent_ = p != nullptr;
    parentRectVersion_ = pv;
    placed_ = true;
    dirty_ = false;
    Vec3 want{ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, lp.z};
    auto* self = const_cast<RectTransform*>(this);
    if (want != lp) self->SetLocalPosition(want);
    // Taken after our own write, which would otherwise look like an outside move next time.
    writtenVersion_ = version();
}

void RectTransform::UpdateTree() {
    Validate();
    // The walk ends at a child without a RectTransform; rects below that one have no parent
    // rectangle to follow.
    for (auto& ch : gameObject().children())
        if (auto* rt = RectTransform::Of(&ch->transform())) rt->UpdateTree();
}

void RectTransform::Changed() {
    dirty_ = true;
    UpdateTree();
}

Vec2 RectTransform::anchoredPosition() const {
    Validate();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Validate();
    anchorMin_ = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Validate();
    anchorMax_ = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Validate();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    Validate();
    if (v != pivot_) ++rectVersion_;  // the rect's corners move even when its size does not
    pivot_ = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Validate();
    anchoredPosition_ = v;
    // Children depend on this rect's size and pivot, not on its position, so there is no need to
    // walk the tree.
    dirty_ = true;
    Validate();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Validate();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Validate();
    auto* prt = RectTransform::Of(parent());
    Vec2 psize = prt ? prt->size_ : Vec2{};
    Vec2 sd = sizeDelta_;
    // In a parent 200 wide with anchors 0 to 1, a width of 150 needs a size delta of 150 - 200 =
    // -50.
    if (axis == 0)
        sd.x = size - psize.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - psize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::StretchToParent() {
    Validate();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    Changed();
}

Rect RectTransform::rect() const {
    Validate();
    Vec2 m = -Mul(pivot_, size_);
    return {m.x, m.y, size_.x, size_.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    Mat4 m = localToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

bool RectTransform::ContainsWorldPoint(Vec3 world) const {
    Rect r = rect();
    Vec3 s = lossyScale();
    // A scale of zero has no inverse to bring the point into local space.
    if (s.x == 0 || s.y == 0) return false;
    world.z = position().z;  // seen straight along z, as the orthographic camera does
    Vec3 local = InverseTransformPoint(world);
    return r.Contains(local.xy());
}

void RectTransform::Fields(engine::Fields& f) {
    Transform::Fields(f);  // a local position alone becomes the anchored position
    Vec2 min = anchorMin_, max = anchorMax_, pivot = pivot_, anchored = anchoredPosition(), size = sizeDelta_;
    f("anchorMin", min);
    f("anchorMax", max);
    f("pivot", pivot);
    f("anchoredPosition", anchored);
    f("sizeDelta", size);
    if (!f.reading()) return;
    SetAnchors(min, max);
    SetPivot(pivot);
    SetSizeDelta(size);
    SetAnchoredPosition(anchored);
}

ENGINE_COMPONENT(RectTransform)

}  // namespace engine
