#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// A content folder with one template: a 64 x 64 red square sprite at the origin.
void MakeContent(const fs::path& root) {
    WriteText(root / "Scenes/BuildSettings.json", R"({"scenes": ["Empty"]})");
    WriteText(root / "Scenes/Empty.json", R"({"objects": []})");
    WriteText(root / "Things/Card.json", R"({"name": "Card", "components": [
        {"type": "SpriteRenderer", "sprite": "Pictures/Red"}]})");
    fs::create_directories(root / "Pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (root / "Pictures/Red.png").c_str());
    SDL_FreeSurface(s);
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

int RunViewer(const std::string& args) {
    return std::system((std::string(HO_TEMPLATEVIEW_EXE) + " " + args).c_str());
}

TEST(TemplateView, RendersATemplateThroughItsOwnCamera) {
    engine_tests::TempFolder tmp;
    fs::path content = fs::path(tmp.path()) / "content";
    MakeContent(content);
    fs::path out = fs::path(tmp.path()) / "card.png";
    ASSERT_EQ(RunViewer("--content " + content.string() +
                        " --width 200 --height 200 --camera-size 1 Things/Card " + out.string()),
              0);
    SDL_Surface* shot = IMG_Load(out.c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 200);
    // 64 pixels at 100 per unit is 0.64 units: at 100 pixels a unit it covers the middle 64 pixels.
    SDL_Color mid = PixelAt(shot, 100, 100), corner = PixelAt(shot, 5, 5);
    EXPECT_EQ(mid.r, 255);
    EXPECT_EQ(mid.g, 0);
    EXPECT_LT(corner.r, 100);
    SDL_FreeSurface(shot);
}

TEST(TemplateView, MissingTemplateOrBadArgumentsFail) {
    engine_tests::TempFolder tmp;
    fs::path content = fs::path(tmp.path()) / "content";
    MakeContent(content);
    fs::path out = fs::path(tmp.path()) / "none.png";
    EXPECT_NE(RunViewer("--content " + content.string() + " Things/Nothing " + out.string() + " 2>/dev/null"),
              0);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(RunViewer("--width 2>/dev/null"), 0);
}

}  // namespace
