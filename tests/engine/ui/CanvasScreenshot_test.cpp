/*
 * Draws a canvas of interface elements through the renderer and judges the pixels that come out.
 * The fixture sets up a 360 x 640 camera and an empty canvas, and the tests hang elements on it by
 * position and size. One test compares a whole screenshot with a stored picture, another probes
 * single pixels of the same scene around its masks, and the rest check drawing order against a
 * world sprite and an image's natural size. Positions are canvas units from the parent's centre, y
 * up, with three units to a screen pixel at this size.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::LoadRgba;
using testing::MakePicture;
using testing::PixelAt;
using testing::Rgba;
using testing::SurfacePtr;

// Run with HO_UPDATE_GOLDEN=1 to rewrite the committed picture from this build (then look at it).
const std::string kGolden = std::string(HO_TESTS_DIR) + "/engine/ui/golden/canvas.png";
constexpr int kTolerance = 48;          // per channel, 0..255: glyph edges vary a little between font builds
// At 360 x 640 there are 230400 pixels, so up to 1152 of them may be off by more than the
// tolerance.
constexpr double kMostlyEqual = 0.995;  // share of pixels within the tolerance

struct CanvasShot : testing::RenderFixture {
    Canvas* canvas = nullptr;
    // Owned here because the text is given a plain pointer to it; the sheet has to last as long as
    // the text draws.
    std::unique_ptr<SpriteSheet> sheet = std::make_unique<SpriteSheet>();

    void SetUp() override {
        // This override replaces the base set-up, so it has to call it, and before anything is
        // created.
        RenderFixture::SetUp();
        MakeCamera(360, 640, 5, {40, -7}, {0.1f, 0.1f, 0.12f, 1});  // anywhere: the canvas follows it
        GameObject* root =
            rt.Attach(GameObject::CreateDetached("Canvas", std::make_unique<RectTransform>()), nullptr);
        canvas = root->AddComponent<Canvas>();
    }

    GameObject* Element(const std::string& name, Transform* parent, Vec2 at, Vec2 size) {
        GameObject* go =
            rt.Attach(GameObject::CreateDetached(name, std::make_unique<RectTransform>()), parent);
        // The cast holds because the object was created with a RectTransform just above.
        auto& r = static_cast<RectTransform&>(go->transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return go;
    }
    // With a null sprite the image is a plain rectangle in the given colour, which the panel and
    // the yellow bar rely on.
    Image* AddImage(GameObject* go, Sprite* sprite, Color color = Color::White()) {
        Image* i = go->AddComponent<Image>();
        i->sprite = sprite;
        i->color = color;
        return i;
    }

    // An image, a sliced frame, a radial fill, a text with an inline icon and an emoji, and a mask
    // clipping a striped bar, with a dimmed cut-out around a hole.
    void BuildFixture() {
        Transform* root = &canvas->transform();
        AddImage(Element("Panel", root, {0, 0}, {1000, 1840}), nullptr, {0.2f, 0.25f, 0.35f, 1});

        // The orange band is 16 pixels wide on every side, the same as the slice borders passed
        // below, so a wrong cut shows as orange in the stretched middle or cream in a corner.
        auto frame = MakePicture(48, 48, [](int x, int y) {
            bool border = x < 16 || y < 16 || x >= 32 || y >= 32;
            return border ? Rgba{240, 150, 40, 255} : Rgba{250, 240, 210, 255};
        });
        // At 25 pixels a unit, a quarter of the reference density, a picture pixel covers 4 canvas
        // units, so the 16 pixel borders are drawn 64 units wide.
        Sprite* sliced =
            Keep(Sprite::Create(frame, SDL_Rect{0, 0, 48, 48}, {0.5f, 0.5f}, 25, {16, 16, 16, 16}));
        AddImage(Element("Sliced", root, {-230, 640}, {460, 300}), sliced)->type = Image::Type::Sliced;

        auto disc = MakePicture(64, 64, [](int x, int y) {
            // 31.5 is the middle of pixels 0 to 63. The colour changes with x and y, so a flipped
            // or shifted picture would differ from the stored one.
            float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
            bool in = dx * dx + dy * dy < 31 * 31;
            return in ? Rgba{Uint8(60 + x * 2), 200, Uint8(60 + y * 2), 255} : Rgba{0, 0, 0, 0};
        });
        Image* radial = AddImage(Element("Radial", root, {260, 640}, {360, 360}), Keep(Sprite::Create(disc)));
        radial->type = Image::Type::Filled;
        radial->fillMethod = Image::FillMethod::Radial360;
        radial->fillOrigin = Image::RadialTop;
        radial->fillAmount = 0.65f;

        sheet->picture = Keep(Sprite::Create(MakePicture(64, 32, [](int x, int y) {
            if (x < 32)
                return std::abs(x - 16) + std::abs(y - 16) < 14 ? Rgba{230, 40, 60, 255} : Rgba{0, 0, 0, 0};
            return Rgba{40, 120, 240, 255};
        })));
        // Two cells of the 64 x 32 picture: the red diamond's whole left half, and the blue right
        // half inset by 4 pixels on each side.
        sheet->cells = {{0, 0, 32, 32}, {36, 4, 24, 24}};
        Text* text = Element("Label", root, {0, 250}, {1000, 240})->AddComponent<Text>();
        // The newline escape also ends the hex escape before it; a letter such as the a of "and"
        // directly after it would be read as another hex digit.
        text->text = "Gems <sprite index=0> x3 \xF0\x9F\x98\x80\nand <sprite index=1> more";
        text->fontSize = 72;
        text->alignment = Alignment::MiddleCenter;
        text->iconSheet = sheet.get();

        // Covers x -300 to 300 and y -370 to -130.
        GameObject* mask = Element("Mask", root, {0, -250}, {600, 240});
        mask->AddComponent<RectMask>();
        auto stripes = MakePicture(32, 8, [](int x, int) {
            return (x / 4) % 2 ? Rgba{250, 250, 250, 255} : Rgba{200, 40, 160, 255};
        });
        AddImage(Element("Bar", &mask->transform(), {200, 0}, {900, 120}), Keep(Sprite::Create(stripes)));

        GameObject* hole = Element("Hole", root, {0, -650}, {300, 200});
        hole->AddComponent<RectMask>();
        GameObject* dim = Element("Dim", &hole->transform(), {0, 0}, {900, 500});
        dim->AddComponent<CutoutImage>()->color = {0, 0, 0, 0.6f};
        AddImage(Element("Under", root, {0, -650}, {500, 120}), nullptr, {0.9f, 0.9f, 0.2f, 1});
        // Under was added after Hole and would be drawn over the dimming, so Hole is moved to the
        // end to draw last.
        hole->transform().SetAsLastSibling();
    }
};

TEST_F(CanvasShot, FixtureCanvasMatchesTheGoldenPicture) {
    BuildFixture();
    Step();
    // The process id keeps test processes running at the same time from writing the same file.
    std::string shot =
        (std::filesystem::temp_directory_path() / ("ui_canvas_" + std::to_string(::getpid()) + ".png"))
            .string();
    ASSERT_TRUE(rt.Service<RenderSystem>().Screenshot(shot));
    // What counts is that the variable is set, not its value. The skip ends the test here, so a
    // rewritten picture is not compared with itself.
    if (std::getenv("HO_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(kGolden).parent_path());
        std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(shot);
        GTEST_SKIP() << "wrote " << kGolden;
    }
    SurfacePtr got = LoadRgba(shot), want = LoadRgba(kGolden);
    // Removed before the assertions, since a failed one returns at once and would leave the file
    // behind.
    std::filesystem::remove(shot);
    ASSERT_TRUE(got);
    ASSERT_TRUE(want) << "missing " << kGolden << " (HO_UPDATE_GOLDEN=1 writes it)";
    // The loop below reads both pictures with one set of bounds, so the sizes must match first.
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    int close = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x) {
            Rgba a = PixelAt(got.get(), x, y), b = PixelAt(want.get(), x, y);
            // A pixel counts as 1 when red, green and blue are all close, otherwise 0; alpha is
            // not compared.
            close += std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
                     std::abs(a.b - b.b) <= kTolerance;
        }
    EXPECT_GE(double(close) / (got->w * got->h), kMostlyEqual);
}

TEST_F(CanvasShot, MasksClipAndCutOutsDrawAroundTheirHole) {
    BuildFixture();
    SurfacePtr f = Frame();
    ASSERT_TRUE(f);
    UiSystem& ui = UiSystem::Get();
    // Goes from canvas units through world space to a pixel of the frame, cutting off the
    // fraction: x 250 lands on column 180 + 250 / 3 = 263.
    auto px = [&](Vec2 canvasPoint) {
        Vec2 s = ui.WorldToScreen(canvas->transform().TransformPoint(canvasPoint));
        return PixelAt(f.get(), int(s.x), int(s.y));
    };
    // The striped bar runs from x -250 to 650, the mask to 300: nothing past it.
    Rgba inside = px({250, -250}), outside = px({400, -250});
    // Either stripe colour will do, so the check doesn't depend on where the stripes fall.
    EXPECT_TRUE(inside == (Rgba{250, 250, 250, 255}) || inside == (Rgba{200, 40, 160, 255})) << inside;
    EXPECT_EQ(outside, px({400, -380}));  // the panel, as around the mask
    // The yellow bar shows bright through the hole and dimmed around it.
    Rgba hole = px({0, -650}), dimmed = px({200, -650});
    // The bar's red is 0.9 * 255, about 230, where nothing covers it.
    EXPECT_GT(hole.r, 200);
    // Black at 0.6 leaves 0.4 of 230, about 92. The lower bound rules out the panel dimmed in the
    // same way, which would be about 20.
    EXPECT_LT(dimmed.r, 120);
    EXPECT_GT(dimmed.r, 40);
}

TEST_F(CanvasShot, SortsWithWorldSpritesByLayerThenOrder) {
    // A world sprite and a full-screen interface panel over the same pixels.
    SpriteRenderer* sprite = MakeSprite("Coin", SolidSprite(20, 20, {220, 30, 30, 255}, 10), {40, -7, 0});
    AddImage(Element("Panel", &canvas->transform(), {0, 0}, {1080, 1920}), nullptr, {0.1f, 0.2f, 0.9f, 1});
    struct Case {
        int spriteOrder, canvasOrder;
        bool spriteOnTop;
    };
    // On a tie hierarchy order decides: the coin came after the canvas.
    for (Case c : {Case{1, 0, true}, Case{0, 1, false}, Case{5, 5, true}}) {
        sprite->sortingOrder = c.spriteOrder;
        canvas->sortingOrder = c.canvasOrder;
        SurfacePtr f = Frame();
        // The middle of the 360 x 640 frame, where the camera looks straight at the coin. Red is
        // 220 on the coin and about 26 on the panel.
        Rgba centre = PixelAt(f.get(), 180, 320);
        EXPECT_EQ(centre.r > 200, c.spriteOnTop)
            << c.spriteOrder << " vs " << c.canvasOrder << ": " << centre;
    }
    // The layer list is static and outlives this test, so it is emptied again at the end.
    SortingLayers::Set({"Default", "Overlay"});
    canvas->sortingLayerName = "Overlay";
    sprite->sortingOrder = 100;
    // The coin's order 100 is far above the canvas's 5 left by the last case, yet the panel covers
    // it.
    EXPECT_LT(PixelAt(Frame().get(), 180, 320).r, 100);  // a later layer wins over any order
    SortingLayers::Set({});
}

TEST_F(CanvasShot, NativeSizeFollowsThePictureAndItsDensity) {
    Image* image = AddImage(
        Element("Icon", &canvas->transform(), {0, 0}, {10, 10}),
        Keep(Sprite::Create(MakePicture(48, 24, [](int, int) { return Rgba{}; }), {0.5f, 0.5f}, 50)));
    image->SetNativeSize();
    // Hides the fixture's rt for the rest of the test.
    auto* rt = image->rectTransform();
    EXPECT_EQ(rt->size(), (Vec2{96, 48}));  // two canvas units a pixel at half the reference density
    image->sprite = nullptr;
    image->SetNativeSize();  // no picture: the size stays
    EXPECT_EQ(rt->size(), (Vec2{96, 48}));
}

}  // namespace
}  // namespace engine
