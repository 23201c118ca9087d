/*
 * Turns a picture and a rect into quads or a triangle fan and adds them to the draw list. Submit
 * takes the picture region from Source, lets BuildMesh shape it in local units with y up, then
 * maps the points to the screen and draws them in the tinted, faded colour. BuildMesh picks a
 * helper for the sliced, linear or radial shape, which writes picture coordinates in pixels with y
 * down. The mesh is a member reused by each Submit, so it is cleared before building.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EnumNames.h"
#include "engine/data/Fields.h"

#include "engine/render/DrawList.h"

namespace engine {

namespace {

// An upright quad lands on whole pixels, so neighbours (the nine parts of a sliced image) share their
// edges exactly: the software renderer leaves a gap between rectangles that end mid-pixel.
void SnapUpright(DrawList::Corners& c) {
    // Compared exactly: a rotated or skewed quad keeps its fractional corners, since rounding them
    // one by one would bend its edges.
    bool upright = c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    if (!upright) return;
    for (Vec2& p : c) p = {std::round(p.x), std::round(p.y)};
}

// Picture coordinates of a local point when the whole picture spans r.
Vec2 UvAt(const ImageSource& s, const Rect& r, Vec2 p) {
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0;
    // Measured from the top edge, because local y runs up and picture y runs down. A rect without
    // height gives 0 instead of dividing by it.
    float v = r.height > 0 ? (r.y + r.height - p.y) / r.height : 0;
    return {s.x + u * s.w, s.y + v * s.h};
}

// Only the part of the picture that lies under lo..hi is shown, so a partial fill uncovers the
// picture rather than squeezing it.
void AddMapped(const ImageSource& s, const Rect& r, Vec2 lo, Vec2 hi, UiMesh& out) {
    Vec2 a = UvAt(s, r, {lo.x, hi.y});
    Vec2 b = UvAt(s, r, {hi.x, lo.y});
    out.AddQuad(lo, hi, a, b);
}

void Sliced(const ImageSource& s, const Rect& r, UiMesh& out) {
    // Turns border widths from picture pixels into canvas units: at 200 pixels per unit the scale
    // is 0.5 and a 40 pixel border is 20 units wide.
    float scale = s.pixelsPerUnit > 0 ? Image::kReferencePixelsPerUnit / s.pixelsPerUnit : 1;
    float l = s.left * scale, rr = s.right * scale, b = s.bottom * scale, t = s.top * scale;
    // Borders too wide for the rect shrink evenly, so the two sides meet in the middle.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 60 and 40 in a rect 50 wide get the factor 0.5 and become 30 and 20, leaving
        // no middle.
        float f = r.width / (l + rr);
        l *= f;
        rr *= f;
    }
    if (b + t > r.height && b + t > 0) {
        float f = r.height / (b + t);
        b *= f;
        t *= f;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
    const float us[4] = {s.x, s.x + s.left, s.x + s.w - s.right, s.x + s.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
    // Listed from the picture's bottom to its top to pair with ys, which rises. Picture cuts use
    // the unscaled borders, so a shrunken border still shows its whole strip.
    const float vs[4] = {s.y + s.h, s.y + s.h - s.bottom, s.y + s.top, s.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A missing border or a middle squeezed to nothing gives an empty strip, which adds no
            // quad.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            out.AddQuad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]});
        }
}

void Linear(const ImageSource& s, const Rect& r, bool horizontal, float amount, int origin, UiMesh& out) {
    Vec2 lo = r.min(), hi = r.max();
    if (horizontal) {
        float w = r.width * amount;
        // With 0.25 of a rect 200 wide, the right origin keeps the last 50 units; any other value
        // fills from the left.
        if (origin == Image::Right)
            lo.x = hi.x - w;
        else
            hi.x = lo.x + w;
    } else {
        float h = r.height * amount;
        if (origin == Image::Top)
            lo.y = hi.y - h;
        else
            hi.y = lo.y + h;
    }
    AddMapped(s, r, lo, hi, out);
}

float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    // The remainder keeps the sign of its input, so -90 becomes 270.
    return d < 0 ? d + 360.0f : d;
}

// Builds a fan from the centre through the start edge point, each rect corner the sweep passes,
// and the end edge point. In a square filled clockwise from the bottom by 0.25, the sweep goes
// from 270 to 180 degrees and passes the bottom-left corner 45 degrees in, so the fan is centre,
// bottom middle, that corner, left middle.
void Radial(const ImageSource& s, const Rect& r, float amount, int origin, bool clockwise, UiMesh& out) {
    static constexpr float kStart[4] = {270, 0, 90, 180};  // degrees, y up: bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    Vec2 c = r.center();
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    auto edge = [&](float deg) {
        float a = deg * kDeg2Rad;
        Vec2 d{std::cos(a), std::sin(a)};
        // Distance along the ray to the vertical sides, and below to the horizontal ones; the
        // nearer one is where the ray leaves the rect. A ray parallel to a pair of sides gets a
        // huge distance so the other pair decides.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e30f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    auto along = [&](float deg) { return clockwise ? Wrap360(start - deg) : Wrap360(deg - start); };
    std::vector<std::pair<float, Vec2>> corners;
    for (Vec2 k : {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
                   Vec2{r.x + r.width, r.y}}) {
        float rel = along(std::atan2(k.y - c.y, k.x - c.x) * kRad2Deg);
        // Both bounds are strict: a corner exactly at the start or end is already added as an edge
        // point.
        if (rel > 0 && rel < sweep) corners.emplace_back(rel, k);
    }
    // The fan joins neighbouring points, so the corners must follow in sweep order.
    std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<UiVertex> fan;
    auto add = [&](Vec2 p) { fan.push_back({p, UvAt(s, r, p)}); };
    add(c);
    add(edge(start));
    for (auto& [rel, k] : corners) add(k);
    add(edge(clockwise ? start - sweep : start + sweep));
    out.AddFan(fan);
}

}  // namespace

ImageSource Image::Source() const {
    // Without a sprite the region is 1 by 1 with no borders: a sliced image becomes one plain quad
    // and a kept aspect gives a square.
    if (!sprite) return {0, 0, 1, 1, 0, 0, 0, 0, kReferencePixelsPerUnit};
    const SDL_Rect& r = sprite->rect;
    const Sprite::Border& b = sprite->border;
    return {float(r.x), float(r.y), float(r.w), float(r.h),           b.left,
            b.bottom,   b.right,    b.top,      sprite->pixelsPerUnit};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite) return;
    // A sprite 300 pixels wide at 200 pixels per unit becomes 150 canvas units wide.
    float k = sprite->pixelsPerUnit > 0 ? kReferencePixelsPerUnit / sprite->pixelsPerUnit : 1;
    rt->SetSizeWithCurrentAnchors(0, float(sprite->rect.w) * k);
    rt->SetSizeWithCurrentAnchors(1, float(sprite->rect.h) * k);
}

void Image::Submit(DrawList& list, const Mat4& m, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color c = DrawColor(alpha);
    if (c.a <= 0) return;
    mesh_.Clear();
    BuildMesh(Source(), rt->rect(), type, fillMethod, fillAmount, fillOrigin, fillClockwise, preserveAspect,
              mesh_);
    if (mesh_.Empty()) return;
    const std::shared_ptr<Texture>* texture = sprite && sprite->texture ? &sprite->texture : nullptr;
    for (const UiMesh::Quad& q : mesh_.quads) {
        // Corners go top-left, top-right, bottom-right, bottom-left, the order SnapUpright relies
        // on for its edge tests.
        DrawList::Corners corners{list.ToScreen(m, {q.lo.x, q.hi.y}), list.ToScreen(m, q.hi),
                                  list.ToScreen(m, {q.hi.x, q.lo.y}), list.ToScreen(m, q.lo)};
        SnapUpright(corners);
        if (!texture) {
            list.AddSolid(corners, c);
            continue;
        }
        Vec2 a = q.uvTopLeft, b = q.uvBottomRight;
        list.AddQuad(*texture, SDL_FRect{a.x, a.y, b.x - a.x, b.y - a.y}, corners, c);
    }
    if (mesh_.triangles.empty()) return;
    std::vector<DrawList::Point> points;
    points.reserve(mesh_.triangles.size());
    for (const UiVertex& v : mesh_.triangles) points.push_back({list.ToScreen(m, v.position), v.uv});
    list.AddTriangles(texture ? *texture : nullptr, points, c);
}

Rect Image::FitAspect(const Rect& rect, float aspect) {
    if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    Rect r = rect;
    // The rect is wider than the picture, so the height stays and the width shrinks: 200 by 100
    // with aspect 1 becomes 100 by 100, moved 50 to the right.
    if (rect.width / rect.height > aspect) {
        r.width = rect.height * aspect;
        r.x = rect.x + (rect.width - r.width) * 0.5f;
    } else {
        r.height = rect.width / aspect;
        r.y = rect.y + (rect.height - r.height) * 0.5f;
    }
    return r;
}

void Image::BuildMesh(const ImageSource& src, const Rect& rect, Type type, FillMethod method, float amount,
                      int origin, bool clockwise, bool keepAspect, UiMesh& out) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // Sliced returns before aspect and fill are looked at, so neither affects it.
    if (type == Type::Sliced) return Sliced(src, rect, out);
    Rect r = keepAspect && src.h > 0 ? FitAspect(rect, src.w / src.h) : rect;
    // A full fill is one plain quad, whatever the method; this also spares the radial fan a sweep
    // whose start and end coincide.
    if (type == Type::Simple || amount >= 1) return AddMapped(src, r, r.min(), r.max(), out);
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    if (method == FillMethod::Radial360) return Radial(src, r, amount, origin, clockwise, out);
    Linear(src, r, method == FillMethod::Horizontal, amount, origin, out);
}

ENGINE_ENUM(Image::Type, {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
            {"Filled", Image::Type::Filled})
ENGINE_ENUM(Image::FillMethod, {"Horizontal", Image::FillMethod::Horizontal},
            {"Vertical", Image::FillMethod::Vertical}, {"Radial360", Image::FillMethod::Radial360})

void Image::Fields(engine::Fields& f) {
    Graphic::Fields(f);
    f("sprite", sprite);
    f("imageType", type);  // "type" names the component in a template entry
    f("fillMethod", fillMethod);
    f("fillAmount", fillAmount);
    f("fillOrigin", fillOrigin);
    f("fillClockwise", fillClockwise);
    f("preserveAspect", preserveAspect);
}

ENGINE_COMPONENT(Image)

}  // namespace engine
