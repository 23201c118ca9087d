/*
 * Supplies small components, one asset and an enum that template data can name, set and call.
 * Fields ties JSON keys to members, and the macros at the end register the classes, the enum and
 * the callable methods by name. TestProbe writes its wake calls to the shared list behind Calls(),
 * which grows until a test clears it. The other components mostly hold values and references for
 * tests to read back.
 */
#pragma once
// Component and asset classes the data layer's tests build from templates.
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataAsset.h"
#include "engine/data/Fields.h"
#include "engine/data/Response.h"
#include "engine/data/Template.h"
#include "engine/runtime/GameObject.h"

namespace enginetest {

// Lifecycle calls in the order they happened: "Awake <label>", "OnEnable <label>".
inline std::vector<std::string>& Calls() {
    // A static in an inline function is one object for the whole program, so each file that
    // includes this header sees the same list.
    static std::vector<std::string> calls;
    return calls;
}

// The gap in the values matters: reading Angry by its position would give 1 and not 5.
enum class Mood { Calm = 0, Angry = 5 };

// Awake and OnEnable both log the label, so an entry such as "Awake close" also shows that the
// fields were set before the object woke.
class TestProbe : public engine::Component {
public:
    std::string label;
    void Fields(engine::Fields& f) override { f("label", label); }

protected:
    void Awake() override { Calls().push_back("Awake " + label); }
    void OnEnable() override { Calls().push_back("OnEnable " + label); }
};

// Where its object stood when it woke, in world units.
class TestWhere : public engine::Component {
public:
    // Taken once in Awake, so it shows whether the object had its final placement by then.
    engine::Vec3 awakePosition;
    bool awoken = false;

protected:
    void Awake() override {
        awakePosition = transform().position();
        awoken = true;
    }
};

// A reference to a probe, for scopes (nested templates, scenes, clones).
class TestLink : public engine::Component {
public:
    engine::Ref<TestProbe> target;
    engine::Ref<engine::GameObject> outside;
    void Fields(engine::Fields& f) override {
        f("target", target);
        f("outside", outside);
    }
};

class TestBlinker : public engine::Component {
public:
    // These defaults stay when the data omits a field or gives a bad value: a count of "many" is
    // refused and leaves 3.
    float interval = 0.5f;
    int count = 3;
    bool loud = false;
    std::string text = "hi";
    Mood mood = Mood::Calm;
    engine::Vec2 offset;
    engine::Vec3 dir;
    engine::Color tint;
    std::vector<int> steps;
    engine::Ref<engine::GameObject> body;
    engine::Ref<TestProbe> probe;
    engine::Ref<engine::Transform> pivot;
    engine::Ref<engine::Template> spawn;
    engine::ResponseList onBlink;

    // The strings are the keys used in template JSON. A key that is not listed here is reported as
    // an unknown field.
    void Fields(engine::Fields& f) override {
        f("interval", interval);
        f("count", count);
        f("loud", loud);
        f("text", text);
        f("mood", mood);
        f("offset", offset);
        f("dir", dir);
        f("tint", tint);
        f("steps", steps);
        f("body", body);
        f("probe", probe);
        f("pivot", pivot);
        f("spawn", spawn);
        f("onBlink", onBlink);
    }
};

class TestCounter : public engine::DataAsset {
public:
    int step = 1;
    // value and loaded are not listed in Fields, so they don't come from data. Raise adds step to
    // value: with the default step, two calls give 2.
    int value = 0;
    engine::Ref<TestCounter> next;
    void Raise() { value += step; }
    void Fields(engine::Fields& f) override {
        f("step", step);
        f("next", next);
    }

protected:
    void OnLoaded() override { loaded = true; }

public:
    bool loaded = false;
};

// Methods data calls, one per argument kind.
class TestShop : public engine::Component {
public:
    int bought = 0;
    float volume = 0;
    std::string said;
    bool flag = false;
    engine::Vec2 point;
    engine::Ref<engine::GameObject> shown;
    int pings = 0;
    engine::Ref<TestCounter> counter;
    engine::ResponseList onDone;

    // Buy adds up while the other setters overwrite, so bought also reveals a call that ran twice:
    // Buy(3) run twice leaves 6.
    void Buy(int n) { bought += n; }
    void SetVolume(float v) { volume = v; }
    void Say(const std::string& s) { said = s; }
    void Toggle(bool b) { flag = b; }
    void Point(engine::Vec2 p) { point = p; }
    void Show(engine::GameObject* go) { shown = go; }
    void Ping() { ++pings; }
    void Use(engine::Ref<TestCounter> c) { counter = c; }
    // Just onDone is read from data. The other members change through the methods above, so a
    // changed value is proof of a call.
    void Fields(engine::Fields& f) override { f("onDone", onDone); }
};

}  // namespace enginetest

// Registration uses qualified names, but data names the types without the namespace, as in
// "TestProbe". A new component needs its own line here before a template can use it, and so does
// each method that a response calls.
ENGINE_ENUM(enginetest::Mood, {"Calm", enginetest::Mood::Calm}, {"Angry", enginetest::Mood::Angry})
ENGINE_COMPONENT(enginetest::TestProbe)
ENGINE_COMPONENT(enginetest::TestLink)
ENGINE_COMPONENT(enginetest::TestWhere)
ENGINE_COMPONENT(enginetest::TestBlinker)
ENGINE_COMPONENT(enginetest::TestShop)
ENGINE_ASSET(enginetest::TestCounter)
ENGINE_METHOD(enginetest::TestShop, Buy)
ENGINE_METHOD(enginetest::TestShop, SetVolume)
ENGINE_METHOD(enginetest::TestShop, Say)
ENGINE_METHOD(enginetest::TestShop, Toggle)
ENGINE_METHOD(enginetest::TestShop, Point)
ENGINE_METHOD(enginetest::TestShop, Show)
ENGINE_METHOD(enginetest::TestShop, Ping)
ENGINE_METHOD(enginetest::TestShop, Use)
ENGINE_METHOD(enginetest::TestCounter, Raise)
