#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/ui/CutoutImage.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    // A blend on a log scale, so a screen twice as wide and half as tall as the reference scales by 1.
    float lw = std::log2(screen.x / reference.x);
    float lh = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::LerpUnclamped(lw, lh, Mathf::Clamp01(match)));
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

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

void Canvas::FollowView(const ScreenView& view) {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || view.height <= 0) return;
    Vec2 screen{float(view.width), float(view.height)};
    scaleFactor_ = ScaleFactor(screen, referenceResolution, matchWidthOrHeight);
    Vec2 half{0.5f, 0.5f};
    if (rt->anchorMin() != half || rt->anchorMax() != half) rt->SetAnchors(half, half);
    if (rt->pivot() != half) rt->SetPivot(half);
    rt->SetSizeDelta(screen / scaleFactor_);
    // World units per canvas unit: the screen's height spans twice the orthographic size.
    float unit = 2 * view.orthographicSize / screen.y * scaleFactor_;
    Vec3 want{view.center.x, view.center.y, rt->position().z};
    Transform* parent = rt->parent();
    Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    Vec3 scale{div(unit, ps.x), div(unit, ps.y), div(unit, ps.z)};
    if (rt->localScale() != scale) rt->SetLocalScale(scale);
    if (rt->position() != want) rt->SetPosition(want);
}

namespace {

struct WalkState {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    int clip = -1;
    int outerClip = -1;  // the clip outside the nearest mask
    int maskRect = -1;   // the nearest mask's own rect
};

void Walk(const GameObject& go, WalkState st, bool isRoot, const ScreenView& view,
          std::vector<CanvasEntry>& out, std::vector<ScreenRect>& rects) {
    if (!go.activeSelf() || !go.IsAlive()) return;
    if (!isRoot)
        if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    if (auto* g = go.GetComponent<FadingGroup>(); g && g->enabled()) {
        st.alpha *= Mathf::Clamp01(g->alpha);
        st.interactable = st.interactable && g->interactable;
        st.blocks = st.blocks && g->blocksTouches;
    }
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        CanvasEntry e{g, st.alpha, st.interactable, st.blocks, st.clip, -1};
        if (dynamic_cast<CutoutImage*>(g) && st.maskRect >= 0) {
            e.clip = st.outerClip;
            e.hole = st.maskRect;
        }
        out.push_back(e);
    }
    if (auto* m = go.GetComponent<RectMask>(); m && m->enabled()) {
        ScreenRect r = m->ScreenBounds(view);
        st.outerClip = st.clip;
        rects.push_back(r);
        st.maskRect = int(rects.size()) - 1;
        rects.push_back(st.clip >= 0 ? rects[size_t(st.clip)].Intersect(r) : r);
        st.clip = int(rects.size()) - 1;
    }
    for (auto& ch : go.children()) Walk(*ch, st, false, view, out, rects);
}

}  // namespace

void Canvas::CollectEntries(const ScreenView& view, std::vector<CanvasEntry>& out,
                            std::vector<ScreenRect>& rects) const {
    if (!gameObject().activeInHierarchy()) return;
    WalkState st;
    if (GameObject* p = gameObject().parent()) {
        FadingGroup::State above = FadingGroup::Above(*p);
        st.alpha = above.alpha;
        st.interactable = above.interactable;
        st.blocks = above.blocksTouches;
    }
    Walk(gameObject(), st, true, view, out, rects);
}

void Canvas::Fields(engine::Fields& f) {
    f("referenceResolution", referenceResolution);
    f("matchWidthOrHeight", matchWidthOrHeight);
    f("sortingLayerName", sortingLayerName);
    f("sortingOrder", sortingOrder);
}

ENGINE_COMPONENT(Canvas)

}  // namespace engine
