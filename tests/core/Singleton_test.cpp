/*
 * Checks how the singleton base classes and the policies of SingletonComponent decide five things:
 * which of two copies is registered, whether a duplicate is destroyed, what a scene load, a
 * destroy and a quit do to the registration, and what the first use finds or creates. Observe
 * plays the same short scenes for any component type and fills an Outcome, and a table compares
 * that with the expected one. The registration is a static of each type, so every scene runs in an
 * App of its own. Two further tests cover the object that MonoSingleton makes for itself and
 * set-up code placed after the base's Awake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/PersistentSingleton.h"
#include "core/Singleton.h"
#include "core/StaticInstance.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SingletonComponent.h"
#include "support/TestApp.h"

namespace {

using engine::FirstUse;
using engine::GameObject;
using engine::SecondCopy;
using engine::SingletonComponent;
using engine::SingletonPolicy;

// One stand-in per policy the game uses.
class Registered : public game::StaticInstance<Registered> {};
class Sound : public game::Singleton<Sound> {};
class Loader : public game::PersistentSingleton<Loader> {};
class Ads : public game::MonoSingleton<Ads> {};
ENGINE_COMPONENT(Ads)
class Latest : public SingletonComponent<Latest> {};
// Differs from Loader in one column of the table: at quit this one keeps its registration.
class Keeper : public SingletonComponent<Keeper, SingletonPolicy{.secondCopy = SecondCopy::DestroysItself,
                                                                 .keptAcrossLoads = true}> {};
// A second copy neither takes over nor goes away; it lives on beside the registered first one.
class Tracker : public SingletonComponent<Tracker, SingletonPolicy{.secondCopy = SecondCopy::Stays,
                                                                   .keptAcrossLoads = true}> {};
class Lookup : public SingletonComponent<Lookup, SingletonPolicy{.firstUse = FirstUse::FindActive}> {};
class Screen : public SingletonComponent<Screen, SingletonPolicy{.firstUse = FirstUse::FindAny}> {};

// Other stands for a registration that is neither of the two copies, so an unexpected object shows
// up in the result instead of passing for None.
enum class Which { None, First, Second, Other };

// What a policy did in each scene of the table.
struct Outcome {
    // Taken before any frame runs, so it shows what waking alone decided.
    Which afterSecondWakes = Which::None;
    Which afterFrame = Which::None;  // the destroy phase ran: a duplicate's OnDestroy must not clear it
    bool secondDestroyed = false;
    bool firstSurvivesLoad = false;
    bool clearedWhenDestroyed = false;  // the holder's object destroyed, instance tests false
    bool clearedAtQuit = false;         // and the holder's object is to go
    bool findsActive = false;           // an active copy, unregistered, is what Instance() gives
    bool findsInactive = false;         // the only copy inactive: Instance() gives it
    bool createsWhenNone = false;

    // Defaulted, so a field added to Outcome takes part in the comparison without a change here;
    // the printer below has to be extended by hand.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this operator and prints both outcomes when a row fails.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{wakes " << int(o.afterSecondWakes) << ", frame " << int(o.afterFrame) << ", destroyed "
              << o.secondDestroyed << ", load " << o.firstSurvivesLoad << ", cleared "
              << o.clearedWhenDestroyed << ", quit " << o.clearedAtQuit << ", active " << o.findsActive
              << ", inactive " << o.findsInactive << ", creates " << o.createsWhenNone << "}";
}

// An app whose one build scene is built by a callback that adds nothing. Whatever is still there
// after LoadScene has therefore survived the load.
struct App {
    engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};

    App() {
        app.runtime().SetBuildScenes({"Empty"});
        app.runtime().SetSceneBuilder(
            [](const std::string&, std::vector<std::unique_ptr<GameObject>>&) { return true; });
    }
    template <class T>
    engine::Ref<T> Make(const char* name, bool active = true) {
        // The object is switched off before the component is added, so an inactive copy does not
        // wake and register itself.
        GameObject* go = GameObject::Create(name);
        go->SetActive(active);
        return engine::Ref<T>(go->AddComponent<T>());
    }
    void LoadScene() {
        engine::SceneManager::LoadSceneAsync(0);
        app.RunFrames(3);
    }
};

template <class T>
Which Registration(const engine::Ref<T>& first, const engine::Ref<T>& second) {
    // Reads the raw static and not Instance(), since a lookup could find or create a copy and
    // change what is being observed.
    if (!T::instance) return Which::None;
    if (T::instance.SameAs(first)) return Which::First;
    return T::instance.SameAs(second) ? Which::Second : Which::Other;
}

template <class T>
Outcome Observe() {
    Outcome o;
    {
        App a;
        auto first = a.Make<T>("First");
        // Both copies wake before the first frame. With Sound the result is First now and First
        // after the frame, and the second copy is gone by then.
        auto second = a.Make<T>("Second");
        o.afterSecondWakes = Registration(first, second);
        a.app.RunFrames(1);
        o.afterFrame = Registration(first, second);
        o.secondDestroyed = !second;
        a.LoadScene();
        // The check on first comes before the lookup, so Instance() is not called when the load
        // has taken the first copy away.
        o.firstSurvivesLoad = bool(first) && T::Instance().SameAs(first);
    }
    {
        App a;
        auto holder = a.Make<T>("Holder");
        engine::Destroy(&holder->gameObject());
        a.app.RunFrames(1);
        o.clearedWhenDestroyed = !T::instance;
    }
    {
        App a;
        auto holder = a.Make<T>("Holder");
        a.app.runtime().RequestQuit();
        a.app.RunFrames(1);
        o.clearedAtQuit =
            !T::instance && holder->gameObject().IsDestroyRequested();  // no frame runs after quit
    }
    {
        App a;
        auto active = a.Make<T>("Active");
        // Clears the registration while the copy stays alive, so the lookup has to fall back on
        // the policy's first-use rule. FindActive finds the copy again; policies without a search
        // give none.
        T::instance.reset();
        o.findsActive = T::Instance().SameAs(active);
    }
    {
        App a;
        auto inactive = a.Make<T>("Inactive", false);
        engine::Ref<T> got = T::Instance();
        o.findsInactive = got.SameAs(inactive);
        // A result other than the inactive copy must have been made by the lookup. For Ads this is
        // true and findsInactive false: its search passes over the inactive copy, and it makes a
        // new object.
        o.createsWhenNone = got && !got.SameAs(inactive);
    }
    return o;
}

TEST(Singleton, EachPolicyDecidesTheSecondCopyTheSceneLoadTheQuitAndTheFirstUse) {
    const Which F = Which::First, S = Which::Second;
    struct Case {
        const char* name;
        Outcome (*observe)();
        Outcome expected;
    };
    // Values are positional, in the order of Outcome's fields; reordering the fields would
    // silently shift the meaning of each row.
    const Case cases[] = {
        // wakes, frame, 2nd destroyed, survives load, cleared, quit, finds active, inactive, creates
        {"StaticInstance", Observe<Registered>, {S, S, false, false, true, true, false, false, false}},
        {"Singleton", Observe<Sound>, {F, F, true, false, true, true, false, false, false}},
        {"PersistentSingleton", Observe<Loader>, {F, F, true, true, true, true, false, false, false}},
        {"MonoSingleton", Observe<Ads>, {F, F, true, true, true, false, true, false, true}},
        {"last copy wins", Observe<Latest>, {S, S, false, false, true, false, false, false, false}},
        {"first wins and is kept", Observe<Keeper>, {F, F, true, true, true, false, false, false, false}},
        {"first wins, later ones stay",
         Observe<Tracker>,
         {F, F, false, true, true, false, false, false, false}},
        {"found when active", Observe<Lookup>, {S, S, false, false, true, false, true, false, false}},
        {"found when inactive too", Observe<Screen>, {S, S, false, false, true, false, true, true, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.observe(), c.expected) << c.name;
}

TEST(Singleton, AMonoSingletonMadeOnFirstUseIsOneKeptObjectNamedAfterItsClass) {
    App a;
    engine::Ref<Ads> made = Ads::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name, "Ads");
    EXPECT_TRUE(made->gameObject().scene()->isPersistent());
    EXPECT_TRUE(Ads::Instance().SameAs(made));
    int named = 0;
    // The second Instance() call must not have made another object, so the count of objects with
    // this name stays 1.
    a.app.runtime().ForEachObject([&](GameObject& go) { named += go.name == "Ads"; }, true);
    EXPECT_EQ(named, 1);
}

// A scene-bound Singleton whose own set-up, after the base's Awake, runs for the registered copy only.
class Counted : public game::Singleton<Counted> {
public:
    // Shared by all copies, so it counts set-ups over both loads; the test resets it before
    // starting.
    static inline int setUps = 0;

protected:
    void Awake() override {
        // The base has to run first, because it decides whether this copy is the registered one.
        // IsDuplicate() is asked after that decision.
        game::Singleton<Counted>::Awake();
        if (IsDuplicate()) return;
        ++setUps;
    }
};

TEST(Singleton, EachLoadOfASceneWithTwoCopiesRegistersOneAndSetsItUpOnce) {
    App a;
    // Replaces the empty builder from App's constructor. Each load now gets two new copies, handed
    // to the scene through roots, with Counted1 first and so the one that registers.
    a.app.runtime().SetSceneBuilder([](const std::string&, std::vector<std::unique_ptr<GameObject>>& roots) {
        for (const char* name : {"Counted1", "Counted2"}) {
            roots.push_back(GameObject::CreateDetached(name));
            roots.back()->AddComponent<Counted>();
        }
        return true;
    });
    Counted::setUps = 0;
    std::vector<engine::Ref<Counted>> registered;
    for (int load = 0; load < 2; ++load) {
        a.LoadScene();
        registered.push_back(Counted::Instance());
        ASSERT_TRUE(registered.back());
        EXPECT_EQ(registered.back()->gameObject().name, "Counted1");
        EXPECT_FALSE(a.app.Find("Counted2"));
    }
    EXPECT_FALSE(registered[0]);  // went with its scene; the next scene's copy took over
    // Two loads make four copies in all, and one copy per load gets past the duplicate check.
    EXPECT_EQ(Counted::setUps, 2);
}

}  // namespace
