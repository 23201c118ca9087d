/*
 * Follows a Template from its JSON through Instantiate to a live tree of objects, and does the
 * same for copies of live objects. The checks look at field values, at references by address, at
 * the order in which components wake and at the exact error lines for bad content. Test components
 * record their wake-ups in the shared Calls() list, which the fixture empties before each test and
 * some tests empty again midway. Bad parts of a template cost a log line and are left out while
 * the rest of the tree is built.
 */
#include "engine/data/Template.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DataTest.h"
#include "TestTypes.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/runtime/Layers.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Instantiate;
using engine::OrderedJson;
using engine::Quat;
using engine::Resources;
using engine::Template;
using engine::Vec3;

// The path is relative to go and must exist. ASSERT_ macros need a void function, so a miss is
// recorded with EXPECT and the pointer is used right after.
GameObject& Child(const GameObject& go, const std::string& path) {
    engine::Transform* t = go.transform().Find(path);
    EXPECT_TRUE(t) << path;
    return t->gameObject();
}

// Finds a component by object path, where "." stands for go itself as in template references.
template <class T>
T& ComponentOf(const GameObject& go, const std::string& path) {
    // Child returns a mutable reference, so the cast gives both branches the same type; without it
    // the result would be const.
    T* c = (path == "." ? const_cast<GameObject&>(go) : Child(go, path)).GetComponent<T>();
    EXPECT_TRUE(c) << path;
    return *c;
}

// Rotated and scaled positions carry rounding errors, so each axis is compared with a tolerance of
// 1e-4.
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// The second argument is the name that error lines begin with, as the expected "Inline.json: ..."
// texts show.
Template Inline(const char* json) {
    return Template(OrderedJson::parse(json), "Inline.json");
}

class TemplateTest : public RuntimeTest {
protected:
    // Calls() outlives a single test, so wake-ups left by an earlier one would otherwise show up
    // in the exact lists compared below.
    TemplateTest() { Calls().clear(); }
};

TEST_F(TemplateTest, FieldsAndReferencesAreSetAndTheTreeWakesInPreOrder) {
    GameObject* popup = Instantiate(Resources::Load<Template>("PopupUi/Popup"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_EQ(popup->name, "Popup(Clone)");
    EXPECT_EQ(popup->layer, engine::Layers::NameToLayer("UI"));
    EXPECT_EQ(popup->tag, "Popup");
    EXPECT_EQ(popup->transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(popup->transform().localScale(), Vec3(2, 2, 1));

    auto& b = ComponentOf<TestBlinker>(*popup, ".");
    EXPECT_EQ(b.TypeName(), "TestBlinker");
    EXPECT_EQ(b.interval, 0.25f);
    EXPECT_EQ(b.count, 7);
    EXPECT_TRUE(b.loud);
    EXPECT_EQ(b.text, "blink");
    EXPECT_EQ(b.mood, Mood::Angry);
    EXPECT_EQ(b.offset, engine::Vec2(1, 2));
    EXPECT_EQ(b.dir, Vec3(1, 2, 3));
    // Alpha comes from a byte value, 128 of 255, so the expected number is written as that
    // division and not as 0.5.
    EXPECT_EQ(b.tint, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(b.steps, (std::vector<int>{1, 2, 3}));
    // References are compared by address: they must point at the objects of this very instance,
    // not at equal ones elsewhere.
    EXPECT_EQ(b.body.get(), &Child(*popup, "Panel"));
    EXPECT_EQ(b.probe.get(), &ComponentOf<TestProbe>(*popup, "Panel/BtnClose"));
    EXPECT_EQ(b.probe->label, "close");
    EXPECT_EQ(b.pivot.get(), &Child(*popup, "Panel/BtnClose").transform());
    // spawn refers to an asset, not to an object in the tree, so it is the same cached template
    // that Load returns.
    EXPECT_TRUE(b.spawn.SameAs(Resources::Load<Template>("PopupUi/Coin")));
    // The event was wired by the template. Invoking it reaches the shop on Panel, which proves
    // that the listener was bound to this instance.
    b.onBlink.Invoke();
    EXPECT_EQ(ComponentOf<TestShop>(*popup, "Panel").bought, 3);

    // The nested template keeps its own paths and takes the overrides of its entry.
    GameObject& coin = Child(*popup, "Coin2");
    EXPECT_EQ(coin.transform().localPosition(), Vec3(5, 0, 0));
    // "Shine" is looked up from the coin's own root. From the popup's root the same object would
    // be "Coin2/Shine".
    EXPECT_EQ(ComponentOf<TestLink>(coin, ".").target.get(), &ComponentOf<TestProbe>(coin, "Shine"));
    // The exact number of "Items" is left open: it must be 8 or higher and lead back to the name.
    EXPECT_GE(coin.layer, 8);
    EXPECT_EQ(engine::Layers::LayerToName(coin.layer), "Items");

    // Pre-order, Awake then OnEnable per component; the inactive branch waits.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Awake panel", "OnEnable panel", "Awake close", "OnEnable close",
                                        "Awake coin", "OnEnable coin", "Awake shine", "OnEnable shine"}));
    // Emptied first, so the next list holds just what activating Hidden sets off.
    Calls().clear();
    Child(*popup, "Hidden").SetActive(true);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Awake hidden", "OnEnable hidden", "Awake inner", "OnEnable inner"}));
}

TEST_F(TemplateTest, BadContentIsOneLineEachNamingFileAndPlaceAndTheRestIsBuilt) {
    GameObject* go = Instantiate(Resources::Load<Template>("PopupUi/Broken"));
    ASSERT_TRUE(go);
    auto errors = log.Errors();
    // Sorting makes the comparison independent of the order in which the builder meets the faults.
    std::sort(errors.begin(), errors.end());
    // Each line reads file, place, problem. A place is an object path, with "." for the root, and
    // "#" with the component type when the fault lies inside a component.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "PopupUi/Broken.json: .: unknown component type 'NoSuchThing'",
                  "PopupUi/Broken.json: Panel/BtnClose#TestBlinker: field 'body': unknown reference "
                  "\"Nowhere\": no object 'Nowhere'",
                  "PopupUi/Broken.json: Panel/BtnClose#TestBlinker: field 'count': expected an integer, got "
                  "a text \"many\"",
                  "PopupUi/Broken.json: Panel/BtnClose#TestBlinker: unknown field 'colour'",
              }));
    auto& b = ComponentOf<TestBlinker>(*go, "Panel/BtnClose");
    // Neither refused value reaches its field: "many" does not alter count, and body stays empty
    // instead of pointing at some other object.
    EXPECT_EQ(b.count, 3);
    EXPECT_FALSE(b.body);
}

TEST_F(TemplateTest, ReferencesOfTheWrongKindAreRefused) {
    struct Case {
        const char* ref;
        const char* why;
    };
    // The texts tell apart a target that exists but has the wrong kind ("is a TestShop on
    // 'Panel'") from one that cannot be found ("unknown reference"), and the latter also says
    // which half failed, object or component.
    const Case cases[] = {
        {"Panel#TestShop", "reference \"Panel#TestShop\" is a TestShop on 'Panel', not a TestProbe"},
        {"Empty", "reference \"Empty\" is the object 'Empty', not a TestProbe"},
        {"Empty#TestProbe", "unknown reference \"Empty#TestProbe\": 'Empty' has no TestProbe"},
        {"Panel#Nope", "unknown reference \"Panel#Nope\": unknown component type 'Nope'"},
        {"Panel/Deeper", "unknown reference \"Panel/Deeper\": no object 'Panel/Deeper'"},
        {"Panel#TestCounter", "unknown component type 'TestCounter'"},
    };
    for (const Case& c : cases) {
        log.Clear();
        OrderedJson j = OrderedJson::parse(R"({"name": "Root", "children": [
            {"name": "Panel", "components": [{"type": "TestShop"}, {"type": "TestProbe"}]}, {"name": "Empty"}]})");
        // The outer braces are the list, the next pair is its one component object, and the inner
        // ones are its key and value pairs. The probe field takes the reference under test.
        j["components"] = OrderedJson::array({{{"type", "TestBlinker"}, {"probe", c.ref}}});
        GameObject* go = Instantiate(Template(j, "Refs.json"));
        ASSERT_TRUE(go);
        // One bad reference gives exactly one line, and the object is built all the same.
        EXPECT_EQ(log.ErrorCount(), 1) << c.ref;
        EXPECT_TRUE(log.Has("Refs.json: .#TestBlinker: field 'probe': ")) << c.ref;
        EXPECT_TRUE(log.Has(c.why)) << c.ref << "\n got: " << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
    log.Clear();
    // A plain object reference to a component's path names the component's object; "." is the root.
    GameObject* go =
        Instantiate(Inline(R"({"name": "R", "components": [{"type": "TestBlinker", "body": "Kid#TestProbe",
        "probe": ".#TestProbe"}, {"type": "TestProbe"}], "children": [{"name": "Kid", "components": [{"type": "TestProbe"}]}]})"));
    // body is an object field, so "Kid#TestProbe" is accepted and yields Kid. probe is a component
    // field and needs the part after "#" to say which component of the root is meant.
    auto& b = ComponentOf<TestBlinker>(*go, ".");
    EXPECT_EQ(b.body.get(), &Child(*go, "Kid"));
    EXPECT_EQ(b.probe.get(), &ComponentOf<TestProbe>(*go, "."));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TemplateTest, LoopsSyntaxErrorsAndMissingTemplatesAreErrorLines) {
    GameObject* loop = Instantiate(Resources::Load<Template>("PopupUi/Loop"));
    ASSERT_TRUE(loop);
    // The inclusion of itself is dropped, while the outer object is still built, now without
    // children.
    EXPECT_EQ(loop->transform().childCount(), 0);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("PopupUi/Loop.json: Loop: template 'PopupUi/Loop' includes itself"));

    log.Clear();
    // A syntax error already fails the Load, so there is no template to instantiate, unlike bad
    // content, which shows up when the tree is built.
    EXPECT_FALSE(Resources::Load<Template>("PopupUi/Syntax"));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Has("PopupUi/Syntax.json: line 4, column 1: syntax error")) << log.Errors().front();

    log.Clear();
    // An empty handle may be passed on directly: Instantiate logs it and returns nullptr.
    EXPECT_EQ(Instantiate(Resources::Load<Template>("PopupUi/Nothing")), nullptr);
    EXPECT_TRUE(log.Has("Instantiate: the template is missing"));

    log.Clear();
    // Five separate faults in one tree: an unknown key, a transform given as a component, an entry
    // that is no object, a missing nested template and a tag of the wrong type.
    GameObject* go =
        Instantiate(Inline(R"({"name": "R", "colour": 1, "components": [{"type": "Transform"}, 7],
        "children": [{"template": "PopupUi/Nothing", "name": "Gone"}, {"template": "PopupUi/Coin", "tag": 3}]})"));
    ASSERT_TRUE(go);
    // "Gone" has no template and is left out. The coin stays although its tag override was
    // refused.
    EXPECT_EQ(go->transform().childCount(), 1);
    auto errors = log.Errors();
    std::sort(errors.begin(), errors.end());
    // Component indexes count from 0, so components[1] is the 7. The coin's bad tag is reported
    // under Inline.json, since the override stands there and not in the coin's own file.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Inline.json: . components[1]: expected {\"type\": \"<component type>\", ...}, got an "
                  "integer 7",
                  "Inline.json: .: 'Transform' is a transform; give it as \"transform\"",
                  "Inline.json: .: unknown key 'colour'",
                  "Inline.json: Coin: expected a text tag, got an integer 3",
                  "Inline.json: Gone: missing template 'PopupUi/Nothing'",
              }));
}

TEST_F(TemplateTest, ATemplatePastTheDepthOrSizeCapIsOneErrorNamingTheFile) {
    TempDir dir;
    const size_t deep = 200000;
    dir.Write("PopupUi/Deep.json", "{\"name\": \"Deep\",\n \"children\": " + std::string(deep, '[') +
                                       std::string(deep, ']') + "}");
    // The size counts the whole file: 10 characters before the x run and 2 after it make 33554432
    // + 12 = 33554444 bytes.
    dir.Write("PopupUi/Huge.json", "{\"name\": \"" + std::string(size_t(32) << 20, 'x') + "\"}");
    Resources::SetRoot(dir.Path());
    struct Case {
        const char* path;
        const char* line;
    };
    for (const Case& c :
         {Case{"PopupUi/Deep", "PopupUi/Deep.json: line 2, column 141: nested deeper than 128"},
          Case{"PopupUi/Huge", "PopupUi/Huge.json: 33554444 bytes, over the limit of 33554432"}}) {
        log.Clear();
        EXPECT_FALSE(Resources::Load<Template>(c.path));
        EXPECT_EQ(log.ErrorCount(), 1);
        // The message is cut to 200 characters in case an error line quotes the huge content.
        EXPECT_TRUE(log.Has(c.line)) << (log.Errors().empty() ? "" : log.Errors()[0].substr(0, 200));
    }
    // The root goes back to the fixtures before dir leaves scope, so it does not keep pointing at
    // the temporary folder.
    Resources::SetRoot(FixtureContent());
}

TEST_F(TemplateTest, PlacementUnderAParentKeepsLocalOrWorldValues) {
    // The parent moves, turns and scales at once, so mixing up local and world values changes the
    // result in every one of these respects.
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 2});
    Template tpl = Inline(R"({"name": "T", "components": [{"type": "TestWhere"}],
        "transform": {"localPosition": [1, 2, 0], "localScale": [3, 3, 3]}})");

    struct Case {
        const char* what;
        GameObject* go;
        Vec3 position, lossyScale;
        float angle;  // world rotation about z, degrees
    };
    // Under the parent, local (1, 2, 0) is scaled to (2, 4, 0), turned by 90 degrees to (-4, 2, 0)
    // and moved by 10 to (6, 2, 0), with scale 3 * 2 = 6. Passing true keeps the template's
    // numbers as world values instead. An explicit position and rotation are world values too, but
    // the scale there stays local and so comes out as 6.
    const Case cases[] = {
        {"no parent", Instantiate(tpl), {1, 2, 0}, {3, 3, 3}, 0},
        {"local under parent", Instantiate(tpl, &parent->transform()), {6, 2, 0}, {6, 6, 6}, 90},
        {"world under parent", Instantiate(tpl, &parent->transform(), true), {1, 2, 0}, {3, 3, 3}, 0},
        {"at position",
         Instantiate(tpl, Vec3(5, 5, 0), Quat::Euler({0, 0, 45}), &parent->transform()),
         {5, 5, 0},
         {6, 6, 6},
         45},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.go) << c.what;
        engine::Transform& t = c.go->transform();
        ExpectNear(t.position(), c.position, c.what);
        ExpectNear(t.lossyScale(), c.lossyScale, c.what);
        // The difference is taken around the circle, so an angle read back as just under 360 still
        // counts as close to 0.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(t.eulerAngles().z, c.angle), 0, 1e-3) << c.what;
        // Awake already saw the final placement.
        ExpectNear(c.go->GetComponent<TestWhere>()->awakePosition, c.position, c.what);
    }
    // All four instances were made while the table was filled, and the first has no parent, which
    // leaves three children.
    EXPECT_EQ(parent->transform().childCount(), 3);
}

TEST_F(TemplateTest, InstantiatingUnderAnInactiveParentWaitsForActivation) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // The coin itself is active, but its parent is not, so neither it nor its child may wake yet.
    GameObject* coin = Instantiate(Resources::Load<Template>("PopupUi/Coin"), &parent->transform());
    ASSERT_TRUE(coin);
    EXPECT_TRUE(Calls().empty());
    parent->SetActive(true);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Awake coin", "OnEnable coin", "Awake shine", "OnEnable shine"}));
}

// Left out of ENGINE_COMPONENT on purpose, to give the copy below a component type it cannot
// reproduce.
struct Unregistered : engine::Component {};

TEST_F(TemplateTest, ACopyOfALiveObjectPointsIntoItselfAndOutsideAsBefore) {
    GameObject* popup = Instantiate(Resources::Load<Template>("PopupUi/Popup"));
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideShop = outside->AddComponent<TestShop>();
    auto& b = ComponentOf<TestBlinker>(*popup, ".");
    // A second listener whose target lies outside the popup, next to the one from the template
    // that points inside.
    b.onBlink.Add(engine::Ref<engine::Object>(outsideShop), "Buy", 1);
    b.count = 42;  // a live change the copy takes
    ComponentOf<TestLink>(*popup, "Coin2").outside = outside;
    Child(*popup, "Panel").AddComponent<Unregistered>();
    popup->transform().SetLocalEulerAngles({0, 0, 30});
    // Drops the wake-ups of the original, so the list checked below belongs to the copy.
    Calls().clear();

    GameObject* copy = Instantiate(*popup);
    ASSERT_TRUE(copy);
    EXPECT_EQ(log.ErrorCount(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
    // Skipping an unregistered component is logged, but not as an error: the error count above is
    // 0.
    EXPECT_TRUE(log.Has("is not registered and is not copied"));
    EXPECT_EQ(copy->name, "Popup(Clone)(Clone)");
    EXPECT_EQ(copy->layer, popup->layer);
    EXPECT_EQ(copy->transform().localEulerAngles(), Vec3(0, 0, 30));
    // The same order as for a fresh instance. Hidden is copied as inactive, so its branch is
    // missing from the list.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Awake panel", "OnEnable panel", "Awake close", "OnEnable close",
                                        "Awake coin", "OnEnable coin", "Awake shine", "OnEnable shine"}));

    auto& cb = ComponentOf<TestBlinker>(*copy, ".");
    EXPECT_EQ(cb.count, 42);
    EXPECT_EQ(cb.mood, Mood::Angry);
    // References into the original's tree are redirected to the matching parts of the copy. Assets
    // such as spawn, and objects outside the tree, stay the same ones.
    EXPECT_EQ(cb.body.get(), &Child(*copy, "Panel"));
    EXPECT_EQ(cb.probe.get(), &ComponentOf<TestProbe>(*copy, "Panel/BtnClose"));
    EXPECT_EQ(cb.pivot.get(), &Child(*copy, "Panel/BtnClose").transform());
    EXPECT_TRUE(cb.spawn.SameAs(b.spawn));
    auto& coinLink = ComponentOf<TestLink>(*copy, "Coin2");
    EXPECT_EQ(coinLink.target.get(), &ComponentOf<TestProbe>(*copy, "Coin2/Shine"));
    EXPECT_EQ(coinLink.outside.get(), outside);
    EXPECT_FALSE(Child(*copy, "Hidden").activeSelf());
    // The original's Panel has a fourth component, the unregistered one.
    EXPECT_EQ(Child(*copy, "Panel").components().size(), 3u);  // transform, shop, probe

    ASSERT_EQ(cb.onBlink.size(), 2u);
    // One call tells both listeners apart: the inner one adds 3 to the copy's shop and leaves the
    // popup's at 0, the outer one adds 1 to the shop both trees share.
    cb.onBlink.Invoke();
    EXPECT_EQ(ComponentOf<TestShop>(*copy, "Panel").bought, 3);
    EXPECT_EQ(ComponentOf<TestShop>(*popup, "Panel").bought, 0);
    EXPECT_EQ(outsideShop->bought, 1);

    // A copy of a component gives the copy's matching component.
    TestShop* shopCopy = Instantiate(ComponentOf<TestShop>(*popup, "Panel"));
    ASSERT_TRUE(shopCopy);
    EXPECT_EQ(shopCopy->gameObject().name, "Panel(Clone)");
    EXPECT_NE(shopCopy, &ComponentOf<TestShop>(*popup, "Panel"));
}

TEST_F(TemplateTest, ACopyWithoutParentTakesTheWorldPlacementOfTheOriginal) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* kid = GameObject::Create("Kid", &parent->transform());
    kid->transform().SetLocalPosition({1, 0, 0});
    // The kid sits at 10 + 1 = 11 in the world. Without a parent the copy takes that place, since
    // keeping the local 1 would make it jump.
    GameObject* rooted = Instantiate(*kid);
    ExpectNear(rooted->transform().position(), {11, 0, 0}, "copy at the root");
    EXPECT_EQ(rooted->transform().parent(), nullptr);
    // With a parent the local value 1 is kept, now measured from the kid at 11, which gives 12.
    GameObject* under = Instantiate(*kid, &kid->transform());
    ExpectNear(under->transform().position(), {12, 0, 0}, "copy keeps local values");
    // Passing true holds the world position at 11 instead, whatever the new parent's place.
    GameObject* world = Instantiate(*kid, &kid->transform(), true);
    ExpectNear(world->transform().position(), {11, 0, 0}, "copy keeps world values");
}

TEST_F(TemplateTest, DestroyedCopiesAndTemplatesLeaveNoHandles) {
    GameObject* popup = Instantiate(Resources::Load<Template>("PopupUi/Popup"));
    engine::Ref<TestBlinker> b(popup->GetComponent<TestBlinker>());
    // Taken out beforehand, because the component that holds this reference goes away with the
    // popup.
    engine::Ref<engine::GameObject> body = b->body;
    engine::Destroy(popup);
    // The handles are checked after a frame has run, which gives the destruction time to take
    // effect.
    Frame();
    EXPECT_FALSE(b);
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

// A component with fields named like the entry's own keys.
struct KeyNamesake : engine::Component {
    std::string type = "default";
    bool enabledFlag = false;
    void Fields(engine::Fields& f) override {
        // The field names are deliberately the two keys that a component entry uses itself, "type"
        // and "enabled".
        f("type", type);
        f("enabled", enabledFlag);
    }
};
// Registration makes the type name usable in a template's "type" key.
ENGINE_COMPONENT(KeyNamesake)

TEST_F(TemplateTest, AnEntrysTypeAndEnabledKeysAreNeverReadAsFieldsOfTheSameName) {
    // Directly in an entry, "type" picks the component and "enabled" switches it on or off. Fields
    // with those names can be set through the nested "fields" object, as the second entry does.
    GameObject* go = Instantiate(Inline(R"({"name": "A", "components": [
        {"type": "KeyNamesake", "enabled": false},
        {"type": "KeyNamesake", "fields": {"type": "nested", "enabled": true}}]})"));
    ASSERT_TRUE(go);
    auto all = go->GetComponents<KeyNamesake>();
    ASSERT_EQ(all.size(), 2u);
    // The first entry's "type" chose the component and left the field at its default, and its
    // "enabled" went to the component's own state.
    EXPECT_EQ(all[0]->type, "default");
    EXPECT_FALSE(all[0]->enabled());
    EXPECT_FALSE(all[0]->enabledFlag);
    EXPECT_EQ(all[1]->type, "nested");
    EXPECT_TRUE(all[1]->enabledFlag);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace enginetest
