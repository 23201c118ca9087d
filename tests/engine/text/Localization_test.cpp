/*
 * Checks the localisation service from reading its folder to the text a label shows. The fixture
 * writes small JSON files to a temporary folder and drives a Runtime by hand, because
 * initialisation finishes in a frame and not in the call that starts it. After that, a lookup goes
 * from the selected locale to a table and then to a pattern whose placeholders are filled with
 * arguments; a locale change is signalled and refreshes bound texts. Failures are judged by the
 * text returned, which falls back to the key, and by the number and wording of captured log lines.
 */
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/text/LocalizeText.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/StringTable.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine_tests {
namespace {

using engine::Localization;
using engine::LocalizedString;
using engine::LocalizeText;
using engine::LogLevel;

// A runtime on a fake clock and a localisation folder: English, French, and German without tables.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        Write("Locales.json",
              R"({"locales": [{"code": "en", "name": "English"}, {"code": "fr", "name": "Français"},
                                              {"code": "de", "name": "Deutsch"}]})");
        Write("Interface/en.json",
              R"({"Chapter": "Chapter {0}", "Close": "Close", "Found": "{0}/{1} found"})");
        // French has no "Close", which the missing-key cases rely on.
        Write("Interface/fr.json", R"({"Chapter": "Chapitre {0}", "Found": "{0} sur {1}"})");
        runtime = std::make_unique<engine::Runtime>(clock);
    }
    // Ends the runtime while the clock, the log and the folder still exist.
    ~LocalizationTest() override { runtime.reset(); }

    void Write(const std::string& name, const std::string& text) { WriteText(folder / name, text); }
    void Frame() {
        clock.Advance(1.0 / 60);
        runtime->Frame();
    }
    Localization& localization() { return runtime->Service<Localization>(); }
    // Brings the service to its first locale, English, and empties the log, so that the counts in
    // a test start from zero.
    void Ready() {
        localization().Initialize(dir);
        Frame();
        ASSERT_TRUE(localization().isInitialized());
        log->Clear();
    }

    TempFolder folder;
    // Reads folder while being initialised, so it has to be declared after it.
    std::string dir = folder.path();
    LogCapture log;
    engine::FakeClock clock;
    std::unique_ptr<engine::Runtime> runtime;
};

// Starts the initialisation from its Update and awaits it in a routine.
class InitialisesInUpdate : public engine::Component {
public:
    std::string folder;
    // -1 means not yet; calledIn also serves as the guard that lets Update act only once.
    long calledIn = -1, resumedIn = -1;
    // Starts as true so that the test's check for false can pass only once Update has stored a
    // real answer.
    bool doneInCall = true;

protected:
    void Update() override {
        if (calledIn >= 0) return;
        calledIn = engine::Time::frameCount();
        auto op = Localization::Get().Initialize(folder);
        doneInCall = op->isDone();
        StartRoutine(Await(op));
    }

private:
    // Taken by value: the coroutine keeps its own copy of op while suspended, after the local one
    // in Update is gone.
    engine::Routine Await(engine::AsyncOp op) {
        co_await op;
        resumedIn = engine::Time::frameCount();
    }
};

TEST_F(LocalizationTest, InitialisationCompletesInALaterFrameWithTheFirstLocale) {
    std::vector<std::string> heard;
    auto c = localization().localeChanged.Connect([&](const engine::Locale& l) { heard.push_back(l.code); });
    auto op = localization().Initialize(dir);
    EXPECT_FALSE(op->isDone());
    // A second call while the first is pending joins it and returns the same operation.
    EXPECT_EQ(op, localization().Initialize(dir));
    EXPECT_TRUE(localization().locales().empty());
    EXPECT_EQ(localization().selectedIndex(), -1);
    // Before initialisation a text is empty, not its key, and asking for it logs no error, as the
    // last check confirms.
    EXPECT_EQ(LocalizedString("Interface", "Close").GetLocalizedString(), "");

    Frame();
    ASSERT_TRUE(op->isDone());
    const std::vector<engine::Locale> expected = {{"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"}};
    EXPECT_EQ(localization().locales(), expected);
    EXPECT_EQ(localization().selectedLocale().code, "en");
    // Choosing the first locale raises the signal too, and just once.
    EXPECT_EQ(heard, std::vector<std::string>{"en"});
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(LocalizationTest, InitialisationStartedInsideAFrameCompletesInTheNextAndResumesItsAwaiter) {
    auto* c = engine::GameObject::Create("Boot")->AddComponent<InitialisesInUpdate>();
    c->folder = dir;
    // More frames than the start and the resumption need, so a late resumption shows up as a wrong
    // frame number.
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_GE(c->calledIn, 1);
    EXPECT_FALSE(c->doneInCall);
    // Exactly one frame later: the operation neither completes in the frame that started it nor
    // leaves its awaiter waiting for an extra one.
    EXPECT_EQ(c->resumedIn, c->calledIn + 1);
}

TEST_F(LocalizationTest, SwitchingLocaleRaisesTheSignalAndRefreshesABoundText) {
    Ready();
    std::vector<std::string> heard;
    auto c = localization().localeChanged.Connect([&](const engine::Locale& l) { heard.push_back(l.code); });
    std::string label;
    LocalizedString text("Interface", "Chapter");
    text.SetArguments(2);
    LocalizeText episode(text, [&](const std::string& t) { label = t; });
    // Binding delivers the current text at once, without waiting for a locale change.
    EXPECT_EQ(label, "Chapter 2");
    episode.SetArguments(3);
    EXPECT_EQ(label, "Chapter 3");

    EXPECT_TRUE(localization().SelectLocale(1));
    EXPECT_EQ(label, "Chapitre 3");
    EXPECT_TRUE(localization().SelectLocale(1));  // already selected: no signal
    EXPECT_FALSE(localization().SelectLocale(7));
    EXPECT_FALSE(localization().SelectLocale("xx"));
    EXPECT_EQ(localization().selectedIndex(), 1);
    // One warning for the index out of range and one for the unknown code; neither changes the
    // selection.
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);

    EXPECT_TRUE(localization().SelectLocale("de"));  // listed, but has no tables: keys show
    // The bare key has no placeholder, so the argument 3 disappears from the label.
    EXPECT_EQ(label, "Chapter");
    EXPECT_EQ(heard, (std::vector<std::string>{"fr", "de"}));

    episode.Unbind();
    localization().SelectLocale(0);
    // A binding still alive would have written "Chapter 3" here.
    EXPECT_EQ(label, "Chapter");
}

TEST_F(LocalizationTest, BindingsFollowMovesAndEndWithTheirOwner) {
    Ready();
    // Declared before texts, so the strings the handlers write to outlive the bindings.
    std::vector<std::string> labels(2);
    std::vector<LocalizeText> texts;
    for (int i = 0; i < 2; ++i) {
        LocalizeText t(LocalizedString("Interface", "Found"),
                       [&labels, i](const std::string& s) { labels[size_t(i)] = s; });
        t.SetArguments(i, 10);
        // Moves the binding into the vector, and growth may move earlier ones again. The handler
        // has to stay connected through each move and keep writing to its own label.
        texts.push_back(std::move(t));
    }
    localization().SelectLocale("fr");
    EXPECT_EQ(labels[0], "0 sur 10");
    EXPECT_EQ(labels[1], "1 sur 10");

    LocalizedString copy = texts[0].string();  // the reference and arguments, not the handler
    EXPECT_FALSE(copy.HasHandlers());
    EXPECT_EQ(copy.GetLocalizedString(), "0 sur 10");
    texts.clear();
    // Destroying a LocalizeText disconnects it. The copy is still alive here, so zero also shows
    // that copying a string subscribes nothing.
    EXPECT_EQ(localization().localeChanged.HandlerCount(), 0u);
    localization().SelectLocale("en");
    EXPECT_EQ(labels[0], "0 sur 10");
}

TEST_F(LocalizationTest, AHandlerSubscribedBeforeInitialisationHearsTheFirstText) {
    LocalizedString close("Interface", "Close");
    std::vector<std::string> heard;
    auto c = close.Subscribe([&](const std::string& t) { heard.push_back(t); });
    EXPECT_TRUE(heard.empty());
    // An explicit refresh stays silent as well while there is no locale to take a text from.
    close.RefreshString();
    EXPECT_TRUE(heard.empty());
    localization().Initialize(dir);
    Frame();
    // A single call, with the finished text, once the first locale has been selected.
    EXPECT_EQ(heard, std::vector<std::string>{"Close"});
}

TEST_F(LocalizationTest, AMissingKeyGivesTheKeyWithOneWarning) {
    Ready();
    localization().SelectLocale("fr");
    LocalizedString close("Interface", "Close");  // only in English
    EXPECT_EQ(close.GetLocalizedString(), "Close");
    EXPECT_EQ(close.GetLocalizedString(), "Close");
    EXPECT_EQ(localization().GetString("Interface", "Compass"), "Compass");
    // Two keys, two warnings: the repeated lookup of "Close" adds none.
    EXPECT_EQ(log->Count(LogLevel::Warning), 2);
    // The English text equals the key, so the returned value alone could not show where it came
    // from. This line shows that the French table was asked and had no entry.
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no 'Close' in table 'Interface' for 'fr'"));
    // FindString reports a missing key as no value instead of the key, and returns a pattern with
    // its placeholders unfilled.
    EXPECT_FALSE(localization().FindString("Interface", "Close"));
    EXPECT_EQ(localization().FindString("Interface", "Chapter"), "Chapitre {0}");
}

TEST_F(LocalizationTest, AMissingBadOrUnsafeTableIsOneErrorAndKeysShow) {
    // Five characters of an array that is never closed, so the parser gives up at column 6, where
    // the text ends.
    Write("Broken/en.json", "[1, 2");
    Write("Unkeyed/en.json", "[1, 2]");
    Write("Listed/en.json", R"({"Ok": "fine", "Count": 3})");
    Ready();
    struct Case {
        std::string table, line;
    };
    const Case cases[] = {
        {"Menus", "string table 'Menus' for 'en': no file " + dir + "/Menus/en.json"},
        {"Broken",
         "string table 'Broken' for 'en': " + dir + "/Broken/en.json: line 1, column 6: syntax error"},
        {"Unkeyed", "string table 'Unkeyed' for 'en': " + dir + "/Unkeyed/en.json: expected an object"},
        {"../Interface", "refused table name '../Interface'"},
        {"", "refused table name ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        log->Clear();
        EXPECT_EQ(localization().GetString(c.table, "Chapter"), "Chapter");
        // A second key in the same table must not report the failure again, nor add a missing-key
        // warning: one error covers the table.
        EXPECT_EQ(localization().GetString(c.table, "Close"), "Close");
        EXPECT_EQ(log->Count(LogLevel::Error), 1);
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.line));
        EXPECT_EQ(log->Count(LogLevel::Warning), 0);
    }
    log->Clear();
    // A bad entry costs only itself; the good one beside it can still be read.
    EXPECT_EQ(localization().GetString("Listed", "Ok"), "fine");
    EXPECT_TRUE(log->Contains(LogLevel::Error, "'Count' is not a text"));
}

TEST_F(LocalizationTest, ABadLocaleListGivesAnErrorAndKeysStillShow) {
    struct Case {
        std::string file, line;
        size_t locales;
    };
    const Case cases[] = {
        {"", "cannot read " + dir + "/Locales.json", 0},
        {"{\"locales\": 3}", "expected {\"locales\"", 0},
        {R"({"locales": [{"code": "../en"}, {"code": "en"}, {"code": "en"}, {"name": "None"}]})",
         "locales[0] has no valid code", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The old runtime ends before the next one is built, so two never exist together and each
        // case starts uninitialised.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(clock);
        // An empty file text stands for no file at all, so the list from the constructor has to go
        // first.
        std::filesystem::remove(dir + "/Locales.json");
        if (!c.file.empty()) Write("Locales.json", c.file);
        log->Clear();
        localization().Initialize(dir);
        Frame();
        // A bad list still completes initialisation, so nothing waits forever on it.
        EXPECT_TRUE(localization().isInitialized());
        EXPECT_EQ(localization().locales().size(), c.locales);
        EXPECT_TRUE(log->Contains(LogLevel::Error, c.line));
        // Without locales, "Chapter" is asked for because its English pattern, "Chapter {0}",
        // differs from its key, so the result can only be the key.
        EXPECT_EQ(LocalizedString("Interface", c.locales ? "Close" : "Chapter").GetLocalizedString(),
                  c.locales ? "Close" : "Chapter");
    }
    // These look at the log and runtime left by the last case, which therefore has to stay last in
    // the table.
    EXPECT_TRUE(log->Contains(LogLevel::Error, "locales[2] repeats a code"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "locales[3] has no valid code"));
    EXPECT_EQ(localization().locales()[0].name, "en");  // the code stands in for a missing name
}

TEST_F(LocalizationTest, TheContentFolderGivesTheLocalesAndTablesAsAssets) {
    namespace fs = std::filesystem;
    std::string root = dir + "/root";
    fs::create_directories(root + "/Localization");
    fs::copy(dir + "/Locales.json", root + "/Localization/Locales.json");
    fs::copy(dir + "/Interface", root + "/Localization/Interface", fs::copy_options::recursive);
    engine::Resources::SetRoot(root);

    // With no folder given, the service reads "Localization" under the content root.
    localization().Initialize();
    Frame();
    EXPECT_EQ(localization().locales().size(), 3u);
    EXPECT_EQ(localization().GetString("Interface", "Close"), "Close");
    // The asset path has no extension, and the table loads on its own, whichever locale is
    // selected.
    auto table = engine::Resources::Load<engine::StringTable>("Localization/Interface/fr");
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->Find("Chapter"));
    EXPECT_EQ(*table->Find("Chapter"), "Chapitre {0}");
    EXPECT_FALSE(table->Find("Close"));
    // The root belongs to Resources and not to the fixture, so it would otherwise still point into
    // this test's folder afterwards.
    engine::Resources::SetRoot("");
}

TEST_F(LocalizationTest, ALocalizedStringReadsAndWritesItsFields) {
    Ready();
    engine::Fields::Context context;
    context.file = "Label.json";
    auto in =
        engine::OrderedJson::parse(R"({"table": "Interface", "key": "Found", "arguments": ["2", "9"]})");
    LocalizedString text;
    // One Fields method serves both directions: the mode decides, and the side not in use is null.
    engine::Fields read(engine::Fields::Mode::Read, context, &in, nullptr);
    text.Fields(read);
    EXPECT_EQ(context.errors, 0);
    EXPECT_EQ(text.GetLocalizedString(), "2/9 found");

    engine::OrderedJson out = engine::OrderedJson::object();
    engine::Fields write(engine::Fields::Mode::Write, context, nullptr, &out);
    text.Fields(write);
    // Writing gives back the table, key and arguments just as they were read, with the numbers
    // still as text.
    EXPECT_EQ(out, in);
}

TEST(LocalizedStringFormat, PlaceholdersTakeTheirArguments) {
    struct Case {
        std::string pattern;
        std::vector<std::string> arguments;
        std::string text;
        bool problem;
    };
    // Indices count from zero, so "{2}" needs a third argument. A placeholder that cannot be
    // filled stays in the text and is reported, doubled braces give literal ones, and a lone
    // closing brace is plain text.
    const Case cases[] = {
        {"{0} of {1}", {"3", "5"}, "3 of 5", false},
        {"{1}{0}{1}", {"a", "b"}, "bab", false},
        {"{{0}} is {0}", {"x"}, "{0} is x", false},
        {"no placeholders", {"unused"}, "no placeholders", false},
        {"", {}, "", false},
        {"{2} left", {"a", "b"}, "{2} left", true},
        {"{x} and {}", {"a"}, "{x} and {}", true},
        {"open {0", {"a"}, "open {0", true},
        {"close } brace", {}, "close } brace", false},
        {"{-1}", {"a"}, "{-1}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string problem;
        EXPECT_EQ(LocalizedString::Format(c.pattern, c.arguments, &problem), c.text);
        EXPECT_EQ(!problem.empty(), c.problem);
    }
    EXPECT_EQ(LocalizedString::ToArgument(30), "30");
    // A whole float shows no decimals, so a count held as a float reads like an integer.
    EXPECT_EQ(LocalizedString::ToArgument(30.0f), "30");
    EXPECT_EQ(LocalizedString::ToArgument(2.5), "2.5");
    EXPECT_EQ(LocalizedString::ToArgument(-7L), "-7");
    EXPECT_EQ(LocalizedString::ToArgument("Close"), "Close");
    EXPECT_EQ(LocalizedString::ToArgument(std::string("00:59:59")), "00:59:59");
}

TEST_F(LocalizationTest, AMissingArgumentIsOneWarningPerString) {
    Ready();
    LocalizedString found("Interface", "Found");
    found.SetArguments(3);
    EXPECT_EQ(found.GetLocalizedString(), "3/{1} found");
    EXPECT_EQ(found.GetLocalizedString(), "3/{1} found");
    // The second lookup of the same string adds no warning, so a label refreshed often does not
    // flood the log.
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);
    found.SetArguments(3, 4.5f);
    // Setting the arguments again replaces the whole list, and the string then fills both places.
    EXPECT_EQ(found.GetLocalizedString(), "3/4.5 found");
}

}  // namespace
}  // namespace engine_tests
