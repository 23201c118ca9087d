/*
 * Checks which addresses count as this machine's own, and how that decides whether an address is
 * reachable with or without a network.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "support/TestApp.h"

namespace engine_tests {
namespace {

using engine::Reachability;

TEST(Reachability, LoopbackAddressesAreKnownByTheirHost) {
    struct Case {
        const char* url;
        bool loopback;
    };
    for (const Case& c : {
             Case{"http://127.0.0.1:8080/generate_204", true},
             Case{"https://127.45.6.7/", true},
             Case{"http://localhost/x", true},
             Case{"http://LocalHost:99", true},
             Case{"http://[::1]:8080/", true},
             Case{"http://[::ffff:127.0.0.1]/", true},
             Case{"http://user@127.0.0.1/", true},
             Case{"http://128.0.0.1/", false},
             Case{"http://10.0.0.1/", false},
             Case{"http://[::2]/", false},
             Case{"http://127.0.0.1.example.com/", false},
             Case{"http://localhost.example.com/", false},
             Case{"http://example.com/?to=127.0.0.1", false},
             Case{"http://127.0.0.1@example.com/", false},
             Case{"not an address", false},
             Case{"", false},
         }) {
        EXPECT_EQ(Reachability::IsLoopback(c.url), c.loopback) << c.url;
    }
}

TEST(Reachability, LoopbackIsReachableWithoutANetworkAndATestsAnswerWins) {
    TestApp app{TestAppOptions{"", 64, 64}};
    const std::string local = "http://127.0.0.1:1/", outside = "https://example.com/";
    // Needs no server on that port: reachable here means there is a way to the address, not that
    // something answers.
    EXPECT_TRUE(Reachability::IsReachable(local));
    EXPECT_EQ(Reachability::IsReachable(outside), engine::Device::HasNetworkInterface());

    for (bool answer : {false, true}) {
        // A set answer overrides both rules, so false makes even loopback unreachable.
        engine::Device::Get().SetNetworkReachable(answer);
        EXPECT_EQ(Reachability::IsReachable(local), answer);
        EXPECT_EQ(Reachability::IsReachable(outside), answer);
    }
    // An empty optional takes the override away and brings the ordinary rules back.
    engine::Device::Get().SetNetworkReachable(std::nullopt);
    EXPECT_TRUE(Reachability::IsReachable(local));
}

}  // namespace
}  // namespace engine_tests
