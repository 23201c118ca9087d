/*
 * Checks how a channel passes an emission, with or without a vector, to the listeners registered
 * on it. The fixture builds listeners that append to one shared list, heard, so a test emits and
 * then compares both who was reached and in which order. Enabling and activation decide who is
 * registered, so the tests change those between emissions. The last test builds its listener from
 * a JSON template instead and needs the resource root set beforehand.
 */
#include "core/GameEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameEventListener.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/runtime/Runtime.h"
#include "support/TestApp.h"

namespace {

using engine::Vec2;
using game::GameEvent;
using game::GameEventListener;

class GameEventTest : public ::testing::Test {
protected:
    GameEventTest() : runtime(clock) {}

    // A listener on channel that writes its name when it hears it; then runs also (if any).
    GameEventListener& Listen(const std::string& name, std::function<void()> also = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Kept inactive until Event and both handlers are in place, because activation is what
        // puts the listener on the channel.
        go->SetActive(false);
        auto* l = go->AddComponent<GameEventListener>();
        l->Event = engine::Ref<GameEvent>(&channel);
        connections.push_back(l->Response.AddListener([this, name, also] {
            heard.push_back(name);
            if (also) also();
        }));
        connections.push_back(l->RespondWithVector2.AddListener([this, name](const engine::Argument& a) {
            heard.push_back(name + " " + std::to_string(int(a.AsVec2().x)) + "," +
                            std::to_string(int(a.AsVec2().y)));
        }));
        go->SetActive(true);
        return *l;
    }

    engine::FakeClock clock;
    GameEvent channel;  // outlives the listeners, which leave it at shutdown
    engine::Runtime runtime;
    std::vector<std::string> heard;
    std::vector<engine::Connection> connections;
};

TEST_F(GameEventTest, AChannelWithoutListenersDoesNothing) {
    channel.Emit();
    channel.Emit(Vec2{1, 2});
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameEventTest, ListenersHearTheLastRegisteredFirst) {
    Listen("A");
    Listen("B");
    channel.Emit();
    channel.Emit(Vec2{3, 4});
    EXPECT_EQ(heard, (std::vector<std::string>{"B", "A", "B 3,4", "A 3,4"}));
}

TEST_F(GameEventTest, OnlyEnabledListenersHearAndReEnablingMakesOneTheLast) {
    GameEventListener& a = Listen("A");
    Listen("B");
    a.SetEnabled(false);
    channel.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));

    heard.clear();
    // The channel held only B, so A is added behind it, and since emission runs from the end A is
    // now heard first.
    a.SetEnabled(true);
    channel.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));

    heard.clear();
    a.gameObject().SetActive(false);
    channel.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_EQ(channel.listeners.size(), 1u);
}

TEST_F(GameEventTest, AListenerMayUnregisterItselfFromItsResponse) {
    Listen("A");
    Listen("B");
    engine::Ref<GameEventListener> self;
    // The lambda holds self by reference because the listener exists only once Listen returns;
    // self is filled before the first emission reads it.
    self = &Listen("C", [&] { self->SetEnabled(false); });
    channel.Emit();
    // C leaves the list while the emission is still going through it, and neither B nor A may be
    // skipped.
    EXPECT_EQ(heard, (std::vector<std::string>{"C", "B", "A"}));
    heard.clear();
    channel.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"B", "A"}));
}

TEST_F(GameEventTest, ADestroyedListenerHasLeftTheChannel) {
    GameEventListener& a = Listen("A");
    Listen("B");
    engine::Destroy(&a.gameObject());
    clock.Advance(1.0 / 60);
    runtime.Frame();
    channel.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"B"}));
    EXPECT_EQ(channel.listeners.size(), 1u);
}

TEST(GameEventListenerData, ATemplateNamesItsChannelByPathAndBindsItsResponses) {
    engine::FakeClock clock;
    engine::Runtime runtime(clock);
    engine::Resources::SetRoot(engine_tests::Fixture("core/fixtures/content"));
    engine::Template tpl(engine::OrderedJson::parse(R"({"name": "Listener",
        "components": [{"type": "GameEventListener", "Event": "Events/Ping",
                        "Response": [{"target": "Panel", "method": "SetActive", "arg": false}]}],
        "children": [{"name": "Panel"}]})"),
                         "Listener.json");
    engine::GameObject* root = engine::Instantiate(tpl);
    ASSERT_TRUE(root);
    // Loading the same path has to give the very object the listener registered on, or the list
    // checked below would be empty.
    engine::Ref<GameEvent> ping = engine::Resources::Load<GameEvent>("Events/Ping");
    ASSERT_TRUE(ping);
    ASSERT_EQ(ping->listeners.size(), 1u);
    ping->Emit();
    EXPECT_FALSE(root->transform().Find("Panel")->gameObject().activeSelf());
    // Shut down by hand while ping still holds the channel, so that its list can be examined
    // afterwards.
    runtime.Shutdown();
    EXPECT_TRUE(ping->listeners.empty());
}

}  // namespace
