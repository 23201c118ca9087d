#pragma once
// A headless runtime on a fake clock with a software renderer of a chosen size, and pictures made in code.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine::testing {

struct Rgba {
    Uint8 r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "rgba(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// A picture of w x h whose pixel (x, y) (y down) comes from fn.
inline std::shared_ptr<Texture> MakePicture(int w, int h, const std::function<Rgba(int, int)>& fn,
                                            const std::string& name = "picture") {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
        for (int x = 0; x < w; ++x) {
            Rgba c = fn(x, y);
            Uint8* p = row + size_t(x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    auto t = Texture::FromSurface(s, name);
    SDL_FreeSurface(s);
    return t;
}

inline std::unique_ptr<Sprite> MakeSolid(int w, int h, Rgba c, float ppu = 100, Vec2 pivot = {0.5f, 0.5f}) {
    return Sprite::Create(MakePicture(w, h, [c](int, int) { return c; }), pivot, ppu);
}

// Pixel (x, y) of an RGBA32 surface.
inline Rgba PixelAt(const SDL_Surface* s, int x, int y) {
    auto* p = static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch) + size_t(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A PNG as an RGBA32 surface; null when it cannot be read.
inline SurfacePtr LoadRgba(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return SurfacePtr(nullptr, SDL_FreeSurface);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return SurfacePtr(rgba, SDL_FreeSurface);
}

struct RenderFixture : ::testing::Test {
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    FakeClock clock;
    Runtime rt{clock};
    Display& display = rt.Service<Display>();
    std::shared_ptr<CaptureLogSink> logs = std::make_shared<CaptureLogSink>();
    std::vector<std::unique_ptr<Sprite>> sprites;  // made in code, so someone owns them

    void SetUp() override { Log::AddSink(logs); }
    void TearDown() override { Log::RemoveSink(logs); }

    // A camera at pos showing size world units above and below its centre on a w x h display.
    Camera* MakeCamera(int w, int h, float orthoSize, Vec2 pos = {}, Color background = Color::Black()) {
        display.width = w;
        display.height = h;
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = Camera::kMainCameraTag;
        go->transform().SetPosition({pos.x, pos.y, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographicSize = orthoSize;
        cam->backgroundColor = background;
        return cam;
    }

    Sprite* Keep(std::unique_ptr<Sprite> sprite) {
        sprites.push_back(std::move(sprite));
        return sprites.back().get();
    }
    Sprite* SolidSprite(int w, int h, Rgba c, float ppu = 100, Vec2 pivot = {0.5f, 0.5f}) {
        return Keep(MakeSolid(w, h, c, ppu, pivot));
    }

    SpriteRenderer* MakeSprite(const std::string& name, Sprite* sprite, Vec3 pos = {},
                               Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform().SetLocalPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        return r;
    }
    SpriteRenderer* MakeSprite(const std::string& name, std::unique_ptr<Sprite> sprite, Vec3 pos = {},
                               Transform* parent = nullptr) {
        return MakeSprite(name, Keep(std::move(sprite)), pos, parent);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(1.0 / 60.0);
            rt.Frame();
        }
    }

    // Renders a frame and returns its pixels.
    SurfacePtr Frame() {
        RenderSystem& rs = rt.Service<RenderSystem>();
        Step();
        return SurfacePtr(rs.ReadPixels(), SDL_FreeSurface);
    }
};

}  // namespace engine::testing
