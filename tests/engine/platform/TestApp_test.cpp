// The test harness itself: the headless host it runs for a test.
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/DataFolder.h"
#include "engine/runtime/Time.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine_tests::TestApp;
using Strings = std::vector<std::string>;

const std::string kContent = engine_tests::Fixture("engine/platform/fixtures/content");

class Marker : public engine::Component {};

TEST(TestApp, StepsTheFakeClockBySixtiethsOfASecond) {
    TestApp app(kContent);
    ASSERT_TRUE(app.LoadFirstScene());
    app.RunFor(1.0);
    EXPECT_EQ(engine::Time::frameCount(), 60);
    EXPECT_NEAR(app.clock().Now(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(engine::Time::time(), 1.0, 1e-5);
    app.RunFor(6.5);
    EXPECT_EQ(engine::Time::frameCount(), 60 + 390);
    app.RunFrames(3);
    EXPECT_EQ(engine::Time::frameCount(), 453);
}

TEST(TestApp, GivesEachTestAnEmptyDataFolderAndRemovesIt) {
    std::string first;
    {
        TestApp app;
        first = app.dataDir();
        EXPECT_EQ(engine::DataFolder(), first);
        ASSERT_TRUE(fs::is_directory(first));
        std::ofstream(first + "/save.json") << "{}";
    }
    EXPECT_FALSE(fs::exists(first));
    TestApp next;
    EXPECT_TRUE(fs::is_directory(next.dataDir()));
    EXPECT_TRUE(fs::is_empty(next.dataDir()));
}

TEST(TestApp, CapturesLogLinesWithTheirLevel) {
    TestApp app(kContent);
    app.LoadFirstScene();
    engine::Log::Warning("Shelf 3 is missing its sprite");
    EXPECT_TRUE(app.log().Contains(LogLevel::Warning, "Shelf 3 is missing"));
    EXPECT_FALSE(app.log().Contains(LogLevel::Error, "Shelf 3"));
    EXPECT_TRUE(app.log().Contains(LogLevel::Info, "first scene 'Alpha'"));
    EXPECT_EQ(app.log().Messages(LogLevel::Error), Strings{});
}

TEST(TestApp, MountsFixtureContentAndStartsAtBuildIndexZero) {
    TestApp app(kContent);
    EXPECT_EQ(app.runtime().buildScenes(), (Strings{"Alpha", "Beta"}));
    ASSERT_TRUE(app.LoadFirstScene());
    ASSERT_NE(app.runtime().activeScene(), nullptr);
    EXPECT_EQ(app.runtime().activeScene()->name(), "Alpha");
    EXPECT_EQ(app.runtime().activeScene()->buildIndex(), 0);
}

TEST(TestApp, FindsObjectsByNameAndByPathFromARoot) {
    TestApp app;
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->transform());
    GameObject* close = GameObject::Create("BtnClose", &panel->transform());
    close->AddComponent<Marker>();
    close->SetActive(false);
    GameObject* other = GameObject::Create("BtnClose");

    EXPECT_EQ(app.Find("BtnClose").get(), close);  // pre-order: the inactive child comes first
    EXPECT_EQ(app.Find("Canvas/Panel/BtnClose").get(), close);
    EXPECT_EQ(app.Find("Panel").get(), panel);
    EXPECT_FALSE(app.Find("Panel/BtnClose"));  // a path starts at a root
    EXPECT_FALSE(app.Find("Canvas/BtnClose"));
    EXPECT_FALSE(app.Find("Missing"));
    EXPECT_TRUE(app.FindComponent<Marker>("Canvas/Panel/BtnClose"));
    EXPECT_FALSE(app.FindComponent<Marker>("Canvas"));

    auto found = app.Find("Canvas/Panel/BtnClose");
    engine::Destroy(canvas);
    app.RunFrames(1);
    EXPECT_FALSE(found);
    EXPECT_EQ(app.Find("BtnClose").get(), other);
}

}  // namespace
