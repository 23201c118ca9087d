/*
 * Gives shapes their generic tests, built on the outline a subclass supplies through LocalOutline.
 * Point tests carry the world point back through the inverted matrix into local space, while
 * bounds and polygon tests carry the outline out to the world. Enabling a collider lists it in
 * Physics2D and disabling takes it off, which is how queries there find it.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Fields.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"

namespace engine {

namespace {
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Solves p1 + t r = q1 + u s. The segments meet when t and u both lie in 0..1, so a shared end
// point counts as a crossing.
bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    Vec2 r = p2 - p1, s = q2 - q1;
    float den = Cross(r, s);
    Vec2 qp = q1 - p1;
    if (std::fabs(den) < 1e-12f) {
        // Parallel: touching only when collinear and overlapping.
        if (std::fabs(Cross(qp, r)) > 1e-9f) return false;
        float rr = Vec2::Dot(r, r);
        // A first segment of no length is just a point, and rr could not be divided by below.
        if (rr < 1e-12f) return Collider2D::DistanceToSegment(p1, q1, q2) < 1e-6f;
        // Positions of q1 and q2 along the first segment, where 0 is p1 and 1 is p2. For
        // (0,0)-(2,0) against (1,0)-(3,0) they are 0.5 and 1.5, so the two overlap.
        float t0 = Vec2::Dot(qp, r) / rr, t1 = Vec2::Dot(q2 - p1, r) / rr;
        return std::max(t0, t1) >= 0 && std::min(t0, t1) <= 1;
    }
    float t = Cross(qp, s) / den, u = Cross(qp, r) / den;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}
}  // namespace

ENGINE_COMPONENT(Collider2D)

void Collider2D::Fields(engine::Fields& f) {
    f("offset", offset);
}

bool Collider2D::Affine::Invert(Affine& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-7f) return false;  // cos 90 degrees is about 4e-8 in float
    float k = 1.0f / det;
    out.a = d * k;
    out.b = -b * k;
    out.c = -c * k;
    out.d = a * k;
    // Uses the inverted coefficients just stored, so out must not be the matrix being inverted.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Collider2D::Affine Collider2D::worldAffine() const {
    const Mat4& m = matrix_.Get(transform());
    // Leaves out the z row and column, so a turn of 60 degrees about y gives the shape half its
    // width.
    return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]};
}

void Collider2D::WorldOutline(std::vector<Vec2>& out) const {
    LocalOutline(out);
    Affine w = worldAffine();
    for (Vec2& p : out) p = w.Apply(p);
}

Bounds Collider2D::bounds() const {
    std::vector<Vec2> pts;
    WorldOutline(pts);
    Bounds b = Bounds::Empty();
    for (Vec2 p : pts) b.Encapsulate(p);
    return b;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
    Affine inv;
    if (!worldAffine().Invert(inv)) return false;
    std::vector<Vec2> local;
    LocalOutline(local);
    return PointInPolygon(inv.Apply(world), local);
}

bool Collider2D::OverlapPolygon(const std::vector<Vec2>& world) const {
    std::vector<Vec2> mine;
    WorldOutline(mine);
    return PolygonsOverlap(mine, world);
}

bool Collider2D::PointInPolygon(Vec2 p, const std::vector<Vec2>& poly) {
    bool inside = false;
    size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = poly[i], b = poly[j];
        // The edge must straddle p's height, which also rules out level edges and with them a
        // division by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    if (inside) return true;
    // Edges count as inside, so a box's border answers the same from both sides.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (DistanceToSegment(p, poly[j], poly[i]) < 1e-6f) return true;
    return false;
}

bool Collider2D::PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
        for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
            if (SegmentsCross(a[j], a[i], b[l], b[k])) return true;
    // With no edges crossing, the shapes are apart or one holds the other, so one vertex of each
    // decides.
    return PointInPolygon(a[0], b) || PointInPolygon(b[0], a);
}

float Collider2D::DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len = Vec2::Dot(ab, ab);
    float t = len > 0 ? Mathf::Clamp01(Vec2::Dot(p - a, ab) / len) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

void Collider2D::OnEnable() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->Service<Physics2D>().Add(*this);
}

void Collider2D::OnDisable() {
    if (Runtime* rt = Runtime::TryCurrent())
        if (auto* p = rt->FindService<Physics2D>()) p->Remove(*this);
}

}  // namespace engine
