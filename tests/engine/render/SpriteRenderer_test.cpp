/*
 * Draws sprites through a camera of known scale and compares the pixels read back with colours
 * worked out by hand. The tests set up a camera and a sprite, change the renderer or its
 * transform, call Frame and sample the returned surface. Screen pixels count from the top-left
 * corner while world y points up, so the expected positions flip y. The renderer's statistics are
 * read after a Frame and describe that frame. The last test encodes positions as colours, so that
 * a misplaced picture pixel can be recognised across tile borders.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::PixelAt;
using testing::Rgba;

// kBack is what shows where no sprite covers the view in tests that leave the camera colour at its
// default.
constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBack{0, 0, 0};

struct SpriteDrawTest : testing::RenderFixture {
    // 100 x 100 pixels at 100 per unit: one unit, quadrants red (top-left), green, blue, white.
    std::unique_ptr<Sprite> Quadrants() {
        return Sprite::Create(testing::MakePicture(100, 100, [](int x, int y) {
            // Picture rows count from the top, so y < 50 is the upper half.
            return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kWhite);
        }));
    }
};

TEST_F(SpriteDrawTest, FlipsAndRotationsComeFromTheMatrix) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        Vec3 euler, scale;
        Rgba tl, tr, bl, br;  // screen quadrants
    };
    const Vec3 one{1, 1, 1};
    // Expected colours go top-left, top-right, bottom-left, bottom-right. A positive z angle turns
    // counter-clockwise: at 90 degrees the green top-right quadrant lands top-left and the red one
    // bottom-left.
    const Case cases[] = {
        {"plain", false, false, {}, one, kRed, kGreen, kBlue, kWhite},
        {"flipX", true, false, {}, one, kGreen, kRed, kWhite, kBlue},
        {"flipY", false, true, {}, one, kBlue, kWhite, kRed, kGreen},
        {"y 180 mirrors", false, false, {0, 180, 0}, one, kGreen, kRed, kWhite, kBlue},
        {"x 180 mirrors", false, false, {180, 0, 0}, one, kBlue, kWhite, kRed, kGreen},
        {"negative x scale", false, false, {}, {-1, 1, 1}, kGreen, kRed, kWhite, kBlue},
        {"z 90 turns", false, false, {0, 0, 90}, one, kGreen, kWhite, kRed, kBlue},
        {"z 180", false, false, {0, 0, 180}, one, kWhite, kBlue, kGreen, kRed},
        {"flipX undoes y 180", true, false, {0, 180, 0}, one, kRed, kGreen, kBlue, kWhite},
    };
    // A half height of 0.5 shows one unit on 100 pixels, so the unrotated sprite fills the view
    // exactly.
    MakeCamera(100, 100, 0.5f);
    SpriteRenderer* r = MakeSprite("S", Quadrants());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One renderer serves all the cases, so each case sets both flips, the angles and the
        // scale; otherwise values from the case before would carry over.
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->transform().SetLocalEulerAngles(c.euler);
        r->transform().SetLocalScale(c.scale);
        auto f = Frame();
        // The samples sit in the middle of the quadrants, 25 pixels from the nearest edge, so
        // rounding at the borders cannot change them.
        EXPECT_EQ(PixelAt(f.get(), 25, 25), c.tl);
        EXPECT_EQ(PixelAt(f.get(), 75, 25), c.tr);
        EXPECT_EQ(PixelAt(f.get(), 25, 75), c.bl);
        EXPECT_EQ(PixelAt(f.get(), 75, 75), c.br);
    }
}

TEST_F(SpriteDrawTest, RotationAboutYFlattensToItsProjection) {
    MakeCamera(100, 100, 0.5f);
    SpriteRenderer* r = MakeSprite("S", Quadrants());
    r->transform().SetLocalEulerAngles({0, 60, 0});  // cos 60 = half as wide: x from 25 to 75
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 20, 25), kBack);
    EXPECT_EQ(PixelAt(f.get(), 30, 25), kRed);
    EXPECT_EQ(PixelAt(f.get(), 70, 75), kWhite);
    EXPECT_EQ(PixelAt(f.get(), 80, 75), kBack);
    Bounds b = r->bounds();
    // The bounds follow the projection as well: width 1 x cos 60 = 0.5, while the height stays 1.
    EXPECT_NEAR(b.size().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.size().y, 1.0f, 1e-4f);
}

TEST_F(SpriteDrawTest, PivotPixelsPerUnitTintAndCulling) {
    MakeCamera(100, 100, 0.5f, {}, Color(0, 0, 1));
    // 50 x 50 pixels at 50 per unit = 1 unit, pivot at its bottom-left: covers the upper-right quadrant
    // of the view and more.
    SpriteRenderer* r = MakeSprite("S", SolidSprite(50, 50, kWhite, 50, {0, 0}));
    r->color = Color(1, 0, 0, 0.5f);
    auto f = Frame();
    // The lower-left quadrant lies outside the sprite and shows the blue background.
    EXPECT_EQ(PixelAt(f.get(), 25, 75), (Rgba{0, 0, 255}));
    Rgba mixed = PixelAt(f.get(), 75, 25);
    // Half-transparent red over blue gives about 255 x 0.5 in both channels; the tolerance of 2
    // leaves room for rounding.
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_NEAR(mixed.b, 127, 2);
    EXPECT_EQ(rt.Service<RenderSystem>().stats().quads, 1);
    // The view spans -0.5 to 0.5 on both axes and the sprite now covers 5 to 6, so it must be
    // counted as culled and add no quad.
    r->transform().SetPosition({5, 5, 0});  // out of sight
    Frame();
    EXPECT_EQ(rt.Service<RenderSystem>().stats().quads, 0);
    EXPECT_EQ(rt.Service<RenderSystem>().stats().culled, 1);
}

TEST_F(SpriteDrawTest, UnscaledSpritesKeepTheirPixelSizeAnywhere) {
    MakeCamera(100, 100, 0.5f);
    SpriteRenderer* r = MakeSprite("S", SolidSprite(32, 20, kWhite));
    // Most of these offsets fall between pixels, for example 0.1234 units is 12.34 pixels.
    // Rounding the two edges of a sprite separately could make it a pixel wider or narrower.
    for (float x : {0.0f, 0.1234f, -0.177f, 0.0051f, 0.2999f}) {
        r->transform().SetLocalPosition({x, x / 3, 0});
        auto f = Frame();
        int wide = 0, tall = 0;
        for (int i = 0; i < 100; ++i) {
            // Counts white pixels along the row and the column through the sprite's centre. The
            // centre is x / 3 units up, which is x / 3 * 100 pixels above row 50.
            wide += PixelAt(f.get(), i, int(50 - x / 3 * 100)) == kWhite;
            tall += PixelAt(f.get(), int(50 + x * 100), i) == kWhite;
        }
        EXPECT_EQ(wide, 32) << x;
        EXPECT_EQ(tall, 20) << x;
    }
}

TEST_F(SpriteDrawTest, LargePictureTilesDrawSeamlessly) {
    // 3000 x 2500: four GPU tiles, seen at one picture pixel per screen pixel.
    auto pattern = [](int x, int y) {
        // The colour spells out the pixel's own position: red and green hold the low bytes of x
        // and y, blue holds the high parts in four bits each. For (700, 600) that is red 188,
        // green 88 and blue 34, since both have 2 x 256 in them.
        return Rgba{Uint8(x & 255), Uint8(y & 255), Uint8(((x >> 8) << 4) | (y >> 8)), 255};
    };
    auto picture = testing::MakePicture(3000, 2500, pattern, "large");
    ASSERT_EQ(picture->tiles().size(), 4u);
    for (auto& t : picture->tiles()) {
        EXPECT_LE(t.area.w, Texture::kMaxTileSize);
        EXPECT_LE(t.area.h, Texture::kMaxTileSize);
    }
    // 25 units on 2500 rows make 100 screen pixels per unit, the sprite's own density. The magenta
    // background cannot occur in the pattern, whose blue stays below 192, so a gap between tiles
    // would show as a wrong pixel.
    MakeCamera(3000, 2500, 12.5f, {}, Color(1, 0, 1));
    SpriteRenderer* r = MakeSprite("Big", Sprite::Create(picture));
    auto f = Frame();
    EXPECT_EQ(rt.Service<RenderSystem>().stats().quads, 4);
    int wrong = 0;
    for (int y = 0; y < 2500; ++y)
        for (int x = 0; x < 3000; ++x)
            if (!(PixelAt(f.get(), x, y) == pattern(x, y)) && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << PixelAt(f.get(), x, y);
    EXPECT_EQ(wrong, 0);

    // Scaled down and turned, every pixel inside shows the picture point under it (within the screen
    // pixel and a half the software rasterizer may be off by), across the tile edges too.
    r->transform().SetLocalScale({0.37f, 0.37f, 1});
    r->transform().SetLocalEulerAngles({0, 0, 10});
    f = Frame();
    Mat4 toLocal = r->transform().worldToLocalMatrix();
    Camera* cam = Camera::main().get();
    int inside = 0, off = 0;
    for (int y = 0; y < 2500; ++y)
        for (int x = 0; x < 3000; ++x) {
            // Goes backwards from the screen pixel's centre to the world and then into the
            // sprite's own units, which undoes the scale and the turn.
            Vec3 l = toLocal.MultiplyPoint(cam->ScreenToWorldPoint({float(x) + 0.5f, float(y) + 0.5f, 10}));
            // The sprite reaches 15 units sideways and 12.5 up and down from its centre; the
            // margin of 0.1 unit is 10 picture pixels.
            if (std::fabs(l.x) > 14.9f || std::fabs(l.y) > 12.4f) continue;  // keep off the outer edge
            ++inside;
            Rgba c = PixelAt(f.get(), x, y);
            // Local (0, 0) is the picture's centre, (1500, 1250); y changes sign because picture
            // rows run downwards.
            float px = (l.x + 15) * 100, py = (12.5f - l.y) * 100;  // picture pixel under the screen pixel
            // Reverses the pattern: blue 34 and red 188 give 2 x 256 + 188 = 700, and the added
            // 0.5 points at the pixel's centre.
            float sx = float((c.b >> 4) * 256 + c.r) + 0.5f, sy = float((c.b & 15) * 256 + c.g) + 0.5f;
            // At scale 0.37 one screen pixel spans about 2.7 picture pixels, so a pixel and a half
            // comes to about 4.
            if ((std::fabs(sx - px) > 4 || std::fabs(sy - py) > 4) && off++ < 5)
                ADD_FAILURE() << "screen " << x << "," << y << " shows picture " << sx << "," << sy << " not "
                              << px << "," << py;
        }
    // Guards against an empty comparison: if the mapping put the pixels outside the sprite, the
    // loop would skip them all and off would stay 0.
    EXPECT_GT(inside, 100000);
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace engine
