/*
 * Fits a root canvas to the view and draws everything under it. FollowView sets the size, position
 * and world scale. Submit lays the canvas out, then has CollectEntries walk the object tree,
 * parents before children, and draws the entries in that order. Each entry carries its matrix, the
 * combined group values and indexes into the list of rectangles gathered by the same walk, so
 * entries_ and rects_ are only valid as a pair and are refilled together.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <typeinfo>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/CutoutImage.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // A size of zero has no usable ratio or logarithm, so the scale stays 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // A blend on a log scale, so a screen twice as wide and half as tall as the reference scales by 1.
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    // With a reference of 1920x1080 and a screen of 3840x1080, lw is 1 and lh is 0: match 0 gives
    // 2, match 1 gives 1, and match 0.5 gives about 1.41.
    return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(match)));
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(&transform());
}

// A disabled canvas further up does not count, so the one below it acts as the root.
bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject().parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

void Canvas::Awake() {
    if (!rectTransform())
        Log::Error("Canvas '", name(), "' needs a RectTransform; it will not be placed or drawn");
    UiSystem::Get();
}

void Canvas::OnEnable() {
    UiSystem::Get().Register(*this);
}
void Canvas::OnDisable() {
    if (auto* ui = Runtime::Current().FindService<UiSystem>()) ui->Unregister(*this);
}

void Canvas::FollowView(const View& view) {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || view.height <= 0) return;
    Vec2 screen{float(view.width), float(view.height)};
    scaleFactor_ = ScaleFactor(screen, referenceResolution, matchWidthOrHeight);
    Vec2 half{0.5f, 0.5f};
    if (rt->anchorMin() != half || rt->anchorMax() != half) rt->SetAnchors(half, half);
    if (rt->pivot() != half) rt->SetPivot(half);
    // A 3840x2160 screen at scale factor 2 makes a canvas of 1920x1080 units. With an orthographic
    // size of 5, one unit is then 10 / 2160 * 2, about 0.0093 world units, and 1080 of them span
    // the full height of 10.
    rt->SetSizeDelta(screen / scaleFactor_);
    // World units per canvas unit: the screen's height spans twice the orthographic size.
    float unit = 2 * view.orthographicSize / screen.y * scaleFactor_;
    Vec3 want{view.center.x, view.center.y, rt->position().z};
    Transform* parent = rt->parent();
    Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    // The parent's scale is divided out so that the world scale comes to unit; an axis the parent
    // scales to 0 gets 0 instead of a division by zero.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    Vec3 scale{div(unit, ps.x), div(unit, ps.y), div(unit, ps.z)};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->position() != want) rt->SetPosition(want);
}

namespace {

// What an object hands down to its children. It is passed by value, so changes made in one branch
// never reach a sibling. The three ints are indexes into the rectangle list, -1 for none.
struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    int clip = -1;
    int outerClip = -1;  // the clip outside the nearest mask
    int maskRect = -1;   // the nearest mask's own rect
};

Bounds Intersect(const Bounds& a, const Bounds& b) {
    Bounds r{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
             {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // Boxes that do not meet become empty, not inside out: 0 to 10 against 20 to 30 gives min 20
    // and max 10, and max is raised to 20.
    r.max = {std::max(r.max.x, r.min.x), std::max(r.max.y, r.min.y)};
    return r;
}

enum class Kind { Other, Graphic, Group, Mask };

// What a component is to the walk, by its exact class, so each class pays its casts once.
Kind KindOf(Component* c) {
    static std::vector<std::pair<const std::type_info*, Kind>> known;  // main thread only
    const std::type_info* type = &typeid(*c);
    for (auto& [t, k] : known)
        if (t == type) return k;
    // The first match wins, so a class fitting several kinds is walked as the earliest one here.
    Kind k = dynamic_cast<Graphic*>(c)       ? Kind::Graphic
             : dynamic_cast<FadingGroup*>(c) ? Kind::Group
             : dynamic_cast<RectMask*>(c)    ? Kind::Mask
                                             : Kind::Other;
    known.emplace_back(type, k);
    return k;
}

// The local matrix, without the trigonometry when nothing is turned (nearly every element).
Mat4 LocalMatrix(const Transform& t) {
    Vec3 p = t.localPosition(), s = t.localScale();
    if (t.localEulerAngles() != Vec3{}) return Mat4::TRS(p, t.localRotation(), s);
    // Relies on a default Mat4 being the identity: only the scale on the diagonal and the
    // translation in 12 to 14 are filled in.
    Mat4 m;
    m.m[0] = s.x, m.m[5] = s.y, m.m[10] = s.z;
    m.m[12] = p.x, m.m[13] = p.y, m.m[14] = p.z;
    return m;
}

void Walk(const GameObject& go, WalkState st, const Mat4& parent, const View& view,
          std::vector<CanvasEntry>& out, std::vector<Bounds>& rects) {
    // Leaving here drops the whole subtree, not just this object.
    if (!go.activeSelf() || !go.IsAlive()) return;
    Mat4 m = parent * LocalMatrix(go.transform());
    size_t first = out.size();
    const RectMask* mask = nullptr;
    const auto& comps = go.components();
    for (size_t i = 1; i < comps.size(); ++i) {  // [0] is the transform
        Component* c = comps[i].get();
        if (!c->enabled() || !c->IsAlive()) continue;
        Kind kind = KindOf(c);
        if (kind == Kind::Graphic) {
            auto* g = static_cast<Graphic*>(c);
            // The alpha and the two flags are placeholders until the loop below, because a group
            // may come after the graphic in the component list.
            CanvasEntry e{g, 1, true, true, st.clip, -1, m};
            // Only the exact class is cut out, and only under a mask. It takes the clip from
            // outside that mask, since the mask's own clip would hide just the part it has to
            // draw.
            if (typeid(*g) == typeid(CutoutImage) && st.maskRect >= 0) {
                e.clip = st.outerClip;
                e.hole = st.maskRect;
            }
            out.push_back(e);
        } else if (kind == Kind::Group) {
            auto* f = static_cast<FadingGroup*>(c);
            // Nested groups multiply: 0.5 inside 0.5 shows at 0.25. The flags can only be turned
            // off on the way down, never on again.
            st.alpha *= Mathf::Clamp01(f->alpha);
            st.interactable = st.interactable && f->interactable;
            st.blocks = st.blocks && f->blocksTouches;
        } else if (kind == Kind::Mask) {
            mask = static_cast<RectMask*>(c);
        }
    }
    for (size_t i = first; i < out.size(); ++i) {  // a group on this object holds for its graphics too
        out[i].alpha = st.alpha;
        out[i].interactable = st.interactable;
        out[i].blocksTouches = st.blocks;
    }
    // Applied after this object's graphics were added, so a mask clips its children and not its
    // own object. It adds two rectangles: its own, for cut-outs, and that one cut by the clip so
    // far. The first mask takes 0 and 1; one nested in it takes 2 and 3, with 3 the overlap of 1
    // and 2 and outerClip set to 1.
    if (mask) {
        Bounds r = mask->ScreenBounds(view, m);
        st.outerClip = st.clip;
        rects.push_back(r);
        st.maskRect = int(rects.size()) - 1;
        rects.push_back(st.clip >= 0 ? Intersect(rects[size_t(st.clip)], r) : r);
        st.clip = int(rects.size()) - 1;
    }
    for (auto& ch : go.children()) Walk(*ch, st, m, view, out, rects);
}

}  // namespace

void Canvas::CollectEntries(const View& view, std::vector<CanvasEntry>& out,
                            std::vector<Bounds>& rects) const {
    // Walk tests each object's own active flag only, so inactive ancestors of the canvas have to
    // be caught here.
    if (!gameObject().activeInHierarchy()) return;
    WalkState st;
    // Groups above the canvas are outside the walk, so their combined values are its starting
    // state.
    if (GameObject* p = gameObject().parent()) {
        FadingGroup::State above = FadingGroup::Above(*p);
        st.alpha = above.alpha;
        st.interactable = above.interactable;
        st.blocks = above.blocksTouches;
    }
    Mat4 parent = gameObject().parent() ? gameObject().parent()->transform().localToWorldMatrix() : Mat4{};
    Walk(gameObject(), st, parent, view, out, rects);
}

SortingKey Canvas::sortingKey() const {
    return {SortingLayers::IndexOf(sortingLayerName), sortingOrder};
}

namespace {
// The edges are rounded and the size taken from the results, so boxes sharing an edge meet without
// a gap or overlap: 10.4 to 20.6 becomes 10 to 21, 11 pixels wide.
SDL_Rect PixelBox(const Bounds& b) {
    int x0 = int(std::floor(b.min.x + 0.5f)), y0 = int(std::floor(b.min.y + 0.5f));
    int x1 = int(std::floor(b.max.x + 0.5f)), y1 = int(std::floor(b.max.y + 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

void Canvas::Submit(DrawList& list) {
    // The walk does not stop at nested canvases, so the root has already drawn their graphics.
    if (!isRootCanvas()) return;
    UiSystem::LayOut(*this, list.view());  // a canvas built after the layout pass still draws in place
    entries_.clear();
    rects_.clear();
    CollectEntries(list.view(), entries_, rects_);
    int pushed = -1;
    // Swaps the clip instead of nesting it, because each stored clip already includes the ones
    // around it. Neighbouring entries with the same clip share one push.
    auto clipTo = [&](int clip) {
        if (clip == pushed) return;
        if (pushed >= 0) list.PopClip();
        if (clip >= 0) list.PushClip(PixelBox(rects_[size_t(clip)]));
        pushed = clip;
    };
    for (const CanvasEntry& e : entries_) {
        clipTo(e.clip);
        if (e.hole < 0) {
            e.graphic->Submit(list, e.localToWorld, e.alpha);
            continue;
        }
        // A cut-out draws in the four bands around its hole.
        const Bounds& h = rects_[size_t(e.hole)];
        const float far = 1e6f;
        // Two bands span the full width on either side of the hole in y, and two fill the sides
        // between them. They do not overlap, so a translucent cut-out is not blended twice.
        const Bounds bands[4] = {{{-far, -far}, {far, h.min.y}},
                                 {{-far, h.max.y}, {far, far}},
                                 {{-far, h.min.y}, {h.min.x, h.max.y}},
                                 {{h.max.x, h.min.y}, {far, h.max.y}}};
        for (const Bounds& band : bands) {
            // Cuts the huge band down to the clip and the screen before it becomes integer pixels;
            // a band left empty, as when the hole reaches the screen edge, is skipped.
            Bounds b = e.clip >= 0 ? Intersect(band, rects_[size_t(e.clip)]) : band;
            b = Intersect(b, {{0, 0}, {float(list.view().width), float(list.view().height)}});
            if (b.size().x <= 0 || b.size().y <= 0) continue;
            list.PushClip(PixelBox(b));
            e.graphic->Submit(list, e.localToWorld, e.alpha);
            list.PopClip();
        }
    }
    // Pops the last clip, so the list is handed back with the clips it came with.
    clipTo(-1);
}

void Canvas::Fields(engine::Fields& f) {
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

ENGINE_COMPONENT(Canvas)

}  // namespace engine
