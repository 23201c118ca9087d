/*
 * Measures the curve once, on construction, as a running table of chord lengths, then uses that
 * table to turn distances into curve parameters. PointAtDistance searches the table and hands over
 * to PointAtParameter, which picks the segment and its four control points.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int samplesPerSegment)
    : points_(std::move(points)), samples_(std::max(1, samplesPerSegment)) {
    if (points_.empty()) return;
    int segments = int(points_.size()) - 1;
    // Three points at 64 samples make 2 segments and 129 entries, the first being 0. A single
    // point leaves just that 0, so the length is 0.
    cumulative_.reserve(size_t(segments * samples_ + 1));
    cumulative_.push_back(0);
    Vec3 previous = points_.front();
    for (int i = 1; i <= segments * samples_; ++i) {
        Vec3 p = PointAtParameter(float(i) / float(samples_));
        cumulative_.push_back(cumulative_.back() + Vec3::Distance(previous, p));
        previous = p;
    }
}

Vec3 CatmullRomPath::Segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2; p0 and p3 only bend the way between. The
    // slope at p1 is (p2 - p0) / 2.
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

// Points past either end are mirrored, so the curve leaves and arrives heading along its end segments.
Vec3 CatmullRomPath::Control(int i) const {
    int last = int(points_.size()) - 1;
    if (i < 0) return points_[0] * 2 - points_[size_t(std::min(1, last))];
    if (i > last) return points_[size_t(last)] * 2 - points_[size_t(std::max(0, last - 1))];
    return points_[size_t(i)];
}

Vec3 CatmullRomPath::PointAtParameter(float u) const {
    if (points_.empty()) return {};
    int segments = int(points_.size()) - 1;
    if (segments == 0 || u <= 0) return points_.front();
    if (u >= float(segments)) return points_.back();
    // With four points, u = 1.25 is a quarter through segment 1, shaped by points 0 to 3. In the
    // first and last segments Control supplies the missing neighbour.
    int i = std::min(int(u), segments - 1);
    return Segment(Control(i - 1), Control(i), Control(i + 1), Control(i + 2), u - float(i));
}

Vec3 CatmullRomPath::PointAtDistance(float distance) const {
    if (points_.empty()) return {};
    if (distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    // The checks above leave distance strictly between 0 and the length, so hi is at least 1 and
    // inside the table.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t hi = size_t(it - cumulative_.begin());
    size_t lo = hi - 1;
    float chord = cumulative_[hi] - cumulative_[lo];
    // With 2 samples per segment and a table of 0, 3, 5, distance 4 falls halfway between samples
    // 1 and 2, so u is 1.5 / 2 = 0.75.
    float within = chord > 0 ? (distance - cumulative_[lo]) / chord : 0;
    return PointAtParameter((float(lo) + within) / float(samples_));
}

}  // namespace engine
