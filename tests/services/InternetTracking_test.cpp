/*
 * Checks that InternetConnected changes only when a probe answers, a frame after the probe was
 * fired, for a network that is reachable at the start and for one that is not.
 */
#include "services/InternetTracking.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"
#include "support/TestApp.h"

namespace {

using game::InternetTracking;

TEST(InternetTracking, FalseUntilAProbeSucceedsAndEachProbeAnswersOnALaterFrame) {
    struct Case {
        bool reachable;
        int probesAtStart;
        bool connected;
    };
    // Each case builds its own app, so the tracker of the first cannot serve the second.
    for (const Case& c : {Case{true, 1, true}, Case{false, 0, false}}) {
        engine_tests::TestApp app{engine_tests::TestAppOptions{"", 64, 64}};
        engine::Device::Get().SetNetworkReachable(c.reachable);
        auto* tracking = engine::GameObject::Create("InternetTracking")->AddComponent<InternetTracking>();
        engine::Ref<InternetTracking> ref(tracking);
        EXPECT_TRUE(InternetTracking::Instance().SameAs(ref));
        EXPECT_TRUE(tracking->gameObject().scene()->isPersistent());
        EXPECT_FALSE(tracking->InternetConnected);
        app.RunFrames(1);  // Start fires the first probe when the network is reachable
        EXPECT_EQ(tracking->probesStarted(), c.probesAtStart);
        EXPECT_FALSE(tracking->InternetConnected);
        app.RunFrames(1);
        EXPECT_EQ(tracking->InternetConnected, c.connected) << "reachable " << c.reachable;

        // A probe never answers inside the call that fires it.
        engine::Device::Get().SetNetworkReachable(!c.reachable);
        tracking->CheckConnected();
        // Still the old value, because the probe has been fired but not yet answered.
        EXPECT_EQ(tracking->InternetConnected, c.connected);
        app.RunFrames(1);
        EXPECT_EQ(tracking->InternetConnected, !c.connected);
    }
}

}  // namespace
