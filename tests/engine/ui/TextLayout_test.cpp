/*
 * Renders strings and judges the result by line count, width, ink position and pixel colour
 * instead of by stored pictures. Width limits are mostly measured at run time with the same style,
 * so they follow the font. The first tests call TextLayout directly; the later ones go through a
 * Text component, whose rect, text and locale decide when a new render is due. The render counter
 * is static and carries over between tests, so it is compared with an earlier reading and never
 * with a fixed number.
 */
#include "engine/ui/TextLayout.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "UiFixture.h"

#include "engine/runtime/Log.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// A width of 0 sets no limit, even with Wrap, and the result is then as wide as its text.
TextStyle Plain(float width = 0, TextOverflow overflow = TextOverflow::Wrap) {
    TextStyle s;
    s.pixelSize = 24;
    s.width = width;
    s.overflow = overflow;
    return s;
}

float WidthOf(const std::string& text) {
    return float(TextLayout::Render(text, Plain(0, TextOverflow::Overflow))->width);
}

// Rows are pitch bytes apart, which can be more than width * 4, so the row offset must not be
// worked out from the width. The coordinates are not checked against the surface.
const uint8_t* Pixel(const RenderedText& r, int x, int y) {
    return static_cast<const uint8_t*>(r.surface->pixels) + y * r.surface->pitch + x * 4;
}
// The leftmost and rightmost columns with ink in a band of rows.
std::pair<int, int> InkColumns(const RenderedText& r, int y0, int y1) {
    // A band without ink returns these start values, so the first number being greater than the
    // second means nothing was found. Only alpha above 64 of 255 counts, which leaves out the
    // faint rims of smoothed letters.
    int lo = r.width, hi = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < r.width; ++x)
            if (Pixel(r, x, y)[3] > 64) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

TEST(TextLayoutTest, WrapsTruncatesOrOverflowsAtTheWidth) {
    // Room for two words and one unit to spare, but not for a third: four words wrap to two lines
    // and five words to three.
    float two = WidthOf("aaa aaa") + 1;
    struct Case {
        const char* text;
        TextOverflow overflow;
        float height;
        int lines;
        bool truncated;
    };
    const Case cases[] = {
        {"aaa aaa aaa aaa", TextOverflow::Wrap, 0, 2, false},
        {"aaa aaa aaa aaa aaa", TextOverflow::Wrap, 30, 3, false},  // lines past the height still show
        {"aaa aaa aaa aaa aaa", TextOverflow::Truncate, 30, 1, true},
        {"aaa aaa aaa aaa", TextOverflow::Overflow, 0, 1, false},
        {"a\nb\n\nc", TextOverflow::Overflow, 0, 4, false},
        {"\xff\xfe broken bytes", TextOverflow::Overflow, 0, 1, false},
    };
    for (const Case& c : cases) {
        TextStyle s = Plain(two, c.overflow);
        // A height of 30 holds one line of 24-pixel text, so Truncate keeps one of the three lines
        // that Wrap shows for the same words.
        s.height = c.height;
        auto r = TextLayout::Render(c.text, s);
        EXPECT_EQ(r->lines, c.lines) << c.text;
        EXPECT_EQ(r->truncated, c.truncated) << c.text;
        ASSERT_NE(r->surface, nullptr) << c.text;
        // Overflow sizes the result to the text, so only the other two modes are held to the asked
        // width, rounded up to a whole pixel.
        if (c.overflow != TextOverflow::Overflow) {
            EXPECT_EQ(r->width, int(std::ceil(two))) << c.text;
        }
    }
    EXPECT_EQ(TextLayout::Render("aaa aaa aaa aaa", Plain(two, TextOverflow::Overflow))->width,
              int(WidthOf("aaa aaa aaa aaa")));
    // A word longer than a line is broken between letters.
    EXPECT_EQ(TextLayout::Render("aaaaaaaaaaaaaaaaaa", Plain(WidthOf("aaaaaa") + 1))->lines, 3);
}

TEST(TextLayoutTest, AlignsLinesInsideTheWidth) {
    TextStyle s = Plain(300);
    s.alignment = Alignment::UpperRight;
    auto right = TextLayout::Render("aaa", s);
    auto [lo, hi] = InkColumns(*right, 0, right->height);
    EXPECT_GT(lo, 250);
    EXPECT_GE(hi, 295);
    s.alignment = Alignment::MiddleCenter;
    auto centre = TextLayout::Render("aaa", s);
    auto [clo, chi] = InkColumns(*centre, 0, centre->height);
    // This is the middle of the ink, not of the space the word takes up, so it may sit a few
    // pixels off 150.
    EXPECT_NEAR((clo + chi) / 2.0, 150, 3);
}

TEST(TextLayoutTest, EmojiDrawInColourAndIconsLeaveRoom) {
    auto r = TextLayout::Render("hi \xF0\x9F\x98\x80 there", Plain());  // a grinning face
    ASSERT_NE(r->surface, nullptr);
    int coloured = 0;
    for (int y = 0; y < r->height; ++y)
        for (int x = 0; x < r->width; ++x) {
            const uint8_t* p = Pixel(*r, x, y);
            if (p[3] > 128 && p[0] > 150 && p[2] < 100) ++coloured;  // yellow, never white text
        }
    EXPECT_GT(coloured, 50);
    // The compared string is the same text without the emoji but with both spaces, so the
    // difference in width is the emoji's own.
    EXPECT_GT(r->width, WidthOf("hi  there") + 15);

    TextStyle s = Plain();
    // Each entry is an icon's width divided by its height, looked up by the index in the tag.
    // Index 2 has aspect 2, so its box is twice as wide as it is high.
    s.iconAspects = {1, 1, 2};
    auto icons = TextLayout::Render("a <sprite index=2> b <sprite=0>", s);
    ASSERT_EQ(icons->icons.size(), 2u);
    EXPECT_EQ(icons->icons[0].index, 2);
    EXPECT_EQ(icons->icons[1].index, 0);
    EXPECT_NEAR(icons->icons[0].box.w, 2 * icons->icons[0].box.h, 1e-3f);
    EXPECT_EQ(icons->icons[0].box.h, float(icons->height));
    EXPECT_GT(icons->icons[0].box.x, WidthOf("a"));
    // With rich text off, or with an index that is not a number, a tag gives no icon.
    s.richText = false;
    EXPECT_TRUE(TextLayout::Render("a <sprite index=2> b", s)->icons.empty());
    EXPECT_TRUE(TextLayout::Render("a <sprite index=x> b", Plain())->icons.empty());
}

TEST(TextLayoutTest, CachesByTextAndStyleAndAMissingFontIsALogLine) {
    // Two equal requests may add only one render. The first result is still held when the red one
    // is made, so a different address really means a different result.
    int before = TextLayout::renders();
    auto a = TextLayout::Render("cached words", Plain());
    auto b = TextLayout::Render("cached words", Plain());
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(TextLayout::renders(), before + 1);
    TextStyle red = Plain();
    red.color = {1, 0, 0, 1};
    EXPECT_NE(TextLayout::Render("cached words", red).get(), a.get());

    // The log is static and outlives this test, so the sink is taken out again at the end.
    auto sink = std::make_shared<CaptureLogSink>();
    Log::AddSink(sink);
    TextStyle missing = Plain();
    missing.font = "/nowhere/NoSuchFont.ttf";
    auto none = TextLayout::Render("text", missing);
    // A missing font still gives a result object, and only its surface is null, so callers have to
    // check the surface before reading pixels.
    EXPECT_EQ(none->surface, nullptr);
    EXPECT_TRUE(sink->Contains(LogLevel::Error, "NoSuchFont.ttf"));
    Log::RemoveSink(sink);
}

struct TextComponent : UiFixture {};

TEST_F(TextComponent, DrawsAgainOnlyWhenSomethingChanged) {
    GameObject* go = MakeRect("Label", root(), {400, 100});
    Text* t = go->AddComponent<Text>();
    t->text = "A label that stays the same";
    auto first = t->Rendered(0.5f);
    int renders = TextLayout::renders();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t->Rendered(0.5f).get(), first.get());
    EXPECT_EQ(TextLayout::renders(), renders);
    EXPECT_EQ(first->width, 200);  // the rect's width at half a pixel per unit
    Rect(go).SetSizeDelta({200, 100});
    EXPECT_NE(t->Rendered(0.5f).get(), first.get());
    t->text = "Another";
    EXPECT_EQ(t->Rendered(0.5f)->lines, 1);
    // One render for the narrower rect and one for the new text; the ten repeated calls added
    // none.
    EXPECT_EQ(TextLayout::renders(), renders + 2);
}

TEST_F(TextComponent, FollowsItsLocalizedStringThroughLocaleChanges) {
    engine_tests::TempFolder dir;
    auto write = [&](const std::string& path, const std::string& body) {
        std::filesystem::create_directories(std::filesystem::path(dir / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Initialize reads the folder.
        std::ofstream(dir / path) << body;
    };
    write("Locales.json",
          R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Francais"}]})");
    write("Interface/en.json", R"({"Coins": "{0} coins"})");
    write("Interface/fr.json", R"({"Coins": "{0} pieces"})");
    Localization& l10n = rt.Service<Localization>();
    l10n.Initialize(dir.path());
    Step();

    Text* t = MakeRect("Coins", root(), {400, 100})->AddComponent<Text>();
    LocalizedString coins("Interface", "Coins");
    coins.SetArguments(12);
    t->Localize(coins);
    EXPECT_EQ(t->text, "12 coins");
    // Changing the arguments on the text's own binding updates the text at once, without a frame
    // in between.
    t->localization().SetArguments(30);
    EXPECT_EQ(t->text, "30 coins");
    l10n.SelectLocale("fr");
    EXPECT_EQ(t->text, "30 pieces");
    Destroy(&t->gameObject());
    // The frame lets the destruction finish before the locale changes again. No check follows that
    // change: it only has to run through without reaching the text that is gone.
    Step();
    l10n.SelectLocale("en");  // the binding ended with the text
}

}  // namespace
}  // namespace engine
