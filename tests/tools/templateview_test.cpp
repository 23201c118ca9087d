/*
 * Runs the template viewer as a separate program on a small content folder built for each test,
 * then judges it by its exit status and the PNG it writes. The tests build the content first, run
 * the viewer through the shell, and open the picture only once the run has returned zero. Colours
 * are then sampled at points worked out from the template's layout, mostly with loose bounds
 * instead of exact values.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Files.h"
#include "support/TempFolder.h"

namespace {

using engine_tests::WriteText;

namespace fs = std::filesystem;

// A content folder with one template: a 64 x 64 red square sprite at the origin.
void MakeContent(const fs::path& root) {
    WriteText(root / "Scenes/BuildSettings.json", R"({"scenes": ["Empty"]})");
    WriteText(root / "Scenes/Empty.json", R"({"objects": []})");
    WriteText(root / "Fonts/Regular.json", R"({"type": "Font", "family": "DejaVu Sans"})");
    WriteText(root / "Things/Card.json", R"({"name": "Card", "components": [
        {"type": "SpriteRenderer", "sprite": "Pictures/Red"}]})");
    // A popup over its dimmer: a canvas, a full-screen half-black image, a green panel with a title
    // and a button.
    WriteText(root / "PopupUi/PopupTest.json", R"({"name": "PopupCanvas",
        "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
          {"name": "Dimmer", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
           "components": [{"type": "Image", "color": [0, 0, 0, 0.5]}]},
          {"name": "Panel", "transform": {"type": "RectTransform", "sizeDelta": [800, 900]},
           "components": [{"type": "Image", "color": [0.2, 0.7, 0.3, 1]}], "children": [
             {"name": "Title", "transform": {"type": "RectTransform", "sizeDelta": [700, 120],
                                             "anchoredPosition": [0, 330]},
              "components": [{"type": "Text", "text": "Well done!", "fontSize": 80,
                              "font": "Fonts/Regular"}]},
             {"name": "BtnOk", "transform": {"type": "RectTransform", "sizeDelta": [360, 140],
                                             "anchoredPosition": [0, -300]},
              "components": [{"type": "Image", "color": [0.2, 0.4, 0.9, 1]}, {"type": "Button"}]}]}]})");
    // IMG_SavePNG creates no folders, so this one must exist before the save below.
    fs::create_directories(root / "Pictures");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    IMG_SavePNG(s, (root / "Pictures/Red.png").c_str());
    SDL_FreeSurface(s);
}

// Converts to RGBA32 first, whose bytes lie in the order R, G, B, A on any machine, so four bytes
// a pixel holds for any loaded format. Rows are stepped by pitch, which may exceed width * 4. The
// point must lie inside the surface: nothing checks it.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    SDL_Color c{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return c;
}

// The string passes through a shell, so spaces split arguments and redirections work. The result
// is the system's encoded status, so callers only compare it with zero.
int RunViewer(const std::string& args) {
    return std::system((std::string(HO_TEMPLATEVIEW_EXE) + " " + args).c_str());
}

TEST(TemplateView, RendersATemplateThroughItsOwnCamera) {
    engine_tests::TempFolder tmp;
    fs::path content = fs::path(tmp.path()) / "content";
    MakeContent(content);
    fs::path out = fs::path(tmp.path()) / "card.png";
    // Camera size 1 is half the view's height: 2 units over 200 pixels gives 100 pixels a unit.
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

TEST(TemplateView, RendersAPopupOverItsDimmer) {
    engine_tests::TempFolder tmp;
    fs::path content = fs::path(tmp.path()) / "content";
    MakeContent(content);
    fs::path out = fs::path(tmp.path()) / "popup.png";
    // The layout is centred on (135, 240) at a quarter scale. The button, 300 below centre, lands
    // at y = 240 + 75 = 315; the title, 330 above, at 240 - 82.5 = 157.5, 30 pixels high.
    ASSERT_EQ(RunViewer("--content " + content.string() + " --width 270 --height 480 PopupUi/PopupTest " +
                        out.string()),
              0);
    SDL_Surface* shot = IMG_Load(out.c_str());
    ASSERT_NE(shot, nullptr);
    // 270 x 480 is a quarter of the reference 1080 x 1920: the panel spans 200 x 225 pixels.
    SDL_Color panel = PixelAt(shot, 135, 200), button = PixelAt(shot, 135, 315),
              dimmed = PixelAt(shot, 10, 10);
    // The panel's green is 0.7 * 255, about 178, and its red 0.2 * 255 = 51.
    EXPECT_GT(panel.g, 150);
    EXPECT_LT(panel.r, 80);
    EXPECT_GT(button.b, 180);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 40);  // the dark background, darker still
    // The title's white text lies somewhere in its band.
    int bright = 0;
    for (int x = 40; x < 230; ++x)
        for (int y = 140; y < 175; ++y) {
            // The panel's own red, about 51, keeps its pixels out of the count, so only near-white
            // ones add to it.
            SDL_Color c = PixelAt(shot, x, y);
            bright += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(bright, 50);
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
    // The shell takes the redirection away, which leaves --width as the last argument with no
    // value.
    EXPECT_NE(RunViewer("--width 2>/dev/null"), 0);
}

}  // namespace
