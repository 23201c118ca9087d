#include "TweenFixture.h"
#include "engine/tween/CatmullRomPath.h"

namespace engine_tests {
namespace {

using namespace engine;

// Unequal segments: a constant parameter speed would crawl on the short one and rush on the long one.
const std::vector<Vec3> kCorners = {{0, 0, 0}, {1, 0, 0}, {1, 4, 0}, {7, 4, 0}};

TEST(CatmullRomPath, PassesThroughItsPoints) {
    CatmullRomPath path(kCorners);
    for (size_t i = 0; i < kCorners.size(); ++i)
        ExpectNear(path.PointAtParameter(float(i)), kCorners[i], 1e-5f);
    EXPECT_EQ(path.PointAt(0), kCorners.front());
    EXPECT_EQ(path.PointAt(1), kCorners.back());
    EXPECT_EQ(path.PointAt(2), kCorners.back());
    float polyline = 1 + 4 + 6;
    EXPECT_GT(path.length(), polyline);  // the curve bulges past its chords
    EXPECT_LT(path.length(), polyline * 1.2f);
}

TEST(CatmullRomPath, EqualStepsOfFractionAreEqualStepsOfDistance) {
    CatmullRomPath path(kCorners);
    const int steps = 200;
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < steps; ++i) {
        float d = Vec3::Distance(path.PointAt(float(i) / steps), path.PointAt(float(i + 1) / steps));
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    EXPECT_NEAR(shortest, path.length() / steps, path.length() / steps * 0.02f);
    EXPECT_LT(longest / shortest, 1.02f);
}

TEST(CatmullRomPath, FewPoints) {
    EXPECT_EQ(CatmullRomPath({}).PointAt(0.5f), Vec3{});
    CatmullRomPath one({{2, 3, 0}});
    EXPECT_EQ(one.length(), 0);
    EXPECT_EQ(one.PointAt(0.5f), (Vec3{2, 3, 0}));
    CatmullRomPath two({{0, 0, 0}, {4, 0, 0}});  // mirrored ends: a straight line
    ExpectNear(two.PointAt(0.25f), {1, 0, 0}, 1e-4f);
}

using PathTweens = TweenFixture;

TEST_F(PathTweens, MovesFromWhereItIsAtOneSpeedAndEndsOnTheLastPoint) {
    // Points on one line, 1 and 6 units apart: the curve keeps to the line, so a frame's chord is its
    // arc, while walking the curve's own parameter would go six times faster on the second segment.
    Transform& t = NewObject();
    const std::vector<Vec3> points = {{0.6f, 0.8f, 0}, {4.2f, 5.6f, 0}};
    Tween::Path(t, points, 1).SetEase(Ease::Linear);
    Vec3 previous = t.position();
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < 59; ++i) {
        Frame();
        float step = Vec3::Distance(previous, t.position());
        previous = t.position();
        shortest = std::min(shortest, step);
        longest = std::max(longest, step);
    }
    EXPECT_LT(longest / shortest, 1.005f);
    EXPECT_NEAR(shortest, 7.0f / 60, 1e-3f);
    Frame();
    EXPECT_EQ(t.position(), points.back());
}

TEST_F(PathTweens, RelativePointsAreOffsetsFromTheStart) {
    Transform& t = NewObject("Walker", {10, 10, 0});
    Tween::LocalPath(t, {{0, 1, 0}, {1, 1, 0}}, 0.5f).SetRelative();
    RunFor(0.5);
    EXPECT_EQ(t.localPosition(), (Vec3{11, 11, 0}));
}

}  // namespace
}  // namespace engine_tests
