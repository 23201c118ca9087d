#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/Drawable.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::PixelAt;
using testing::Rgba;

constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBack{0, 0, 0};

// Submits whatever the test wants, like an interface canvas would.
class ScriptedDrawable : public Component, public Drawable {
public:
    std::function<void(DrawList&)> draw;
    SortingKey sortingKey() const override { return {}; }
    void Submit(DrawList& list) override {
        if (draw) draw(list);
    }
};

DrawList::Corners Rect(float x, float y, float w, float h) {
    return {Vec2{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

struct DrawListTest : testing::RenderFixture {
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera(200, 100, 0.5f);  // 100 pixels per unit, (0, 0) at pixel (100, 50)
    }
    const DrawList::Stats& stats() { return rt.Service<RenderSystem>().stats(); }
};

TEST_F(DrawListTest, BatchesByTextureWhereTheOrderAllows) {
    Sprite *a = SolidSprite(20, 20, kRed), *b = SolidSprite(20, 20, kGreen);
    // a b a side by side: nothing between the two a's overlaps, so they share one draw call.
    SpriteRenderer* a1 = MakeSprite("a1", a, {-0.5f, 0, 0});
    SpriteRenderer* b1 = MakeSprite("b1", b, {0, 0, 0});
    SpriteRenderer* a2 = MakeSprite("a2", a, {0.5f, 0, 0});
    auto f = Frame();
    EXPECT_EQ(stats().quads, 3);
    EXPECT_EQ(stats().batches, 2);
    EXPECT_EQ(PixelAt(f.get(), 50, 50), kRed);
    EXPECT_EQ(PixelAt(f.get(), 100, 50), kGreen);
    EXPECT_EQ(PixelAt(f.get(), 150, 50), kRed);

    // Stacked, b lies between them: three calls, and the last a stays on top.
    a1->transform().SetLocalPosition({});
    b1->transform().SetLocalPosition({0.05f, 0, 0});
    a2->transform().SetLocalPosition({0.1f, 0, 0});
    a2->color = Color(0.5f, 0.5f, 0.5f);
    f = Frame();
    EXPECT_EQ(stats().batches, 3);
    EXPECT_EQ(PixelAt(f.get(), 101, 50), (Rgba{128, 0, 0}));  // a2 (100..120) over b (95..115) over a1
    EXPECT_EQ(PixelAt(f.get(), 97, 50), kGreen);
    EXPECT_EQ(PixelAt(f.get(), 92, 50), kRed);

    // Twenty more of a on top of everything join a2's call.
    for (int i = 0; i < 20; ++i) MakeSprite("more", a, {-0.9f + 0.09f * float(i), 0.3f, 0});
    Frame();
    EXPECT_EQ(stats().quads, 23);
    EXPECT_EQ(stats().batches, 3);
}

TEST_F(DrawListTest, ClipRectanglesNestAndEnd) {
    auto* d = GameObject::Create("canvas")->AddComponent<ScriptedDrawable>();
    d->draw = [](DrawList& list) {
        list.PushClip({20, 10, 100, 60});
        list.PushClip({60, 0, 200, 200});  // inside the first: 60..120 x 10..70
        list.AddSolid(Rect(0, 0, 200, 100), Color(1, 0, 0));
        list.PopClip();
        list.AddSolid(Rect(0, 80, 200, 20), Color(0, 1, 0));  // below the outer clip: cut away
        list.AddSolid(Rect(0, 0, 40, 40), Color(0, 0, 1));    // shows at 20..40 x 10..40
        list.PopClip();
        list.AddSolid(Rect(190, 90, 10, 10), Color(1, 1, 1));  // no clip any more
    };
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 59, 50), kBack);
    EXPECT_EQ(PixelAt(f.get(), 60, 50), kRed);
    EXPECT_EQ(PixelAt(f.get(), 119, 69), kRed);
    EXPECT_EQ(PixelAt(f.get(), 120, 50), kBack);
    EXPECT_EQ(PixelAt(f.get(), 100, 75), kBack);
    EXPECT_EQ(PixelAt(f.get(), 100, 85), kBack);
    EXPECT_EQ(PixelAt(f.get(), 25, 15), kBlue);
    EXPECT_EQ(PixelAt(f.get(), 15, 15), kBack);
    EXPECT_EQ(PixelAt(f.get(), 195, 95), (Rgba{255, 255, 255}));
    EXPECT_EQ(stats().culled, 1);
    EXPECT_EQ(logs->Count(LogLevel::Warning), 0);

    d->draw = [](DrawList& list) { list.PushClip({0, 0, 10, 10}); };  // never popped
    Frame();
    Frame();
    EXPECT_TRUE(logs->Contains(LogLevel::Warning, "never popped"));
}

TEST_F(DrawListTest, SlicedSpriteKeepsItsBordersAndShrinksThemWhenTight) {
    // 30 x 30: a 10-pixel red frame around blue.
    auto picture = testing::MakePicture(30, 30, [](int x, int y) {
        bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
        return frame ? kRed : kBlue;
    });
    auto sprite = Sprite::Create(picture, SDL_Rect{0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    float width = 1.6f;  // units
    auto* d = GameObject::Create("panel")->AddComponent<ScriptedDrawable>();
    d->draw = [&](DrawList& list) {
        Bounds r{{-width / 2, -0.3f}, {width / 2, 0.3f}};
        list.AddSliced(*sprite, d->transform().localToWorldMatrix(), r, 1.0f / sprite->pixelsPerUnit,
                       Color::White());
    };
    auto f = Frame();  // the panel spans pixels 20..180 x 20..80; frames 10 pixels thick
    EXPECT_EQ(PixelAt(f.get(), 25, 50), kRed);
    EXPECT_EQ(PixelAt(f.get(), 31, 50), kBlue);
    EXPECT_EQ(PixelAt(f.get(), 174, 75), kRed);
    EXPECT_EQ(PixelAt(f.get(), 168, 68), kBlue);
    EXPECT_EQ(PixelAt(f.get(), 100, 25), kRed);
    EXPECT_EQ(stats().quads, 9);
    width = 0.1f;  // 10 pixels for 20 pixels of borders: each shrinks to 5, no middle column
    f = Frame();
    EXPECT_EQ(stats().quads, 6);
    EXPECT_EQ(PixelAt(f.get(), 96, 50), kRed);
    EXPECT_EQ(PixelAt(f.get(), 104, 50), kRed);
    EXPECT_EQ(PixelAt(f.get(), 106, 50), kBack);
}

TEST_F(DrawListTest, TrianglesFillTheirShapeWithTheirPicture) {
    auto quadrants = testing::MakePicture(100, 100, [](int x, int y) {
        return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : Rgba{255, 255, 255});
    });
    auto* d = GameObject::Create("mesh")->AddComponent<ScriptedDrawable>();
    d->draw = [&](DrawList& list) {
        list.AddTriangles(nullptr, {{{0, 0}, {}}, {{100, 0}, {}}, {{0, 100}, {}}}, Color(1, 1, 0));
        using P = DrawList::Point;
        P tl{{100, 0}, {0, 0}}, tr{{200, 0}, {100, 0}}, br{{200, 100}, {100, 100}}, bl{{100, 100}, {0, 100}};
        list.AddTriangles(quadrants, {tl, tr, br, tl, br, bl}, Color::White());
    };
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 10, 10), (Rgba{255, 255, 0}));
    EXPECT_EQ(PixelAt(f.get(), 90, 90), kBack);  // beyond the diagonal
    EXPECT_EQ(PixelAt(f.get(), 125, 25), kRed);
    EXPECT_EQ(PixelAt(f.get(), 175, 25), kGreen);
    EXPECT_EQ(PixelAt(f.get(), 125, 75), kBlue);
    EXPECT_EQ(stats().quads, 3);
    EXPECT_EQ(stats().batches, 2);

    // Large on screen and far into a large picture, more than the software rasterizer takes in one
    // piece: split, and still whole, each pixel showing the picture point under it.
    auto big = testing::MakePicture(2000, 2000, [](int x, int y) {
        return Rgba{Uint8(x / 8), Uint8(y / 8), 0};
    });
    display.width = display.height = 1000;
    d->draw = [&](DrawList& list) {
        list.AddTriangles(big, {{{0, 0}, {0, 0}}, {{1000, 0}, {2000, 0}}, {{1000, 1000}, {2000, 2000}}},
                          Color::White());
    };
    f = Frame();
    EXPECT_GT(stats().quads, 1);
    int off = 0;
    for (int y = 1; y < 998; y += 3)
        for (int x = y + 2; x < 998; x += 3) {  // above the diagonal
            Rgba c = PixelAt(f.get(), x, y);
            off += std::abs(c.r - x / 4) > 1 || std::abs(c.g - y / 4) > 1 || c.b != 0;
        }
    EXPECT_EQ(off, 0);
}

}  // namespace
}  // namespace engine
