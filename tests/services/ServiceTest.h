#pragma once
// The game's content headless with loopback servers: frames run with short real pauses, since the
// services' requests answer in real time.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/net/HttpClient.h"
#include "support/LoopbackServer.h"
#include "support/OfflineEndpoints.h"
#include "support/RunUntil.h"
#include "support/TestApp.h"

namespace engine_tests {

class ServiceTest : public ::testing::Test {
protected:
    static constexpr double kBound = 15;  // seconds of real time any wait here may take

    static double RunUntil(TestApp& app, const std::function<bool()>& done) {
        return engine_tests::RunUntil(app, done, kBound);
    }
    // Until every request made so far has answered.
    static double RunUntilAnswered(TestApp& app) {
        return RunUntil(app, [] { return engine::HttpClient::Current().pendingCount() == 0; });
    }
    static void Serve(TestApp& app, const std::map<std::string, std::string>& served) {
        WriteEndpoints(app.dataDir(), served);
    }
};

}  // namespace engine_tests
