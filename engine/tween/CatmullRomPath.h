#pragma once
// A smooth curve through points (uniform Catmull-Rom), walked by distance so motion along it keeps one speed.
#include <vector>

#include "engine/runtime/Math.h"

namespace engine {

class CatmullRomPath {
public:
    // samplesPerSegment: chords per segment for the length table; more is closer to the true length.
    explicit CatmullRomPath(std::vector<Vec3> points, int samplesPerSegment = 64);

    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

    // The point this far along the curve (world units), clamped to its ends; the ends are exact.
    Vec3 PointAtDistance(float distance) const;
    // The point at this fraction of the length, so equal steps of fraction are equal steps of distance.
    Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * length()); }
    // The curve by its own parameter: segment index plus the fraction through it.
    Vec3 PointAtParameter(float u) const;

    // One uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
    static Vec3 Segment(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

private:
    Vec3 Control(int i) const;

    std::vector<Vec3> points_;
    int samples_;
    std::vector<float> cumulative_;  // distance at each sample, samples_ per segment plus the start
};

}  // namespace engine
