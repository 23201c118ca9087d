/*
 * Renders one small scene made in code and compares it pixel by pixel, first with a committed PNG
 * and then with the same scene drawn through a hidden window. BuildScene only creates objects; a
 * frame has to run before there is a picture to save or read. The comparison with the PNG allows a
 * small difference per channel, the one between the two renderers none. A last test covers a
 * screenshot that cannot be written. Temporary files go to a directory per process that is removed
 * after each test.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::LoadRgba;
using testing::MakePicture;
using testing::PixelAt;
using testing::Rgba;
using testing::SurfacePtr;

// Run with HO_UPDATE_GOLDEN=1 to rewrite the committed picture from this build (then look at it).
const std::string kGolden = std::string(HO_TESTS_DIR) + "/engine/render/golden/sprites.png";
// Leaves room for small rounding differences; a channel that is off by 5 makes the pixel bad.
constexpr int kTolerance = 4;  // per channel, 0..255

struct ScreenshotTest : testing::RenderFixture {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("render_shots_" + std::to_string(::getpid()));

    void SetUp() override {
        RenderFixture::SetUp();
        std::filesystem::create_directories(dir);
        // Must come before the scene names its layers. A name missing from the table joins at the
        // end, so the sky would no longer be sure to sort behind the rest.
        SortingLayers::Set({"Background", "Default", "Front"});
    }
    void TearDown() override {
        SortingLayers::Set({});
        std::filesystem::remove_all(dir);
        RenderFixture::TearDown();
    }

    // A small scene: a gradient sky, an antialiased disc, a see-through square over it, a turned and
    // mirrored arrow, a sorting group of two squares, and a bar in front seen at 60 degrees about y.
    void BuildScene() {
        // 120 pixels for 1.2 units gives 100 pixels per unit, the same as the solid sprites, so
        // those show at their own pixel size.
        MakeCamera(160, 120, 0.6f, {}, Color(0.1f, 0.1f, 0.1f));
        auto sky = MakePicture(160, 120, [](int, int y) {
            // y is at most 119, so the channels reach 159 and 209 and stay within a byte.
            return Rgba{Uint8(40 + y), Uint8(90 + y), 230, 255};
        });
        MakeSprite("Sky", Sprite::Create(sky))->sortingLayerName = "Background";

        auto disc = MakePicture(60, 60, [](int x, int y) {
            // Measures from the middle of the pixel to the middle of the picture.
            float d = std::hypot(float(x) + 0.5f - 30, float(y) + 0.5f - 30);
            // Opaque up to radius 27 and clear from 28, with a ramp between: at 27.5 alpha is 0.5
            // * 255, rounded to 128.
            return Rgba{220, 40, 40, Uint8(std::lround(Mathf::Clamp01(28 - d) * 255))};
        });
        MakeSprite("Disc", Sprite::Create(disc), {-0.35f, 0.1f, 0})->sortingOrder = 1;

        SpriteRenderer* glass = MakeSprite("Glass", SolidSprite(40, 40, {255, 255, 255}), {-0.2f, 0, 0});
        glass->color = Color(0.2f, 0.9f, 0.3f, 0.5f);
        glass->sortingOrder = 2;

        auto arrow = MakePicture(50, 30, [](int x, int y) {
            // Cross-multiplied to stay in integers. The column at x 0 is filled 15 pixels to
            // either side of the middle row, the last one at x 49 only on that row.
            bool in = std::abs(y - 15) * 50 <= (50 - x) * 15;  // points right
            return in ? Rgba{250, 210, 30, 255} : Rgba{0, 0, 0, 0};
        });
        SpriteRenderer* a = MakeSprite("Arrow", Sprite::Create(arrow), {0.4f, 0.3f, 0});
        a->flipX = true;  // points left
        a->transform().SetLocalEulerAngles({0, 0, 20});

        GameObject* stack = GameObject::Create("Stack");
        stack->transform().SetLocalPosition({0.35f, -0.2f, 0});
        // Order 5 lifts the whole stack above the disc (1) and the glass (2). The children's 10
        // and -3 count only against each other.
        stack->AddComponent<SortingGroup>()->sortingOrder = 5;
        MakeSprite("White", SolidSprite(40, 40, {245, 245, 245}), {}, &stack->transform())->sortingOrder = 10;
        MakeSprite("Blue", SolidSprite(30, 30, {30, 60, 200}), {0.12f, 0.12f, 0}, &stack->transform())
            ->sortingOrder = -3;  // under White inside the group, though drawn after it in the hierarchy

        SpriteRenderer* bar = MakeSprite("Bar", SolidSprite(140, 16, {20, 20, 20}), {0, -0.45f, 0});
        bar->sortingLayerName = "Front";
        bar->color = Color(1, 1, 1, 0.7f);
        bar->transform().SetLocalEulerAngles({0, 60, 0});  // 70 pixels wide on screen
    }
};

TEST_F(ScreenshotTest, HeadlessSceneMatchesTheGoldenPicture) {
    BuildScene();
    Step();
    std::string shot = (dir / "sprites.png").string();
    ASSERT_TRUE(rt.Service<RenderSystem>().Screenshot(shot));
    // Only the variable's presence is tested, so even the value 0 rewrites the picture. The skip
    // ends the test here, as comparing the new file with itself would prove nothing.
    if (std::getenv("HO_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(kGolden).parent_path());
        std::filesystem::copy_file(shot, kGolden, std::filesystem::copy_options::overwrite_existing);
        GTEST_SKIP() << "wrote " << kGolden;
    }
    SurfacePtr got = LoadRgba(shot), want = LoadRgba(kGolden);
    ASSERT_TRUE(got);
    ASSERT_TRUE(want) << "missing " << kGolden << " (HO_UPDATE_GOLDEN=1 writes it)";
    // Both pictures are read with one pair of loop bounds, so a smaller golden picture would be
    // read past its end.
    ASSERT_EQ(got->w, want->w);
    ASSERT_EQ(got->h, want->h);
    int bad = 0;
    for (int y = 0; y < got->h; ++y)
        for (int x = 0; x < got->w; ++x) {
            Rgba g = PixelAt(got.get(), x, y), w = PixelAt(want.get(), x, y);
            // The worst of the four channels decides, alpha included.
            int d = std::max(
                {std::abs(g.r - w.r), std::abs(g.g - w.g), std::abs(g.b - w.b), std::abs(g.a - w.a)});
            // The counter goes up for each bad pixel, but only the first five are printed, so a
            // wholly different picture does not flood the log.
            if (d > kTolerance && bad++ < 5) ADD_FAILURE() << x << "," << y << ": " << g << " not " << w;
        }
    EXPECT_EQ(bad, 0);

    // What the picture must show, whatever the committed file says.
    EXPECT_EQ(PixelAt(got.get(), 115, 85), (Rgba{245, 245, 245, 255}));  // White above Blue in the group
    // Blue is centred on pixel (127, 68) and reaches x 142, while White ends at x 135.
    EXPECT_EQ(PixelAt(got.get(), 138, 70), (Rgba{30, 60, 200, 255}));    // Blue where White is not
}

TEST_F(ScreenshotTest, WindowRendererDrawsTheSamePicture) {
    BuildScene();
    // Taken before the display is changed, as the same fixture draws both pictures.
    SurfacePtr headless = Frame();
    ASSERT_TRUE(headless);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // The fixture selects SDL's dummy video driver, so no real screen is needed.
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 160, 120, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    display.window = window;
    display.headless = false;
    // The new window and flag are picked up by running a frame, not by setting them.
    SurfacePtr windowed = Frame();
    ASSERT_TRUE(windowed);
    // Guards the comparison below: had the renderer stayed headless, it would match itself and
    // pass.
    EXPECT_FALSE(rt.Service<RenderSystem>().headless());
    EXPECT_EQ(windowed->w, 160);
    int bad = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (!(PixelAt(windowed.get(), x, y) == PixelAt(headless.get(), x, y)) && bad++ < 5)
                ADD_FAILURE() << x << "," << y << ": " << PixelAt(windowed.get(), x, y) << " not "
                              << PixelAt(headless.get(), x, y);
    EXPECT_EQ(bad, 0);

    display.window = nullptr;  // back to headless before the window goes
    display.headless = true;
    // This frame makes the render system act on the change, so it has to run while the window
    // still exists.
    Frame();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(ScreenshotTest, UnwritablePathIsAnErrorLine) {
    BuildScene();
    Step();
    // The "missing" directory is never created, and Screenshot is expected to report that by
    // returning false and logging the path, not to create it.
    EXPECT_FALSE(rt.Service<RenderSystem>().Screenshot((dir / "missing" / "shot.png").string()));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "shot.png"));
}

}  // namespace
}  // namespace engine
