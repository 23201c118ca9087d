/*
 * Probes real loopback addresses and checks how each outcome sets the InternetConnected flag. A
 * test writes the probe address with Serve(), starts a probe through the component's start or
 * CheckConnected(), then runs frames until no request is pending. Because the address is served
 * anew before a probe, two probes in flight can be given different replies. That is how the order
 * of answers and the cancelling of a probe are tested.
 */
#include "services/InternetTracking.h"

#include <gtest/gtest.h>

#include "ServiceTest.h"
#include "engine/platform/Device.h"
#include "engine/runtime/GameObject.h"

namespace engine_tests {
namespace {

using game::InternetTracking;

class InternetTrackingTest : public ServiceTest {
protected:
    // The late route replies 200, so only its delay of half a second over the limit can make it
    // fail. The slow failure takes a second, long enough for a test to act while it is still
    // pending.
    LoopbackServer server{
        {{"/late", 200, "", InternetTracking::kProbeTimeout + 0.5}, {"/slowfail", 500, "", 1}}};
    RefusedPort refused;
    TestApp app{TestAppOptions{HO_CONTENT_DIR, 64, 64}};

    engine::Ref<InternetTracking> Make() {
        return engine::GameObject::Create("InternetTracking")->AddComponent<InternetTracking>();
    }
};

TEST_F(InternetTrackingTest, TheFlagIsTrueOnlyWhenTheProbeGetsATwoHundredReplyWithinFiveSeconds) {
    struct Case {
        const char* what;
        std::string url;
        bool connected;
    };
    const std::vector<Case> cases = {
        {"up", server.Url("/ok"), true},
        {"an error status", server.Url("/status500"), false},
        {"refused", refused.Url(), false},
        {"slower than the time-out", server.Url("/late"), false},
        {"not a web address", "ftp://127.0.0.1/", false},
    };
    engine::Device::Get().SetNetworkReachable(true);
    auto tracking = Make();
    EXPECT_TRUE(InternetTracking::Instance().SameAs(tracking));
    EXPECT_TRUE(tracking->gameObject().scene()->isPersistent());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag starts as the opposite of the expected result, so a probe that never wrote it
        // would fail the row, and an answer given inside the call would show at once.
        tracking->InternetConnected = !c.connected;
        Serve(app, {{"probe", c.url}});
        tracking->CheckConnected();
        EXPECT_EQ(tracking->InternetConnected, !c.connected) << "answered inside the call";
        double longest = RunUntilAnswered(app);
        EXPECT_EQ(tracking->InternetConnected, c.connected);
        // RunUntil() reports the longest frame. The late reply takes over five seconds, so a frame
        // that blocked on it would go far beyond one second.
        EXPECT_LT(longest, 1.0) << "a frame waited for the network";
    }
}

TEST_F(InternetTrackingTest, StartProbesOnlyWhenTheNetworkIsReachable) {
    Serve(app, {{"probe", server.Url("/ok")}});
    for (bool reachable : {false, true}) {
        engine::Device::Get().SetNetworkReachable(reachable);
        auto tracking = Make();
        app.RunFrames(1);
        EXPECT_EQ(tracking->probesStarted(), reachable ? 1 : 0);
        RunUntilAnswered(app);
        EXPECT_EQ(tracking->InternetConnected, reachable);
        // The holder is destroyed so that the second pass starts with a new component and a probe
        // count of 0.
        engine::Destroy(&tracking->gameObject());
    }
}

TEST_F(InternetTrackingTest, AnOlderProbeAnsweringLastDoesNotOverwriteANewerResult) {
    engine::Device::Get().SetNetworkReachable(false);  // no probe at start
    auto tracking = Make();
    app.RunFrames(1);
    // The first probe gets a 500 after a second, the second a quick 200. The flag turns true
    // first; if the older reply were then applied, it would turn false again.
    Serve(app, {{"probe", server.Url("/slowfail")}});
    tracking->CheckConnected();
    Serve(app, {{"probe", server.Url("/ok")}});
    tracking->CheckConnected();
    RunUntil(app, [&] { return tracking->InternetConnected; });
    EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 1) << "the failing probe is still out";
    RunUntilAnswered(app);
    EXPECT_TRUE(tracking->InternetConnected);
}

TEST_F(InternetTrackingTest, AProbeWhoseHolderWentIsCancelled) {
    engine::Device::Get().SetNetworkReachable(false);
    Serve(app, {{"probe", server.Url("/slowfail")}});
    auto tracking = Make();
    app.RunFrames(1);
    tracking->CheckConnected();
    engine::Destroy(&tracking->gameObject());
    // Two frames take far less than the second the server waits, so an empty pending list means
    // the request was cancelled and not answered.
    app.RunFrames(2);
    EXPECT_FALSE(tracking);
    EXPECT_EQ(engine::HttpClient::Current().pendingCount(), 0);
}

}  // namespace
}  // namespace engine_tests
