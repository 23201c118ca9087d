/*
 * Turns the opaque part of a picture into a polygon. Trace marks the pixels above the threshold,
 * picks the largest connected region and walks around its outer edge, giving a point at each turn.
 * Simplify then thins such a loop by searching for a tolerance that brings it down to the wanted
 * number of points. Holes and smaller regions are left out.
 */
#include "engine/physics/SpriteOutline.h"

#include <cmath>

#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

// Pixel labels, row by row; -1 marks an opaque pixel not yet given a region. At answers false
// outside the picture, so a region touching the border has an edge there too.
struct Mask {
    int w, h;
    std::vector<int> label;  // 0: transparent, else region number
    bool At(int x, int y, int region) const {
        return x >= 0 && y >= 0 && x < w && y < h && label[size_t(y * w + x)] == region;
    }
};

// Labels 4-connected regions; returns the largest one's number and its first pixel in scan order.
int LargestRegion(Mask& m, int& firstX, int& firstY) {
    int best = 0, bestSize = 0, next = 0;
    std::vector<int> stack;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            size_t i = size_t(y * m.w + x);
            if (m.label[i] != -1) continue;
            int region = ++next, size = 0;
            // Labelled when pushed, not when popped, so no pixel enters the stack twice.
            m.label[i] = region;
            stack.push_back(int(i));
            while (!stack.empty()) {
                int p = stack.back();
                stack.pop_back();
                ++size;
                int px = p % m.w, py = p / m.w;
                const int nx[4] = {px - 1, px + 1, px, px}, ny[4] = {py, py, py - 1, py + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= m.w || ny[k] >= m.h) continue;
                    size_t j = size_t(ny[k] * m.w + nx[k]);
                    if (m.label[j] == -1) {
                        m.label[j] = region;
                        stack.push_back(int(j));
                    }
                }
            }
            // Of regions equal in size, the first in scan order wins.
            if (size > bestSize) best = region, bestSize = size, firstX = x, firstY = y;
        }
    return best;
}

// Marks the points between first and last that must stay. If the one farthest from the segment
// joining those two strays more than eps, it is kept and splits the range, and both parts are
// treated the same way.
void Reduce(const std::vector<Vec2>& pts, size_t first, size_t last, float eps, std::vector<bool>& keep) {
    if (last <= first + 1) return;
    // last may be pts.size(), which stands for the first point and closes the loop.
    Vec2 a = pts[first], b = pts[last % pts.size()];
    float worst = -1;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        float d = Collider2D::DistanceToSegment(pts[i], a, b);
        if (d > worst) worst = d, at = i;
    }
    if (worst <= eps) return;
    keep[at] = true;
    Reduce(pts, first, at, eps, keep);
    Reduce(pts, at, last, eps, keep);
}

}  // namespace

std::vector<Vec2> SpriteOutline::Trace(const Texture& tex, SDL_Rect rect, float alphaThreshold) {
    Mask m{rect.w, rect.h, std::vector<int>(size_t(std::max(0, rect.w * rect.h)), 0)};
    // At 0.5 the limit is 127.5, so alpha 128 is in and 127 is out; at 1 nothing is in.
    float limit = Mathf::Clamp01(alphaThreshold) * 255.0f;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (float(tex.AlphaAt(rect.x + x, rect.y + y)) > limit) m.label[size_t(y * m.w + x)] = -1;
    int sx = 0, sy = 0;
    int region = LargestRegion(m, sx, sy);
    if (region == 0) return {};

    // Marching squares over pixel corners; the start is the top-left corner of the region's first pixel.
    enum Dir { Up, Down, Left, Right };
    // Which way to walk for each 2 x 2 neighbourhood (bits: top-left 1, top-right 2, bottom-left 4,
    // bottom-right 8), keeping the region on the walker's left (y down).
    static constexpr Dir kNext[16] = {Up,   Up,   Right, Right, Left, Up, Up,   Right,
                                      Down, Down, Down,  Down,  Left, Up, Left, Up};
    std::vector<Vec2> out;
    int x = sx, y = sy;
    Dir prev = Down, dir = Down;
    // At most four different steps leave each pixel corner, so a full walk fits within this cap.
    const long limitSteps = 4L * (m.w + 1) * (m.h + 1);
    for (long step = 0; step < limitSteps; ++step) {
        int state = (m.At(x - 1, y - 1, region) ? 1 : 0) | (m.At(x, y - 1, region) ? 2 : 0) |
                    (m.At(x - 1, y, region) ? 4 : 0) | (m.At(x, y, region) ? 8 : 0);
        if (state == 0 || state == 15) return out;  // lost the edge: cannot happen on a labelled region
        // Only two diagonal pixels belong to the region here. Turning along the pixel just
        // followed keeps them apart, in line with the 4-connected labelling.
        if (state == 6)
            dir = prev == Up ? Left : Right;  // saddles: keep the region on the same side
        else if (state == 9)
            dir = prev == Right ? Up : Down;
        else
            dir = kNext[state];
        // A straight run adds no points, so a lone pixel at the origin gives (0,0), (0,1), (1,1),
        // (1,0).
        if (step == 0 || dir != prev) out.push_back({float(x), float(y)});
        prev = dir;
        x += dir == Right ? 1 : dir == Left ? -1 : 0;
        y += dir == Down ? 1 : dir == Up ? -1 : 0;
        if (x == sx && y == sy) break;
    }
    return out;
}

std::vector<Vec2> SpriteOutline::Simplify(const std::vector<Vec2>& pts, int maxPoints) {
    maxPoints = std::max(3, maxPoints);
    if (int(pts.size()) <= maxPoints) return pts;
    // Split the loop at the point farthest from the first, and reduce both halves.
    size_t far = 0;
    for (size_t i = 1; i < pts.size(); ++i)
        if ((pts[i] - pts[0]).SqrLength() > (pts[far] - pts[0]).SqrLength()) far = i;
    auto run = [&](float eps) {
        std::vector<bool> keep(pts.size(), false);
        keep[0] = keep[far] = true;
        Reduce(pts, 0, far, eps, keep);
        Reduce(pts, far, pts.size(), eps, keep);
        std::vector<Vec2> out;
        for (size_t i = 0; i < pts.size(); ++i)
            if (keep[i]) out.push_back(pts[i]);
        return out;
    };
    float lo = 0, hi = 1;
    while (int(run(hi).size()) > maxPoints && hi < 1e6f) hi *= 2;
    // hi stays a tolerance that fits, and lo is 0 or one that does not, so halving closes in on
    // the smallest that fits.
    for (int i = 0; i < 24; ++i) {
        float mid = (lo + hi) * 0.5f;
        (int(run(mid).size()) > maxPoints ? lo : hi) = mid;
    }
    std::vector<Vec2> out = run(hi);
    if (out.size() < 3) out = run(lo);  // a sliver: keep something with area
    return out;
}

// Shoelace sum over the edges. A lone pixel as Trace gives it has area -1, because its y runs
// down.
float SpriteOutline::Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a * 0.5f;
}

}  // namespace engine
