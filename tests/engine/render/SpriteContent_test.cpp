// Sprites and render components through the content folder: resource paths, picture settings, templates.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/Content.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::Rgba;

// Builds a small content folder on disk and mounts it, so the tests go through the same files and
// lookups as real content. The process id in the folder name keeps test processes that run at the
// same time out of each other's files.
struct SpriteContentTest : testing::RenderFixture {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sprite_content_" + std::to_string(::getpid()));

    void SetUp() override {
        RenderFixture::SetUp();
        for (const char* d : {"ImgItem", "Settings", "Scenes"}) std::filesystem::create_directories(root / d);
        // A 40 x 20 picture: opaque left half, clear right half.
        auto pic = testing::MakePicture(40, 20, [](int x, int) {
            // Alpha is 255 for columns 0 to 19 and 0 for 20 to 39; the polygon collider test
            // relies on that edge at half width.
            return Rgba{200, 100, 0, Uint8(x < 20 ? 255 : 0)};
        });
        // IMG_SavePNG takes a non-const surface, while the picture hands out a const one, hence
        // the cast.
        IMG_SavePNG(const_cast<SDL_Surface*>(&pic->pixels()), (root / "ImgItem" / "Cup.png").c_str());
        // At 20 pixels per unit the 40 x 20 picture measures 2 x 1 units. The last of the four
        // border numbers is the top.
        Write("ImgItem/Cup.png.meta", R"({"pivot": [0, 0], "pixelsPerUnit": 20, "border": [1, 2, 3, 4]})");
        IMG_SavePNG(const_cast<SDL_Surface*>(&pic->pixels()), (root / "ImgItem" / "Odd.png").c_str());
        // Neither value is usable: a word stands where two numbers belong, and the density is
        // negative.
        Write("ImgItem/Odd.png.meta", R"({"pivot": "middle", "pixelsPerUnit": -5})");
        Write("Settings/SortingLayers.json", R"({"layers": ["Background", "Default", "Items"]})");
        Write("Scenes/BuildSettings.json", R"({"scenes": []})");
        // Mounting comes after the writes, because the sorting layers are expected to be in place
        // when a test begins. A failure here keeps the test body from running.
        ASSERT_TRUE(MountContent(rt, root.string()));
    }
    void TearDown() override {
        // The resource root and the sorting layers are static state that would outlive this
        // fixture, so they are reset here before the folder goes.
        Resources::UnloadAll();
        Resources::SetRoot("");
        SortingLayers::Set({});
        std::filesystem::remove_all(root);
        RenderFixture::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(SpriteContentTest, SpritesLoadByPathWithTheirSettingsOnce) {
    // Mounting alone has filled the layer names, in the order of the settings file.
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Background", "Default", "Items"}));
    Ref<Sprite> cup = Resources::Load<Sprite>("ImgItem/Cup");
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->path(), "ImgItem/Cup");
    EXPECT_EQ(cup->pivot, Vec2(0, 0));
    EXPECT_EQ(cup->pixelsPerUnit, 20);
    EXPECT_EQ(cup->border.top, 4);
    EXPECT_EQ(cup->size(), Vec2(2, 1));
    // The path with its extension leads to the very same object, which is why pointers are
    // compared and not contents.
    EXPECT_EQ(Resources::Load<Sprite>("ImgItem/Cup.png").get(), cup.get());

    // Bad settings: one line each, the defaults stay.
    Ref<Sprite> odd = Resources::Load<Sprite>("ImgItem/Odd");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(odd->pixelsPerUnit, 100);
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Odd.png.meta: 'pivot'"));
    EXPECT_TRUE(logs->Contains(LogLevel::Error, "Odd.png.meta: 'pixelsPerUnit'"));

    EXPECT_FALSE(Resources::Load<Sprite>("ImgItem/Missing"));
}

TEST_F(SpriteContentTest, TemplatesSetRenderAndColliderFields) {
    Template tpl(OrderedJson::parse(R"({"name": "Shelf", "children": [
        {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 2,
                                           "backgroundColor": [0, 0, 0, 1]}]},
        {"name": "Cup", "components": [
            {"type": "SpriteRenderer", "sprite": "ImgItem/Cup", "sortingLayerName": "Items", "sortingOrder": 3,
             "color": [1, 0.5, 0.5, 1], "flipX": false},
            {"type": "PolygonCollider2D", "maxPoints": 8}]},
        {"name": "Group", "components": [{"type": "SortingGroup", "sortingLayerName": "Background"}]},
        {"name": "Box", "components": [{"type": "BoxCollider2D", "size": [3, 1], "offset": [1, 0]},
                                       {"type": "CircleCollider2D", "radius": 0.25}]}]})"),
                 "Shelf.json");
    GameObject* shelf = Instantiate(tpl);
    ASSERT_TRUE(shelf);
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    auto* r = shelf->transform().Find("Cup")->gameObject().GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite);
    EXPECT_EQ(r->sprite->path(), "ImgItem/Cup");
    // The layer number is the position in SortingLayers.json: Background 0, Default 1, Items 2.
    // With sortingOrder 3 the key is {2, 3}.
    EXPECT_EQ(r->sortingKey(), (SortingKey{2, 3}));
    EXPECT_EQ(shelf->transform().Find("Group")->gameObject().GetComponent<SortingGroup>()->sortingKey().layer,
              0);
    EXPECT_EQ(Camera::main()->orthographicSize, 2);
    EXPECT_EQ(shelf->transform().Find("Box")->gameObject().GetComponent<BoxCollider2D>()->size, Vec2(3, 1));

    // No points given: the polygon took the sprite's opaque left half (pivot at the bottom-left).
    auto* poly = shelf->transform().Find("Cup")->gameObject().GetComponent<PolygonCollider2D>();
    // The opaque half is a plain rectangle, from (0, 0) to (1, 1) in units, so four corners
    // describe it.
    EXPECT_EQ(poly->points.size(), 4u);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), poly);
    // The box is 3 x 1 around (1, 0), so it spans x from -0.5 to 2.5 and y from -0.5 to 0.5. The
    // point lies on its top edge, which counts as a hit.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}, 1 << 0)->name(), "Box");  // the clear half is not the cup

    display.width = display.height = 200;  // 50 pixels per unit, (0, 0) at the centre
    auto f = Frame();
    // Pixel (110, 90) is 10 right of and 10 above the centre, which is (0.2, 0.2) in units and
    // inside the opaque half. The picture's (200, 100, 0) times the tint (1, 0.5, 0.5) gives (200,
    // 50, 0).
    EXPECT_EQ(testing::PixelAt(f.get(), 110, 90), (Rgba{200, 50, 0}));
}

}  // namespace
}  // namespace engine
