/*
 * Binds method calls described in JSON to objects in a tree or to assets, then invokes them and
 * looks at the effects. A response carries a constant argument, passes on the caller's argument
 * when it is dynamic, or takes none. Binding happens while the template is instantiated, and there
 * a bad response is reported and left out; a dynamic argument can only be checked at invocation,
 * where a mismatch skips that one response. The last test reads a list with no tree at all, where
 * only assets can be targets.
 */
#include "engine/data/Response.h"

#include <gtest/gtest.h>

#include "DataTest.h"
#include "TestTypes.h"
#include "engine/data/Instantiate.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::OrderedJson;

// A root with a shop, a blinker holding the responses, and a child "Kid" with its own shop.
GameObject* Build(const char* responses) {
    OrderedJson j = OrderedJson::parse(R"({"name": "R", "components": [{"type": "TestShop"}],
        "children": [{"name": "Kid", "components": [{"type": "TestShop"}]}]})");
    // The braces become a JSON object because each inner pair starts with a string. The blinker is
    // added after the shop it refers to.
    j["components"].push_back({{"type", "TestBlinker"}, {"onBlink", OrderedJson::parse(responses)}});
    return engine::Instantiate(engine::Template(j, "Responses.json"));
}

class ResponseTest : public RuntimeTest {};

TEST_F(ResponseTest, ConstantArgumentsOfEveryKindReachTheirMethods) {
    // "#TestShop" and ".#TestShop" both mean the shop on the object that holds the list;
    // "Kid#TestShop" goes through the child, and "Kid" alone means the object itself.
    GameObject* go = Build(R"([
        {"target": "#TestShop", "method": "Buy", "arg": 3},
        {"target": ".#TestShop", "method": "SetVolume", "arg": 2},
        {"target": ".#TestShop", "method": "Say", "arg": "hello"},
        {"target": ".#TestShop", "method": "Toggle", "arg": true},
        {"target": ".#TestShop", "method": "Point", "arg": [1, 2]},
        {"target": ".#TestShop", "method": "Show", "arg": "Kid"},
        {"target": "Kid#TestShop", "method": "Ping"},
        {"target": "Kid", "method": "SetActive", "arg": false},
        {"asset": "Events/OnWin", "method": "Raise"},
        {"target": "#TestShop", "method": "Use", "arg": "Events/OnWin"}])");
    ASSERT_TRUE(go);
    // Checked before invoking, so these would be binding errors; the first one is printed to
    // explain a failure.
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
    auto* blinker = go->GetComponent<TestBlinker>();
    ASSERT_EQ(blinker->onBlink.size(), 10u);
    // Called without an argument, so each method gets the constant from its own entry.
    blinker->onBlink.Invoke();

    auto* shop = go->GetComponent<TestShop>();
    GameObject& kid = go->transform().GetChild(0)->gameObject();
    EXPECT_EQ(shop->bought, 3);
    // The JSON gives the integer 2, which a float method accepts.
    EXPECT_EQ(shop->volume, 2.0f);
    EXPECT_EQ(shop->said, "hello");
    EXPECT_TRUE(shop->flag);
    EXPECT_EQ(shop->point, engine::Vec2(1, 2));
    // The name "Kid" was resolved to this very object, not merely to one with the same name.
    EXPECT_EQ(shop->shown.get(), &kid);
    EXPECT_EQ(kid.GetComponent<TestShop>()->pings, 1);
    EXPECT_FALSE(kid.activeSelf());
    auto counter = engine::Resources::Load<TestCounter>("Events/OnWin");
    EXPECT_EQ(counter->value, 2);  // its step
    // The path string became an asset reference because that is what the method takes, and it ends
    // at the cached instance.
    EXPECT_TRUE(shop->counter.SameAs(counter));
}

TEST_F(ResponseTest, DynamicResponsesPassTheCallersArgument) {
    GameObject* go = Build(R"([
        {"target": "#TestShop", "method": "Buy", "dynamic": true},
        {"target": "#TestShop", "method": "Ping"}])");
    auto* shop = go->GetComponent<TestShop>();
    auto& list = go->GetComponent<TestBlinker>()->onBlink;
    std::vector<int> heard;
    engine::Connection c = list.AddListener([&](const engine::Argument& a) { heard.push_back(a.AsInt()); });
    list.Invoke(4);
    list.Invoke(5);
    // 4 + 5 = 9: both calls arrived with their own argument.
    EXPECT_EQ(shop->bought, 9);
    // Ping takes no argument and is not dynamic, so the caller's value is ignored and it still
    // runs twice.
    EXPECT_EQ(shop->pings, 2);
    EXPECT_EQ(heard, (std::vector<int>{4, 5}));

    // An argument of the wrong kind is an error line; the other responses still run.
    list.Invoke("six");
    EXPECT_EQ(shop->bought, 9);
    // The failed Buy stands before Ping in the list, so the third ping shows that the run went on.
    EXPECT_EQ(shop->pings, 3);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("TestShop on 'R(Clone)'.Buy takes an int, got a text"));

    // A float method takes ints and floats.
    engine::ResponseList volume;
    // Built by hand instead of from JSON: no constant argument, and dynamic set, so the value
    // given to Invoke is passed through.
    volume.responses.push_back(engine::Response{engine::Ref<engine::Object>(shop), "SetVolume", {}, true});
    volume.Invoke(0.25f);
    EXPECT_EQ(shop->volume, 0.25f);
    volume.Invoke(3);
    EXPECT_EQ(shop->volume, 3.0f);
}

TEST_F(ResponseTest, AResponseWhoseTargetIsDestroyedIsSkipped) {
    GameObject* go = Build(R"([
        {"target": "Kid#TestShop", "method": "Buy", "arg": 1},
        {"target": "#TestShop", "method": "Buy", "arg": 10}])");
    auto& list = go->GetComponent<TestBlinker>()->onBlink;
    engine::Destroy(&go->transform().GetChild(0)->gameObject());
    // Destruction is carried out with the frame; the list is invoked only after that.
    Frame();
    list.Invoke();
    // The total is 10 and not 11: the entry for the destroyed child adds nothing, and it logs
    // nothing either.
    EXPECT_EQ(go->GetComponent<TestShop>()->bought, 10);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ResponseTest, BadResponsesAreOneLineEachAndLeftOut) {
    struct Case {
        const char* response;
        const char* line;
    };
    // The kind must match the method: the integer 1 is not taken as true for Toggle. An argument
    // is needed exactly when the method takes one, and "arg" and "dynamic" exclude each other, as
    // do "target" and "asset".
    const Case cases[] = {
        {R"({"target": "#TestShop", "method": "Nope"})",
         "field 'onBlink[0]': TestShop on 'R' has no method 'Nope'"},
        {R"({"target": "#TestShop", "method": "Buy"})",
         "method 'Buy' takes an int; give \"arg\" or \"dynamic\": true"},
        {R"({"target": "#TestShop", "method": "Buy", "arg": "x"})",
         "field 'onBlink[0].arg': expected an integer, got a text \"x\""},
        {R"({"target": "#TestShop", "method": "Toggle", "arg": 1})",
         "method 'Toggle' takes a bool, got an integer 1"},
        {R"({"target": "#TestShop", "method": "Ping", "arg": 1})", "method 'Ping' takes no argument"},
        {R"({"target": "Nobody", "method": "Ping"})",
         "field 'onBlink[0].target': unknown reference \"Nobody\": no object 'Nobody'"},
        {R"({"target": "#TestShop", "method": "Show", "arg": "Nobody"})",
         "field 'onBlink[0].arg': unknown reference"},
        {R"({"target": "#TestShop", "method": "Buy", "arg": 1, "dynamic": true})",
         "either \"arg\" or \"dynamic\""},
        {R"({"target": "#TestShop", "method": "Ping", "colour": 1})", "unknown key 'colour' in a response"},
        {R"({"method": "Ping"})", "either a \"target\" in the tree or an \"asset\""},
        {R"({"asset": "Events/None", "method": "Raise"})",
         "field 'onBlink[0].asset': missing asset 'Events/None'"},
        {R"(3)", "field 'onBlink[0]': expected a response"},
    };
    for (const Case& c : cases) {
        log.Clear();
        // Each case is the only entry in its list, which is why the messages speak of onBlink[0].
        GameObject* go = Build((std::string("[") + c.response + "]").c_str());
        // A bad response does not spoil the object: the tree is still built, only the entry is
        // missing.
        ASSERT_TRUE(go);
        EXPECT_EQ(log.ErrorCount(), 1) << c.response;
        EXPECT_TRUE(log.Has(c.line)) << c.response
                                     << "\n got: " << (log.Errors().empty() ? "" : log.Errors()[0]);
        // The full prefix leads from the template's file name to the component in the tree and
        // then to the field.
        EXPECT_TRUE(log.Has("Responses.json: .#TestBlinker: field 'onBlink[0]")) << c.response;
        EXPECT_TRUE(go->GetComponent<TestBlinker>()->onBlink.empty()) << c.response;
    }
}

TEST_F(ResponseTest, ResponsesInADataAssetTargetOtherAssets) {
    // No tree here: only assets can be targets.
    engine::ResponseList list;
    engine::Fields::Context context;
    // Only the file name is set, for the messages; with no template in the context, "Panel" cannot
    // be looked up.
    context.file = "Asset.json";
    OrderedJson j = OrderedJson::parse(R"({"list": [{"asset": "Events/OnWin", "method": "Raise"},
        {"target": "Panel", "method": "SetActive", "arg": true}]})");
    engine::Fields f(engine::Fields::Mode::Read, context, &j, nullptr);
    // The same call a type's own Fields method would make, with the key under which the list is
    // stored.
    f("list", list);
    // The good entry survives its bad neighbour, whose message still gives its position in the
    // JSON, list[1].
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("Asset.json: field 'list[1].target': a reference to an object needs a template"));
    list.Invoke();
    // The fixture emptied the cache, so the counter started at 0 and one raise adds its step of 2.
    EXPECT_EQ(engine::Resources::Load<TestCounter>("Events/OnWin")->value, 2);
}

}  // namespace
}  // namespace enginetest
