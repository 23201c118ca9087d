/*
 * Keeps the enabled colliders in a list and answers point and box queries over it. A query goes
 * through Gather, which filters by layer, then by world bounds, then by exact shape, and its hits
 * go through SortFrontToBack; the single-result forms take the first. The queries are static and
 * find the list through the current Runtime, so without a runtime or this service they return
 * nothing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderOrder.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void Physics2D::Add(Collider2D& c) {
    colliders_.emplace_back(&c);
}

void Physics2D::Remove(Collider2D& c) {
    // Also sweeps out references whose collider is gone.
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(),
                                    [&](const Ref<Collider2D>& r) { return !r || r.get() == &c; }),
                     colliders_.end());
}

// test must not enable or disable colliders: Add and Remove change the list being walked here.
template <class Test>
std::vector<Collider2D*> Physics2D::Gather(int layerMask, const Bounds& box, Test test) {
    std::vector<Collider2D*> hits;
    Runtime* rt = Runtime::TryCurrent();
    Physics2D* self = rt ? rt->FindService<Physics2D>() : nullptr;
    if (!self) return hits;
    for (const Ref<Collider2D>& r : self->colliders_) {
        Collider2D* c = r.get();
        if (!c || !InMask(c->gameObject().layer, layerMask)) continue;
        if (c->bounds().Intersects(box) && test(*c)) hits.push_back(c);
    }
    return hits;
}

void Physics2D::SortFrontToBack(std::vector<Collider2D*>& cs) {
    if (cs.size() < 2) return;
    SortingLayers::Lookup defaultLayer;
    SortingKey fallback{defaultLayer.Get(SortingLayers::kDefault), 0};
    // Positions are worked out once per collider rather than in each comparison.
    std::vector<std::pair<RenderOrder::Position, Collider2D*>> keyed;
    keyed.reserve(cs.size());
    for (Collider2D* c : cs) {
        auto* r = c->gameObject().GetComponent<SpriteRenderer>();
        keyed.emplace_back(RenderOrder::PositionOf(c->gameObject(), r ? r->sortingKey() : fallback), c);
    }
    // Comparing b with a puts the greatest draw position first; equal positions keep their
    // incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return b.first < a.first; });
    for (size_t i = 0; i < cs.size(); ++i) cs[i] = keyed[i].second;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    auto hits = Gather(layerMask, {point, point}, [&](const Collider2D& c) { return c.OverlapPoint(point); });
    SortFrontToBack(hits);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto hits = OverlapPointAll(point, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
    float rad = angle * kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    Vec2 h = size * 0.5f;
    std::vector<Vec2> box;
    Bounds bb = Bounds::Empty();
    for (Vec2 p : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        // Turns each corner about the centre: at 90 degrees, the corner (-2, -1) of a 4 x 2 box
        // moves to (1, -2).
        box.push_back(center + Vec2{p.x * cs - p.y * sn, p.x * sn + p.y * cs});
        bb.Encapsulate(box.back());
    }
    auto hits = Gather(layerMask, bb, [&](const Collider2D& c) { return c.OverlapPolygon(box); });
    SortFrontToBack(hits);
    return hits;
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
    auto hits = OverlapBoxAll(center, size, angle, layerMask);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
