// Both notification components as the game makes them: in the start-up scene, over the game's content.
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "engine/platform/LocalNotifications.h"
#include "notifications/AndroidNotifications.h"
#include "notifications/GameNotificationManager.h"
#include "notifications/PushUtil.h"
#include "support/Files.h"
#include "support/TestApp.h"

namespace {

using engine::OrderedJson;

// Follows one run from start-up through background and foreground to the quit, reading each
// component's file right after the event that should have filled it.
TEST(NotificationsAtStartUp, BothOutliveTheStartUpSceneAndLeaveTheirScheduleInTheDataFolder) {
    engine_tests::TestApp app(HO_CONTENT_DIR);
    ASSERT_TRUE(app.LoadFirstScene());
    // Runs until the scene with build index 0 is gone, for at most 1200 frames, so a start-up that
    // hangs fails at the next line instead of looping forever.
    for (int frame = 0; frame < 20 * 60 && app.runtime().GetSceneByBuildIndex(0); ++frame) app.RunFrames(1);
    ASSERT_EQ(app.runtime().GetSceneByBuildIndex(0), nullptr) << "the start-up scene never went";
    auto local = app.FindComponent<game::AndroidNotifications>("AndroidNotifications");
    auto plugin = app.FindComponent<game::GameNotificationManager>("GameNotificationManager");
    ASSERT_TRUE(local);
    ASSERT_TRUE(plugin);
    EXPECT_TRUE(local->gameObject().scene()->isPersistent());
    EXPECT_TRUE(plugin->gameObject().scene()->isPersistent());

    app.runtime().PostAppEvent(engine::AppEvent::Background);
    app.RunFrames(1);
    OrderedJson notifications =
        OrderedJson::parse(engine_tests::ReadText(engine::LocalNotifications::FilePath()));
    EXPECT_EQ(notifications["channels"].size(), 2u);
    EXPECT_EQ(notifications["scheduled"].size(), 10u);
    EXPECT_EQ(notifications["scheduled"][0]["title"], "test");
    app.runtime().PostAppEvent(engine::AppEvent::Foreground);
    app.RunFrames(1);

    app.runtime().PostAppEvent(engine::AppEvent::Quit);
    app.RunFrames(1);
    OrderedJson pushes = OrderedJson::parse(engine_tests::ReadText(game::PushUtil::FilePath()));
    int immediate = 0;
    // Each match adds 1, as true converts to int. The size test comes first because other calls,
    // such as the clearing, have fewer arguments and no delay at index 5.
    for (const OrderedJson& call : pushes["calls"])
        immediate += call["args"].size() == 7 && call["args"][5] == 0;
    EXPECT_EQ(immediate, 1);  // one start for the run
    // The quit cancels what the start had scheduled, so the five comebacks are what remains, in
    // the order of comebackTexts.
    ASSERT_EQ(pushes["scheduled"].size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(pushes["scheduled"][i]["text"], plugin->comebackTexts[i]);
}

}  // namespace
