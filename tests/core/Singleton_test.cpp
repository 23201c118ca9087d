/*
 * Compares four base classes for services by what they do with a second copy, a destroyed object,
 * a scene load or a quit. StaticInstance takes the latest copy, the others keep the first and
 * remove later ones, and MonoSingleton also creates its object when asked for one. The instance is
 * held per type and can outlast a test, so every test uses a type of its own.
 */
#include <gtest/gtest.h>

#include "core/MonoSingleton.h"
#include "core/PersistentSingleton.h"
#include "core/Singleton.h"
#include "core/StaticInstance.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"

namespace {

using engine::GameObject;

class Registered : public game::StaticInstance<Registered> {};
class Sound : public game::Singleton<Sound> {};
class Loader : public game::PersistentSingleton<Loader> {};
class Ads : public game::MonoSingleton<Ads> {};
ENGINE_COMPONENT(Ads)

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() : runtime(clock) {}
    void Frame() {
        clock.Advance(1.0 / 60);
        runtime.Frame();
    }
    // Returns a reference that turns false once the object is destroyed, which the tests use to
    // see that a duplicate has gone; a plain pointer would dangle.
    template <class T>
    engine::Ref<T> Make(const char* name) {
        return engine::Ref<T>(GameObject::Create(name)->AddComponent<T>());
    }
    int Count(const char* name) {
        int n = 0;
        runtime.ForEachObject([&](GameObject& go) { n += go.name == name; }, true);
        return n;
    }

    // Declared before the runtime, whose constructor takes it: members are initialised in this
    // order.
    engine::FakeClock clock;
    engine::Runtime runtime;
};

TEST_F(SingletonTest, StaticInstanceIsSetAtCreationAndClearedAtQuit) {
    auto a = Make<Registered>("A");
    EXPECT_TRUE(Registered::Instance().SameAs(a));
    auto b = Make<Registered>("B");  // no duplicate test: the latest wins
    EXPECT_TRUE(Registered::Instance().SameAs(b));
    runtime.RequestQuit();
    // The quit request is carried out by the next frame.
    Frame();
    EXPECT_FALSE(Registered::Instance());
}

TEST_F(SingletonTest, TheFirstSingletonWinsAndAFreshOneRegistersOnceItIsGone) {
    auto first = Make<Sound>("Sound1");
    auto second = Make<Sound>("Sound2");
    Frame();
    EXPECT_TRUE(Sound::Instance().SameAs(first));
    EXPECT_FALSE(second);
    EXPECT_EQ(Count("Sound2"), 0);

    // Its scene object gone, the service counts as none and the next copy takes over.
    engine::Destroy(&first->gameObject());
    Frame();
    EXPECT_FALSE(Sound::Instance());
    auto next = Make<Sound>("Sound3");
    EXPECT_TRUE(Sound::Instance().SameAs(next));
}

TEST_F(SingletonTest, APersistentSingletonSurvivesASceneLoadAndItsDuplicateGoes) {
    runtime.SetBuildScenes({"Empty"});
    // Builds an empty scene and reports success, so a loader found after the load must have been
    // carried over.
    runtime.SetSceneBuilder(
        [](const std::string&, std::vector<std::unique_ptr<GameObject>>&) { return true; });
    auto first = Make<Loader>("Loader1");
    auto second = Make<Loader>("Loader2");
    EXPECT_TRUE(first->gameObject().scene()->isPersistent());
    runtime.LoadSceneAsync(0);
    // The load is asynchronous and needs a few frames to finish.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Loader::Instance().SameAs(first));
}

TEST_F(SingletonTest, MonoSingletonIsFoundOrMadeOnceAndKept) {
    engine::Ref<Ads> made = Ads::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject().name, "Ads");
    EXPECT_TRUE(made->gameObject().scene()->isPersistent());
    EXPECT_TRUE(Ads::Instance().SameAs(made));
    EXPECT_EQ(Count("Ads"), 1);

    auto copy = Make<Ads>("AdsCopy");
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(Ads::Instance().SameAs(made));

    // A destroyed service counts as none: the next use makes a new one.
    engine::Destroy(&made->gameObject());
    Frame();
    engine::Ref<Ads> again = Ads::Instance();
    ASSERT_TRUE(again);
    // The old reference does not come back to life: the service is a new object, though it has the
    // same name.
    EXPECT_FALSE(again.SameAs(made));
    EXPECT_EQ(Count("Ads"), 1);
}

}  // namespace
