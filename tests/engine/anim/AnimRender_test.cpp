// What the animation module shows: frames and colours on sprite renderers, particles and the vignette
// in a headless frame.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AnimFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/UiParticleRenderer.h"
#include "engine/anim/Vignette.h"
#include "engine/data/Resources.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Pictures written to a content folder of the test's own: Frames/<name>.png, one colour each.
struct AnimRenderFixture : AnimFixture {
    // Runs before the first fixture is built, so SDL picks its dummy driver and the suite needs no
    // screen.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    engine_tests::TempFolder content;
    // The resource root is set statically and outlives a test, so the destructor clears it before
    // the temporary folder goes away.
    AnimRenderFixture() { Resources::SetRoot(content.path()); }
    ~AnimRenderFixture() override { Resources::SetRoot(""); }

    // Writes a 4 x 4 PNG that resources find as "Frames/" plus the name. Call it before anything
    // loads that path.
    void Picture(const std::string& name, SDL_Color c) {
        std::filesystem::create_directories(content / "Frames");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        IMG_SavePNG(s, (content / ("Frames/" + name + ".png")).c_str());
        SDL_FreeSurface(s);
    }
    // A camera showing 5 units above and below the origin on a 100 x 100 display.
    void Camera(Color background) {
        // Ten units over 100 pixels gives 10 pixels per unit, with the world's origin at pixel
        // (50, 50).
        Display& d = rt.Service<Display>();
        d.width = d.height = 100;
        GameObject* go = GameObject::Create("Main Camera");
        // The engine:: prefix is needed because this method's own name hides the class inside the
        // fixture.
        go->tag = engine::Camera::kMainCameraTag;
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
        cam->backgroundColor = background;
    }
    // A canvas of 100 x 100 units over the 100-pixel display: one unit per pixel, centred.
    GameObject* Canvas() {
        // Created detached in order to hand in a RectTransform, which layout under a canvas needs.
        GameObject* go =
            rt.Attach(GameObject::CreateDetached("Canvas", std::make_unique<RectTransform>()), nullptr);
        go->AddComponent<engine::Canvas>()->referenceResolution = {100, 100};
        return go;
    }
    GameObject* Element(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* go = rt.Attach(GameObject::CreateDetached(name, std::make_unique<RectTransform>()),
                                   &parent->transform());
        // The cast holds because the object was built with a RectTransform just above.
        auto& r = static_cast<RectTransform&>(go->transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        return go;
    }
    // Runs one frame and reads its pixels back; the returned Surface owns them and frees them.
    Surface Frame() {
        RenderSystem& rs = rt.Service<RenderSystem>();
        Step();
        return Surface(rs.ReadPixels(), SDL_FreeSurface);
    }
    static SDL_Color At(const Surface& s, int x, int y) {
        // Rows are pitch bytes apart, which may exceed the width times 4. Pixel (0, 0) is the top
        // left and the bytes come as red, green, blue, alpha.
        auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(AnimRenderFixture, FlipBookFramesAndAlphaReachTheSpriteRenderer) {
    Picture("red", {255, 0, 0, 255});
    Picture("green", {0, 255, 0, 255});
    // Two frames at 10 per second make a loop of 0.2 seconds, over which alpha falls from 1 to 0.
    auto data =
        SkeletonData::Parse(Json(R"({"animations": {"blink": {"frames": ["Frames/red", "Frames/green"],
        "frameRate": 10, "curves": [{"property": "alpha", "keys": [[0, 1], [0.2, 0]]}]},
        "broken": {"frames": ["Frames/none"], "frameRate": 10}}})"),
                            "Anim/Eye.json");
    GameObject* eye = GameObject::Create("Eye");
    auto* r = eye->AddComponent<SpriteRenderer>();
    auto* anim = eye->AddComponent<SkeletonAnimation>();
    anim->skeletonData = data.get();
    anim->SetAnimation(0, "blink", true);
    ASSERT_TRUE(r->sprite);
    EXPECT_EQ(r->sprite->path(), "Frames/red");
    // 0.15 seconds lies in the second frame's span, 0.1 to 0.2, and alpha is 1 - 0.15 / 0.2 =
    // 0.25.
    Run(0.15);
    EXPECT_EQ(r->sprite->path(), "Frames/green");
    EXPECT_NEAR(r->color.a, 0.25f, 1e-4);
    Run(0.1);  // 0.25 s: the second loop's first frame
    EXPECT_EQ(r->sprite->path(), "Frames/red");

    anim->SetAnimation(0, "broken", true);
    Run(0.5);
    // A missing picture clears the sprite instead of leaving the last one up. The clip loops for
    // half a second, yet the warning comes once.
    EXPECT_FALSE(r->sprite);
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no sprite 'Frames/none'"));
}

TEST_F(AnimRenderFixture, ParticlesDrawAsQuadsInOneBatch) {
    Camera(Color::Black());
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // Stops the system's own emission, so the three particles emitted below are the whole count.
    ps->Stop();
    // No speed keeps the particles at the origin, and equal minimum and maximum values take chance
    // out of the picture.
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSizeMin = ps->startSizeMax = 2;  // units: 20 pixels here
    ps->startColorMin = ps->startColorMax = {0, 0, 1, 1};
    ps->Emit(3);
    Surface frame = Frame();
    // The 20-pixel quads cover 40 to 60 on both axes, so the centre is inside them.
    SDL_Color c = At(frame, 50, 50);
    EXPECT_EQ(c.b, 255);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(At(frame, 5, 5).b, 0);  // outside the quad
    EXPECT_EQ(rt.Service<RenderSystem>().stats().batches, 1);
    EXPECT_EQ(rt.Service<RenderSystem>().stats().quads, 3);
}

TEST_F(AnimRenderFixture, VignetteDarkensTheCornersOverTheWorld) {
    Camera(Color::White());
    // A frame without the effect first, to show that the corners are white before anything darkens
    // them.
    Surface plain = Frame();
    EXPECT_EQ(At(plain, 0, 0).r, 255);
    Vignette& v = Vignette::Get();
    v.SetIntensity(1);
    v.SetSmoothness(0.5f);
    v.SetEnabled(true);
    Surface dark = Frame();
    EXPECT_LT(At(dark, 0, 0).r, 20);     // a corner: nearly black
    EXPECT_EQ(At(dark, 50, 50).r, 255);  // the centre: untouched
    EXPECT_LT(At(dark, 0, 50).r, 255);   // an edge: between
    EXPECT_GT(At(dark, 0, 50).r, At(dark, 0, 0).r);
    v.SetIntensity(0.5f);
    Surface half = Frame();
    // Half the intensity takes away about half the light: 255 / 2 is about 128.
    EXPECT_NEAR(At(half, 0, 0).r, 128, 12);
    v.SetEnabled(false);
    EXPECT_EQ(At(Frame(), 0, 0).r, 255);
}

TEST_F(AnimRenderFixture, InterfaceParticlesDrawInTheCanvasInLocalUnits) {
    Camera(Color::Black());
    GameObject* sparks = Element("Sparks", Canvas(), {0, 0}, {10, 10});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    sparks->AddComponent<UiParticleRenderer>()->color = {1, 1, 1, 0.5f};
    ps->Stop();
    // Positions and sizes now follow the canvas element, so 40 means canvas units, not world
    // units.
    ps->worldSpace = false;
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->startSizeMin = ps->startSizeMax = 40;  // canvas units, here pixels
    ps->startColorMin = ps->startColorMax = {0, 1, 0, 1};
    ps->Emit(1);
    Surface frame = Frame();
    EXPECT_NEAR(At(frame, 50, 50).g, 128, 2);  // half the graphic's alpha over black
    // Pixel 35 is inside the particle, which spans 30 to 70, but outside the element's own 10-unit
    // rectangle, 45 to 55: particles aren't clipped to it.
    EXPECT_NEAR(At(frame, 35, 50).g, 128, 2);
    EXPECT_EQ(At(frame, 25, 50).g, 0);                       // 40 units wide around the centre
    EXPECT_EQ(rt.Service<RenderSystem>().stats().quads, 1);  // through the canvas only, not twice
}

TEST_F(AnimRenderFixture, VignetteGoesBelowOrAboveTheInterface) {
    Camera(Color::White());
    // Canvas y points up and pixel y down: the centre (-40, 40) lands on pixel (10, 10), and a
    // size of 20 covers 0 to 20.
    GameObject* corner = Element("Corner", Canvas(), {-40, 40}, {20, 20});  // the top-left 20 pixels
    corner->AddComponent<Image>()->color = {1, 0, 0, 1};
    Vignette& v = Vignette::Get();
    v.SetIntensity(1);
    v.SetEnabled(true);
    Surface below = Frame();
    EXPECT_EQ(At(below, 5, 5).r, 255);   // the interface on top, untouched
    EXPECT_LT(At(below, 95, 95).r, 60);  // the world's corner, darkened
    v.placement = Vignette::Placement::AboveInterface;
    Surface above = Frame();
    EXPECT_LT(At(above, 5, 5).r, 60);
    // No green shows that this is still the red image, darkened, and not the white world behind
    // it.
    EXPECT_EQ(At(above, 5, 5).g, 0);
}

TEST_F(AnimRenderFixture, ClipColourAndFramesReachInterfaceImages) {
    Picture("blue", {0, 0, 255, 255});
    // One frame per second holds the same picture for the whole clip while the colour moves
    // between its two keys.
    auto data =
        SkeletonData::Parse(Json(R"({"animations": {"fade": {"frames": ["Frames/blue"], "frameRate": 1,
        "curves": [{"property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0.5, 1, 1, 0]]]}]}}})"),
                            "Anim/Badge.json");
    GameObject* badge = Element("Badge", Canvas(), {0, 0}, {10, 10});
    auto* image = badge->AddComponent<Image>();
    auto* anim = badge->AddComponent<SkeletonAnimation>();
    anim->skeletonData = data.get();
    anim->SetAnimation(0, "fade", false);
    Run(0.5);
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->path(), "Frames/blue");
    // Halfway between the keys: alpha is (1 + 0) / 2 = 0.5 and red (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(image->color.r, 0.75f, 1e-4);
}

}  // namespace
}  // namespace engine
