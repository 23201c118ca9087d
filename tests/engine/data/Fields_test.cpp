/*
 * One Fields method per struct both writes it to JSON and reads it back, and these tests check the
 * two directions against each other. They use a record with a field of each supported kind, plain
 * structs nested in it and a reference to an asset. A round trip must restore every value, keys
 * left out must keep their defaults, and a wrong value must leave a log line that names the file
 * and the field. Asset references are looked up in the fixture content, so a runtime is set up for
 * each test.
 */
#include "engine/data/Fields.h"

#include <gtest/gtest.h>

#include <map>

#include "DataTest.h"
#include "TestTypes.h"

namespace enginetest {
namespace {

using engine::Color;
using engine::OrderedJson;
using engine::Vec2;
using engine::Vec3;

// A struct nested in the record, both alone and in a list. The comparison lets the tests compare
// whole lists.
struct Item {
    std::string id;
    int count = 1;
    void Fields(engine::Fields& f) {
        f("id", id);
        f("count", count);
    }
    bool operator==(const Item&) const = default;
};

// A save record: a tree of plain structs.
struct Record {
    // The defaults are part of what is tested: a key that is left out or has a wrong value must
    // leave them as they are.
    int level = 1;
    unsigned coins = 0;
    long long big = 0;
    float volume = 0.5f;
    double ratio = 0;
    bool sound = true;
    std::string name = "anon";
    Mood mood = Mood::Calm;
    Vec2 v2;
    Vec3 v3;
    Color color;
    std::vector<Item> items;
    // Elements of this vector are proxies and not real bool references, so code that handles other
    // lists by reference does not fit it.
    std::vector<bool> flags;
    std::vector<std::string> words;
    std::map<std::string, int> scores;
    OrderedJson extra;
    Item best;
    engine::Ref<TestCounter> counter;

    // The order of the calls is the order of the keys in the written object, and the names are the
    // only keys a read accepts. A new member has to be added here to be saved at all.
    void Fields(engine::Fields& f) {
        f("level", level);
        f("coins", coins);
        f("big", big);
        f("volume", volume);
        f("ratio", ratio);
        f("sound", sound);
        f("name", name);
        f("mood", mood);
        f("v2", v2);
        f("v3", v3);
        f("color", color);
        f("items", items);
        f("flags", flags);
        f("words", words);
        f("scores", scores);
        f("extra", extra);
        f("best", best);
        f("counter", counter);
    }
};

// The parser throws on malformed text, so texts given here must be valid JSON and may be wrong
// only in their values.
OrderedJson J(const char* text) {
    return OrderedJson::parse(text);
}

// Resources belong to a runtime: the fixtures mounted on a fresh one.
using FieldsTest = RuntimeTest;

TEST_F(FieldsTest, WriteThenReadGivesTheSameRecord) {
    Record r;
    r.level = 12;
    // Above 2147483647, so it would not survive a trip through a signed 32-bit integer. The next
    // value needs more than 32 bits as well.
    r.coins = 4000000000u;
    r.big = -(1LL << 40);
    r.volume = 0.1f;
    // Has no short decimal form, so the exact comparison after reading fails if digits are lost in
    // writing.
    r.ratio = 1.0 / 3;
    r.sound = false;
    r.name = "Zoë";
    r.mood = Mood::Angry;
    r.v2 = {1.5f, -2};
    r.v3 = {1, 2, 3};
    r.color = {1, 0, 0.5f, 0.25f};
    r.items = {{"apple", 3}, {"pear", 1}};
    r.flags = {true, false, true};
    r.words = {"a", "b"};
    r.scores = {{"day1", 10}, {"day2", 20}};
    r.extra = J(R"({"free": [1, {"x": null}]})");
    r.best = {"gold", 9};
    r.counter = engine::Resources::Load<TestCounter>("Events/OnWin");

    OrderedJson j = engine::WriteFields(r);
    // Key order as the calls name them; floats short; enums by name; assets by path.
    EXPECT_EQ(j.begin().key(), "level");
    // Widened to double, 0.1f is about 0.100000001, so a plain conversion would write the long
    // form. The short text must still read back to the same float.
    EXPECT_EQ(engine::Json::Dump(j["volume"]), "0.1");
    EXPECT_EQ(j["mood"], "Angry");
    EXPECT_EQ(j["counter"], "Events/OnWin");
    EXPECT_EQ(j["items"][1]["id"], "pear");

    Record back;
    // The result is 0 when there is nothing to report.
    EXPECT_EQ(engine::ReadFields(j, back, "save.json"), 0);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.coins, 4000000000u);
    EXPECT_EQ(back.big, -(1LL << 40));
    EXPECT_EQ(back.volume, 0.1f);
    EXPECT_EQ(back.ratio, 1.0 / 3);
    EXPECT_FALSE(back.sound);
    EXPECT_EQ(back.name, "Zoë");
    EXPECT_EQ(back.mood, Mood::Angry);
    EXPECT_EQ(back.v2, r.v2);
    EXPECT_EQ(back.v3, r.v3);
    EXPECT_EQ(back.color, r.color);
    EXPECT_EQ(back.items, r.items);
    EXPECT_EQ(back.flags, r.flags);
    EXPECT_EQ(back.words, r.words);
    EXPECT_EQ(back.scores, r.scores);
    EXPECT_EQ(back.extra, r.extra);
    EXPECT_EQ(back.best, r.best);
    // Compares identity, not content: the written path must lead back to the very instance that
    // was saved.
    EXPECT_TRUE(back.counter.SameAs(r.counter));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(FieldsTest, KeysNotGivenKeepTheirDefaultsAndOtherFormsRead) {
    Record r;
    // Accepted forms that the writer does not use: 3.0 is whole and so counts as an integer, an
    // enum may be given by its number, a Vec3 may have two numbers, and a vector may name only
    // some of its parts.
    EXPECT_EQ(engine::ReadFields(J(R"({"level": 3.0, "mood": 5, "v3": [4, 5], "color": "#336699",
                                       "v2": {"y": 7}})"),
                                 r, "save.json"),
              0);
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.mood, Mood::Angry);
    EXPECT_EQ(r.v3, Vec3(4, 5, 0));
    EXPECT_EQ(r.v2, Vec2(0, 7));
    // The hex pair 66 is 102, and 102 / 255 = 0.4. Six digits give no alpha, so it is 1.
    EXPECT_FLOAT_EQ(r.color.g, 0.4f);
    EXPECT_EQ(r.color.a, 1.0f);
    EXPECT_EQ(r.name, "anon");
    EXPECT_EQ(r.volume, 0.5f);
    EXPECT_TRUE(r.sound);
}

TEST_F(FieldsTest, AWrongValueIsOneLineNamingFileAndFieldAndKeepsTheValue) {
    struct Case {
        const char* json;
        const char* line;
    };
    // Each text has one fault. Names inside lists and nested structs are given as a full path,
    // such as items[0].count, so that the user can find the place in the file.
    const Case cases[] = {
        {R"({"level": "ten"})", "save.json: field 'level': expected an integer, got a text \"ten\""},
        {R"({"level": 2.5})", "save.json: field 'level': expected an integer, got a number 2.5"},
        {R"({"coins": -1})", "save.json: field 'coins': value -1 is out of range"},
        {R"({"sound": 1})", "save.json: field 'sound': expected true or false, got an integer 1"},
        {R"({"volume": "loud"})", "save.json: field 'volume': expected a number"},
        {R"({"mood": "Happy"})", "save.json: field 'mood': unknown value 'Happy' (one of Calm, Angry)"},
        {R"({"v2": [1]})", "save.json: field 'v2': expected a list of 2 numbers"},
        {R"({"v3": {"w": 1}})", "save.json: field 'v3': unknown part 'w'"},
        {R"({"color": "#GG0000"})", "save.json: field 'color': expected a colour"},
        {R"({"items": [{"id": "a", "count": "x"}]})",
         "save.json: field 'items[0].count': expected an integer"},
        {R"({"items": [{"id": "a", "colour": 1}]})", "save.json: unknown field 'items[0].colour'"},
        {R"({"best": 3})", "save.json: field 'best': expected an object"},
        {R"({"colour": 1})", "save.json: unknown field 'colour'"},
        {R"({"counter": 5})", "save.json: field 'counter': expected a resource path"},
        {R"({"counter": "Events/Nope"})", "save.json: field 'counter': missing asset 'Events/Nope'"},
        {R"({"counter": "../Events/OnWin"})", "save.json: field 'counter': missing asset"},
        {R"({"scores": []})", "save.json: field 'scores': expected an object"},
        {R"({"words": "a"})", "save.json: field 'words': expected a list"},
    };
    // Each case starts with an empty log and a fresh record, so neither lines nor values carry
    // over.
    for (const Case& c : cases) {
        log.Clear();
        Record r;
        engine::ReadFields(J(c.json), r, "save.json");
        auto errors = log.Errors();
        // The refused path adds its own line before the field's.
        ASSERT_FALSE(errors.empty()) << c.json;
        // True only if the error starts with the expected line, so a case may leave off the end of
        // the message.
        EXPECT_EQ(errors.back().rfind(c.line, 0), 0u) << c.json << "\n got: " << errors.back();
        // One line per fault, except for the case whose path contains "..", which gives two.
        EXPECT_EQ(errors.size(), std::string(c.json).find("..") == std::string::npos ? 1u : 2u) << c.json;
        // The record still holds its defaults: 2.5 is not cut to 2, and -1 does not wrap to a huge
        // unsigned number.
        EXPECT_EQ(r.level, 1);
        EXPECT_EQ(r.coins, 0u);
        EXPECT_EQ(r.name, "anon");
        EXPECT_EQ(r.mood, Mood::Calm);
    }
}

TEST_F(FieldsTest, ReferencesIntoATreeNeedATemplate) {
    TestLink link;
    // The text names an object and a component on it, which can be found only inside a template's
    // tree. A plain read has no such tree, so the field stays empty.
    engine::ReadFields(J(R"({"target": "Panel#TestProbe"})"), link, "save.json");
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("save.json: field 'target': a reference to an object needs a template"));
    EXPECT_FALSE(link.target);
}

}  // namespace
}  // namespace enginetest
