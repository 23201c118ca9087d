/*
 * Checks that pictures read from disk are decoded once and shared while someone holds them, that
 * bad files and regions give null with a logged error, and that a picture can be drawn by one
 * renderer after another. The file tests work on a small PNG written before each test and removed
 * after it. The drawing test builds a whole runtime per draw and keeps only the sprite across
 * them.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::Rgba;

// The process id in the directory name keeps test processes running side by side out of each
// other's files.
struct TextureTest : testing::RenderFixture {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("textures_" + std::to_string(::getpid()));
    std::string png = (dir / "ImgItem" / "cup.png").string();

    void SetUp() override {
        RenderFixture::SetUp();
        std::filesystem::create_directories(dir / "ImgItem");
        auto pic = testing::MakePicture(8, 4, [](int x, int) {
            // Columns 0 to 3 are transparent and 4 to 7 opaque, so the alpha checks at x = 3 and x
            // = 4 sit on either side of the edge. Red reaches 7 * 30 = 210 and fits a byte.
            return Rgba{Uint8(x * 30), 0, 0, Uint8(x < 4 ? 0 : 255)};
        });
        ASSERT_EQ(IMG_SavePNG(const_cast<SDL_Surface*>(&pic->pixels()), png.c_str()), 0);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        RenderFixture::TearDown();
    }
};

TEST_F(TextureTest, PicturesAreDecodedOnceAndShared) {
    // The counter is shared by the whole process, so only differences from this value mean
    // anything.
    int before = Texture::filesDecoded();
    auto a = Texture::Load(png);
    auto b = Texture::Load((dir / "ImgItem" / ".." / "ImgItem" / "cup.png").string());  // same file
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(Texture::filesDecoded(), before + 1);
    EXPECT_EQ(a->width(), 8);
    EXPECT_EQ(a->AlphaAt(3, 1), 0);
    EXPECT_EQ(a->AlphaAt(4, 1), 255);
    EXPECT_EQ(a->AlphaAt(8, 1), 0);  // outside

    auto sprite = Sprite::LoadFile(png);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, a);
    EXPECT_EQ(Texture::filesDecoded(), before + 1);

    // All three must go, because the sprite holds the texture too.
    a.reset(), b.reset(), sprite.reset();  // nobody holds it: the next load reads the file again
    EXPECT_TRUE(Texture::Load(png));
    EXPECT_EQ(Texture::filesDecoded(), before + 2);
}

TEST_F(TextureTest, LoadManyDecodesEachFileOnceAndLaterLoadsShareIt) {
    const std::string other = (dir / "ImgItem" / "pot.png").string();
    std::filesystem::copy_file(png, other);
    const std::string missing = (dir / "ImgItem" / "none.png").string();
    int before = Texture::filesDecoded();
    // Results keep the order of the request: the missing file leaves a null at index 2 and the
    // repeated path shares index 0.
    auto held = Texture::LoadMany({png, other, missing, png});
    ASSERT_EQ(held.size(), 4u);
    ASSERT_TRUE(held[0]);
    ASSERT_TRUE(held[1]);
    EXPECT_FALSE(held[2]);
    EXPECT_EQ(held[3], held[0]);
    EXPECT_EQ(Texture::filesDecoded(), before + 2);
    EXPECT_EQ(Texture::Load(png), held[0]) << "cached while held";
    EXPECT_EQ(Texture::Load(other), held[1]);
    EXPECT_EQ(Texture::filesDecoded(), before + 2);
}

TEST_F(TextureTest, MissingFilesAndBadRegionsGiveNoneWithALine) {
    EXPECT_FALSE(Texture::Load((dir / "nope.png").string()));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "nope.png"));
    EXPECT_FALSE(Sprite::LoadFile((dir / "nope.png").string()));
    EXPECT_FALSE(Sprite::Create(Texture::Load(png), SDL_Rect{20, 0, 4, 4}));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "outside"));
    // Columns 6 to 9 are asked for and the picture ends at 7, so a width of 2 is left.
    auto clipped = Sprite::Create(Texture::Load(png), SDL_Rect{6, 0, 4, 4});  // cut to the picture
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->rect.w, 2);
}

// Draws a 10 x 10 sprite on a 20 x 20 headless display of a fresh runtime; the centre pixel.
Rgba DrawOnce(Sprite* sprite, int& batches) {
    FakeClock clock;
    Runtime rt(clock);
    rt.Service<Display>().width = 20;
    rt.Service<Display>().height = 20;
    RenderSystem& rs = rt.Service<RenderSystem>();
    // Half the view is 0.1 units, so 20 pixels span 0.2 units. The 10 pixel sprite at 100 pixels
    // per unit is 0.1 units wide and covers the middle 10 pixels.
    GameObject::Create("cam")->AddComponent<Camera>()->orthographicSize = 0.1f;
    GameObject::Create("s")->AddComponent<SpriteRenderer>()->sprite = sprite;
    rt.Frame();
    batches = rs.stats().batches;
    testing::SurfacePtr f(rs.ReadPixels(), SDL_FreeSurface);
    return testing::PixelAt(f.get(), 10, 10);
}

TEST(TextureGpuTest, CopiesGoWithTheirRendererAndComeBackForTheNext) {
    auto sprite = testing::MakeSolid(10, 10, {0, 255, 0});
    int batches = 0;
    EXPECT_EQ(DrawOnce(sprite.get(), batches), (Rgba{0, 255, 0}));
    EXPECT_EQ(batches, 1);
    // The first renderer is gone, and its copy with it; the picture uploads again for the next.
    EXPECT_EQ(DrawOnce(sprite.get(), batches), (Rgba{0, 255, 0}));
    EXPECT_EQ(batches, 1);
}

}  // namespace
}  // namespace engine
