/*
 * Checks the geometry an image produces, without a canvas or renderer. Build passes a picture
 * region, a rectangle and the fill settings to Image::BuildMesh, and the tests inspect the quads
 * or triangles it returns. Positions have y up and picture coordinates have y down in pixels, so a
 * quad's low corner goes with the picture's bottom edge. Area and Centroid reduce a mesh to
 * figures that don't depend on how it was cut into triangles.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr Rect kRect{-100, -50, 200, 100};                    // local units around the pivot
const ImageSource kPicture{10, 20, 40, 20, 0, 0, 0, 0, 100};  // a 40 x 20 region at (10, 20) of a picture

// Adds quads and triangles alike. Triangle area is half the cross product, taken without sign so
// winding doesn't matter. Overlapping pieces count twice, so an overlap shows up as too large a
// total.
float Area(const UiMesh& m) {
    float a = 0;
    for (const auto& q : m.quads) a += (q.hi.x - q.lo.x) * (q.hi.y - q.lo.y);
    // Written as i + 2 < size because size - 2 would wrap around to a huge number on an empty
    // list.
    for (size_t i = 0; i + 2 < m.triangles.size(); i += 3) {
        Vec2 p = m.triangles[i].position, q = m.triangles[i + 1].position, r = m.triangles[i + 2].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}
// The plain average of the triangle corners, with shared corners counted each time and quads left
// out. It is not the true centre of area, but its sign tells which side the shape lies on.
Vec2 Centroid(const UiMesh& m) {
    Vec2 c;
    for (const auto& v : m.triangles) c += v.position;
    return m.triangles.empty() ? c : c / float(m.triangles.size());
}
UiMesh Build(const ImageSource& src, Rect r, Image::Type type,
             Image::FillMethod method = Image::FillMethod::Radial360, float amount = 1, int origin = 0,
             bool clockwise = true, bool aspect = false) {
    UiMesh m;
    Image::BuildMesh(src, r, type, method, amount, origin, clockwise, aspect, m);
    return m;
}

TEST(ImageMesh, SimpleAndPreservedAspectMapThePictureOntoTheRect) {
    UiMesh m = Build(kPicture, kRect, Image::Type::Simple);
    ASSERT_EQ(m.quads.size(), 1u);
    EXPECT_EQ(m.quads[0].lo, (Vec2{-100, -50}));
    EXPECT_EQ(m.quads[0].uvTopLeft, (Vec2{10, 20}));
    // The region starts at (10, 20) and is 40 x 20, so it ends at (50, 40).
    EXPECT_EQ(m.quads[0].uvBottomRight, (Vec2{50, 40}));
    // A 2:1 picture in a square keeps its shape, centred.
    UiMesh kept = Build(kPicture, {0, 0, 100, 100}, Image::Type::Simple, {}, 1, 0, true, true);
    // At width 100 the picture is 50 high, which leaves 25 below and 25 above.
    EXPECT_EQ(kept.quads[0].lo, (Vec2{0, 25}));
    EXPECT_EQ(kept.quads[0].hi, (Vec2{100, 75}));
}

TEST(ImageMesh, SlicedKeepsBordersAndShrinksThemEvenlyWhenTight) {
    // The reference density is 100, so at 50 the 10 pixel borders become 20 units.
    ImageSource frame{0, 0, 30, 30, 10, 10, 10, 10, 50};  // borders show 2 units per picture pixel
    UiMesh m = Build(frame, kRect, Image::Type::Sliced);
    // Quads run along the bottom row first, so 0 is the bottom-left corner and 4 the middle.
    ASSERT_EQ(m.quads.size(), 9u);
    EXPECT_EQ(m.quads[0].lo, (Vec2{-100, -50}));
    EXPECT_EQ(m.quads[0].hi, (Vec2{-80, -30}));      // bottom-left corner, 20 x 20
    EXPECT_EQ(m.quads[0].uvTopLeft, (Vec2{0, 20}));  // picture y runs down
    EXPECT_EQ(m.quads[4].lo, (Vec2{-80, -30}));      // the middle stretches
    EXPECT_EQ(m.quads[4].hi, (Vec2{80, 30}));
    UiMesh tight = Build(frame, {0, 0, 30, 100}, Image::Type::Sliced);
    EXPECT_EQ(tight.quads.size(), 6u);  // 40 units of side borders in 30: no middle column
    // Both side borders shrink by 30 / 40, from 20 to 15, and meet in the middle.
    EXPECT_EQ(tight.quads[0].hi.x, 15);
    // The full 30 x 100, so the pieces leave no gap and don't overlap.
    EXPECT_NEAR(Area(tight), 3000, 1e-2f);
}

TEST(ImageMesh, LinearFillsCutFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Vec2 lo, hi, uvTopLeft;
    };
    // The picture is cut along with the rectangle, not squeezed into it. A quarter from the right
    // is 50 units wide and starts at picture x 10 + 0.75 * 40 = 40; the lower half starts at
    // picture y 20 + 10 = 30.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, 0.25f, {-100, -50}, {-50, 50}, {10, 20}},
        {Image::FillMethod::Horizontal, Image::Right, 0.25f, {50, -50}, {100, 50}, {40, 20}},
        {Image::FillMethod::Vertical, Image::Bottom, 0.5f, {-100, -50}, {100, 0}, {10, 30}},
        {Image::FillMethod::Vertical, Image::Top, 0.5f, {-100, 0}, {100, 50}, {10, 20}},
    };
    for (const Case& c : cases) {
        UiMesh m = Build(kPicture, kRect, Image::Type::Filled, c.method, c.amount, c.origin);
        ASSERT_EQ(m.quads.size(), 1u);
        EXPECT_EQ(m.quads[0].lo, c.lo) << int(c.method) << " " << c.origin;
        EXPECT_EQ(m.quads[0].hi, c.hi) << int(c.method) << " " << c.origin;
        EXPECT_EQ(m.quads[0].uvTopLeft, c.uvTopLeft) << int(c.method) << " " << c.origin;
    }
    // Nothing filled gives an empty mesh, and an amount above 1 still gives a single quad.
    EXPECT_TRUE(Build(kPicture, kRect, Image::Type::Filled, Image::FillMethod::Horizontal, 0).Empty());
    EXPECT_EQ(Build(kPicture, kRect, Image::Type::Filled, Image::FillMethod::Horizontal, 1.5f).quads.size(),
              1u);
}

TEST(ImageMesh, RadialFillsSweepFromTheirOriginEitherWay) {
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float area;
        // A 0 here switches off the check on that axis, since 0 >= 0 holds for any centre.
        Vec2 towards;  // the side the filled part's centre lies on
    };
    // The amount is a share of the full turn, not of the area. Quarter turns split the 20000 unit
    // rectangle evenly, but an eighth covers the triangle (0, 0), (0, 50), (50, 50), which is 1250
    // and not 2500.
    const Case cases[] = {
        {0.25f, Image::RadialTop, true, 5000, {1, 1}},      // the top-right quarter
        {0.25f, Image::RadialTop, false, 5000, {-1, 1}},    // the top-left quarter
        {0.5f, Image::RadialBottom, true, 10000, {-1, 0}},  // from the bottom through the left
        {0.5f, Image::RadialRight, true, 10000, {0, -1}},  {0.75f, Image::RadialLeft, false, 15000, {0, 0}},
        {0.125f, Image::RadialTop, true, 1250, {1, 1}},  // 45 degrees from up meets the top edge at x = 50
    };
    for (const Case& c : cases) {
        UiMesh m = Build(kPicture, kRect, Image::Type::Filled, Image::FillMethod::Radial360, c.amount,
                         c.origin, c.clockwise);
        EXPECT_NEAR(Area(m), c.area, 1) << c.amount << " from " << c.origin;
        Vec2 centre = Centroid(m);
        EXPECT_GE(centre.x * c.towards.x, 0) << c.amount << " from " << c.origin;
        EXPECT_GE(centre.y * c.towards.y, 0) << c.amount << " from " << c.origin;
        // Picture coordinates follow the positions: the corner (100, 50) is the picture's top-right.
        for (const UiVertex& v : m.triangles) {
            // Each vertex must lie on the straight mapping from rectangle to region, so cutting
            // the shape doesn't distort the picture: the centre (0, 0) maps to (30, 30).
            EXPECT_NEAR(v.uv.x, 10 + (v.position.x + 100) / 200 * 40, 1e-3f);
            EXPECT_NEAR(v.uv.y, 20 + (50 - v.position.y) / 100 * 20, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace engine
