// Fonts as content assets: found by family through the system's font configuration, drawn by the texts
// of templates that name them, a family the machine lacks falling back to the default font.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/Files.h"
#include "support/TempFolder.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine_tests::ReadText;
using engine_tests::WriteText;
using testing::SurfacePtr;

// Spliced into the Missing asset below and searched for in the error log, so both sides always
// agree. The tests that use it need a machine with no font family of this name.
constexpr const char* kMissingFamily = "No Such Family Anywhere";

// Three labels of the same words, one above the other: in a font asset, in none, and in one whose family
// the machine lacks.
constexpr const char* kLabels = R"({"name": "Labels", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}], "children": [
    {"name": "Bold", "transform": {"type": "RectTransform", "sizeDelta": [1000, 240], "anchoredPosition": [0, 400]},
     "components": [{"type": "Text", "text": "Mmm Www", "fontSize": 150, "font": "Fonts/Bold"}]},
    {"name": "Plain", "transform": {"type": "RectTransform", "sizeDelta": [1000, 240], "anchoredPosition": [0, 0]},
     "components": [{"type": "Text", "text": "Mmm Www", "fontSize": 150}]},
    {"name": "Lost", "transform": {"type": "RectTransform", "sizeDelta": [1000, 240], "anchoredPosition": [0, -400]},
     "components": [{"type": "Text", "text": "Mmm Www", "fontSize": 150, "font": "Fonts/Missing"}]}]})";

// Gives each test its own content root: three font assets and the labels template in a temporary
// folder, seen by a camera that clears to black so that Ink can tell text from background.
struct FontContent : testing::RenderFixture {
    engine_tests::TempFolder dir;

    void SetUp() override {
        RenderFixture::SetUp();
        WriteText(dir / "Fonts/Regular.json", R"({"type": "Font", "family": "DejaVu Sans"})");
        // The family is in lower case on purpose: the drawing test compares this asset's file with
        // a lookup of "DejaVu Sans", which holds only if case is ignored in family names.
        WriteText(dir / "Fonts/Bold.json", R"({"type": "Font", "family": "dejavu sans", "style": "Bold"})");
        WriteText(dir / "Fonts/Missing.json",
                  std::string(R"({"type": "Font", "family": ")") + kMissingFamily + "\"}");
        WriteText(dir / "PopupUi/Labels.json", kLabels);
        Resources::SetRoot(dir.path());
        MakeCamera(360, 640, 5, {}, Color::Black());
    }
    void TearDown() override {
        // Assets go before the root changes and the base fixture shuts down. Names such as
        // Fonts/Regular exist both here and in the shipped content, so a leftover from one root
        // must not answer for another.
        Resources::UnloadAll();
        Resources::SetRoot("");
        RenderFixture::TearDown();
    }

    // Bright pixels inside a label's rect.
    static int Ink(const SDL_Surface* frame, GameObject* label) {
        // Corners 0 and 2 are diagonal opposites, enough to bound the rect. The min and max below
        // make it irrelevant which of them lands higher on the screen, where y may run the other
        // way.
        auto corners = static_cast<RectTransform&>(label->transform()).GetWorldCorners();
        Vec2 a = UiSystem::Get().WorldToScreen(corners[0]), b = UiSystem::Get().WorldToScreen(corners[2]);
        int ink = 0;
        // Half-open ranges of truncated pixels: edges at 10.7 and 20.2 scan 10 to 19. Nothing
        // clips to the frame here, so the label must lie inside it. Red alone decides, which suits
        // light text on black.
        for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y)
            for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x)
                ink += testing::PixelAt(frame, x, y).r > 128;
        return ink;
    }
    // Counts messages, not occurrences: a message that holds the fragment twice adds one, and a
    // message naming both a family and an asset is counted under either.
    int ErrorsNaming(const std::string& fragment) const {
        int n = 0;
        for (const std::string& m : logs->Messages(LogLevel::Error))
            n += m.find(fragment) != std::string::npos;
        return n;
    }
};

TEST_F(FontContent, AssetsFindTheirFamilyAndStyleOnTheMachine) {
    struct Case {
        const char* asset;
        const char* file;  // as the Debian font packages name them
    };
    for (Case c : {Case{"Fonts/Regular", "DejaVuSans.ttf"}, Case{"Fonts/Bold", "DejaVuSans-Bold.ttf"}}) {
        Ref<Font> font = Resources::Load<Font>(c.asset);
        ASSERT_TRUE(font) << c.asset;
        // Only the file name is compared, since the folder fonts are installed in differs between
        // systems; the next check makes sure the full path leads to a real file.
        EXPECT_EQ(fs::path(font->file()).filename(), c.file) << c.asset;
        EXPECT_TRUE(fs::is_regular_file(font->file())) << font->file();
    }
    // Full paths this time: the regular asset and the default font are one file, which the
    // fallback test relies on when it compares ink.
    EXPECT_EQ(Resources::Load<Font>("Fonts/Regular")->file(), FontLibrary::DefaultFile());
    EXPECT_EQ(fs::path(FontLibrary::Find(FontLibrary::kEmojiFamily)).filename(), "NotoColorEmoji.ttf");
    EXPECT_EQ(FontLibrary::Find(kMissingFamily), "");  // the configuration's substitute does not count
    EXPECT_EQ(FontLibrary::Find(""), "");
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
}

TEST_F(FontContent, ATemplateNamingAFontAssetDrawsInThatFont) {
    GameObject* labels = Instantiate(Resources::Load<Template>("PopupUi/Labels"));
    ASSERT_NE(labels, nullptr);
    Text* bold = labels->transform().Find("Bold")->GetComponent<Text>();
    ASSERT_TRUE(bold->font);
    // The text must end up with the very file a direct lookup gives, which ties the template's
    // asset name, the asset's family and style, and the drawn style together.
    EXPECT_EQ(bold->Style(1).font, FontLibrary::Find("DejaVu Sans", "Bold"));
    SurfacePtr frame = Frame();
    ASSERT_TRUE(frame);
    int boldInk = Ink(frame.get(), &bold->gameObject());
    int plainInk = Ink(frame.get(), &labels->transform().Find("Plain")->gameObject());
    // A floor for the comparison after it: with a blank plain label, a single bright pixel in the
    // bold one would pass. In whole numbers, 1000 plain pixels require more than 1250 bold ones.
    EXPECT_GT(plainInk, 500);
    EXPECT_GT(boldInk, plainInk * 5 / 4);  // heavier strokes over the same words
}

TEST_F(FontContent, AFamilyTheMachineLacksIsOneErrorAndTheDefaultFont) {
    // Two copies make two Lost texts that share one font asset, so an error reported per text
    // would show up as two.
    GameObject* first = Instantiate(Resources::Load<Template>("PopupUi/Labels"));
    GameObject* second = Instantiate(Resources::Load<Template>("PopupUi/Labels"));
    ASSERT_TRUE(first && second);
    SurfacePtr frame = Frame();
    ASSERT_TRUE(frame);
    // Found once for the asset, however many texts use it.
    EXPECT_EQ(ErrorsNaming(kMissingFamily), 1);
    EXPECT_EQ(ErrorsNaming("Fonts/Missing"), 1);
    // With one error in total, the two counts above must have found the same message, so it names
    // both the family and the asset.
    EXPECT_EQ(logs->Count(LogLevel::Error), 1);
    EXPECT_EQ(Resources::Load<Font>("Fonts/Missing")->file(), FontLibrary::DefaultFile());
    int lost = Ink(frame.get(), &second->transform().Find("Lost")->gameObject());
    int plain = Ink(frame.get(), &second->transform().Find("Plain")->gameObject());
    EXPECT_GT(plain, 500);
    // The tolerance is 2 percent in whole pixels: 5000 plain pixels allow a difference of 100.
    EXPECT_NEAR(lost, plain, plain / 50);  // the same glyphs, on another row of pixels
}

TEST_F(FontContent, ShippedContentNamesFontsByAssetNotByMachinePath) {
    // Replaces the fixture's folder before anything is loaded, so Fonts/Regular here is the
    // shipped asset and not the one written in SetUp.
    Resources::SetRoot(HO_CONTENT_DIR);
    Ref<Font> regular = Resources::Load<Font>("Fonts/Regular");
    ASSERT_TRUE(regular);
    EXPECT_EQ(regular->file(), FontLibrary::DefaultFile());
    EXPECT_EQ(logs->Count(LogLevel::Error), 0);
    for (const auto& entry : fs::recursive_directory_iterator(HO_CONTENT_DIR)) {
        // The recursive walk also yields folders, which have no text to read.
        if (!entry.is_regular_file()) continue;
        EXPECT_EQ(ReadText(entry.path()).find("/usr/share"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace engine
