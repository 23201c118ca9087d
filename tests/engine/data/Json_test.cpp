/*
 * The JSON reader returns a result with a value or an error text instead of throwing, and these
 * tests fix its messages, its limits and its values. Errors must carry the source name with line
 * and column, and limits on depth and size must stop hostile or broken input early. Accepted text
 * must give what the nlohmann parser gives. The last test covers the helper that reads a list of
 * names from a file.
 */
#include "engine/data/Json.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "DataTest.h"

namespace enginetest {
namespace {

using engine::Json;
using engine::OrderedJson;

// Nested(2) is "[[]]": valid JSON, so only the depth limit can refuse it.
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonRead, ErrorsNameTheSourceLineAndColumn) {
    struct Case {
        std::string text;
        std::string error;
        Json::Limits limits{};
    };
    // Columns count from 1 and point to where reading stopped. In the third case "tru" ends at
    // column 10 and the line break after it is column 11. For 1e500 it is the last digit of the
    // number, column 13. In the bracket case the object is level 1, the bracket at column 23 is
    // level 2 and the one at column 24 is level 3, over the limit of 2.
    const Case cases[] = {
        {"", "Bad.json: line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"{\"a\": 1,}", "Bad.json: line 1, column 9: syntax error while parsing object key"},
        {"{\n  \"a\": tru\n}",
         "Bad.json: line 2, column 11: syntax error while parsing value - invalid literal"},
        {"[1,\n 2,\n 3", "Bad.json: line 3, column 3: syntax error while parsing array"},
        {"[1, 2] x", "Bad.json: line 1, column 8: syntax error while parsing value - invalid literal"},
        {"{\"a\": \"open", "Bad.json: line 1, column 12: syntax error while parsing value - invalid string"},
        {"[\"\\uD800\"]",
         "Bad.json: line 1, column 9: syntax error while parsing value - invalid string: surrogate"},
        // Formerly an exception of another kind, past the parse-error handler.
        {"{\"big\": 1e500}", "Bad.json: line 1, column 13: number overflow parsing '1e500'"},
        {Nested(129), "Bad.json: line 1, column 129: nested deeper than 128 levels"},
        // Brackets inside texts do not count, escaped quotes included.
        {R"({"a": "[[{\"[[", "b": [[1]]})",
         "Bad.json: line 1, column 24: nested deeper than 2 levels",
         {.maxDepth = 2}},
        {"[1, 2, 3]", "Bad.json: 9 bytes, over the limit of 8", {.maxBytes = 8}},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, as the nested text alone has 258.
        SCOPED_TRACE(c.text.substr(0, 40));
        Json::Result r = Json::Parse(c.text, "Bad.json", c.limits);
        EXPECT_FALSE(r.ok);
        // Set only for a file that is not there, so never for text passed in directly.
        EXPECT_FALSE(r.missing);
        EXPECT_TRUE(r.value.is_null());
        // Compares only the start, so the rest of the library's wording is free to differ.
        EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << r.error;
    }
}

TEST(JsonRead, TheCapsThemselvesStillRead) {
    EXPECT_TRUE(Json::Parse(Nested(128), "Deep.json").ok);
    EXPECT_TRUE(Json::Parse(R"({"a": {"b": 1}})", "Deep.json", {.maxDepth = 2}).ok);
    // An empty list counts as a level too: object, object, list makes 3.
    EXPECT_FALSE(Json::Parse(R"({"a": {"b": []}})", "Deep.json", {.maxDepth = 2}).ok);
    EXPECT_TRUE(Json::Parse("[1, 2, 3]", "Reply", {.maxBytes = 9}).ok);
}

TEST(JsonRead, AFileNestedTwoHundredThousandDeepIsOneErrorNotACrash) {
    TempDir dir;
    dir.Write("deep.json", "{\"DataSave\": " + Nested(200000) + "}");
    Json::Result r = Json::ReadFile(dir.Path("deep.json"), "deep.json");
    EXPECT_FALSE(r.ok);
    // The text before the brackets has 13 characters and its object is level 1. Bracket 128 is
    // therefore level 129, at column 13 + 128 = 141, and the rest of the file does not matter.
    EXPECT_EQ(r.error, "deep.json: line 1, column 141: nested deeper than 128 levels");
}

TEST(JsonRead, AFileOverTheCapIsRefusedAndAMissingOneSaysSo) {
    TempDir dir;
    dir.Write("big.json", "[\"" + std::string(100, 'x') + "\"]");
    Json::Result big = Json::ReadFile(dir.Path("big.json"), "big.json", {.maxBytes = 64});
    EXPECT_FALSE(big.ok);
    // 100 letters plus two brackets and two quotes.
    EXPECT_EQ(big.error, "big.json: 104 bytes, over the limit of 64");

    // Without a name of its own, the message uses the path.
    Json::Result none = Json::ReadFile(dir.Path("none.json"));
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.missing);
    EXPECT_EQ(none.error, dir.Path("none.json") + ": cannot open the file");
}

// The reader builds values itself; every content file must come out as nlohmann's own parser makes it,
// key order and repeated keys included.
TEST(JsonRead, ValuesMatchTheLibrarysOwnParser) {
    // Holds the awkward cases in one text: a repeated key, keys out of alphabetical order, an
    // escaped letter and 2^64 - 1, which does not fit a signed 64-bit integer.
    std::vector<std::string> texts = {R"({"b": 1, "a": [true, null, -2, 18446744073709551615, 0.5, "t\u00e9"],
                                          "b": {"x": {}}, "c": []})"};
    for (auto& entry : std::filesystem::recursive_directory_iterator(HO_CONTENT_DIR))
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path(), std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    // Guards against an empty content folder, with which the loop would pass after checking only
    // the text above.
    ASSERT_GT(texts.size(), 10u);
    for (const std::string& text : texts) {
        Json::Result r = Json::Parse(text, "Content.json");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value, OrderedJson::parse(text)) << text.substr(0, 80);
    }
}

TEST(JsonNames, ReadsAListOfNamesUnderItsKey) {
    struct Case {
        const char* text;  // null: no file
        std::vector<std::string> names;
        bool ok;
        std::string line;  // part of the error, or of the one error line when ok
    };
    // A bare list is accepted as well as one under its key, and an empty list is a valid answer.
    // An entry that is not a text is skipped with a log line, while a wrong shape fails the whole
    // read. In the cut-off text, "Back" and its comma take 7 columns, so the error is at column 8.
    const Case cases[] = {
        {R"({"layers": ["Back", "Top"]})", {"Back", "Top"}, true, ""},
        {R"(["Back"])", {"Back"}, true, ""},
        {R"({"layers": []})", {}, true, ""},
        {R"({"layers": ["Back", 3, "Top"]})",
         {"Back", "Top"},
         true,
         "Layers.json: layers[1]: expected a name, got an integer 3; skipped"},
        {R"({"layers": 3})", {}, false, "Layers.json: expected {\"layers\": [names]}, got an object"},
        {R"({"scenes": ["A"]})", {}, false, "Layers.json: expected {\"layers\": [names]}"},
        {"{\"layers\": [\n\"Back\",", {}, false, "Layers.json: line 2, column 8: syntax error"},
        {nullptr, {}, false, "Layers.json: cannot open the file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "no file");
        TempDir dir;
        if (c.text) dir.Write("Layers.json", c.text);
        // Made anew for each case, so it counts only that case's lines.
        LogCapture log;
        Json::Names read = Json::ReadNames(dir.Path("Layers.json"), "Layers.json", "layers");
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(read.missing, c.text == nullptr);
        EXPECT_EQ(read.names, c.names);
        // Success can still leave one log line, for a skipped entry. A failed read logs nothing
        // and hands its error back.
        if (c.ok) {
            EXPECT_EQ(log.ErrorCount(), c.line.empty() ? 0 : 1);
            EXPECT_TRUE(c.line.empty() || log.Has(c.line));
        } else {
            EXPECT_EQ(log.ErrorCount(), 0);  // the caller logs the error with its own prefix
            EXPECT_NE(read.error.find(c.line), std::string::npos) << read.error;
        }
    }
}

}  // namespace
}  // namespace enginetest
