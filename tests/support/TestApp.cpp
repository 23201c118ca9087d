#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/OfflineEndpoints.h"

namespace engine_tests {

std::string Fixture(const std::string& relative) {
    return std::string(HO_TESTS_DIR) + "/" + relative;
}

TestApp::TestApp(TestAppOptions options) {
    engine::HostOptions host;
    host.title = "test";
    host.headless = true;
    host.dataDir = dataDir_.path();
    WriteOfflineEndpoints(dataDir_.path());
    host.contentDir = options.contentDir;
    host.width = options.width;
    host.height = options.height;
    host.consoleLevel = engine::LogLevel::Warning;  // warnings and errors show in a failing test's output
    host.handleSignals = false;
    host_ = std::make_unique<engine::AppHost>(host);
    if (!host_->Open()) ADD_FAILURE() << "the headless host did not open";
}

TestApp::~TestApp() = default;

bool TestApp::LoadFirstScene() {
    return host_->LoadFirstScene();
}

void TestApp::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) host_->Step();
}

void TestApp::RunFor(double seconds) {
    RunFrames(int(std::ceil(seconds / kFrame - 1e-6)));
}

engine::Ref<engine::GameObject> TestApp::Find(const std::string& nameOrPath) {
    size_t slash = nameOrPath.find('/');
    std::string first = nameOrPath.substr(0, slash);
    engine::GameObject* found = nullptr;
    runtime().ForEachObject(
        [&](engine::GameObject& go) {
            if (found || go.name != first) return;
            if (slash == std::string::npos) {
                found = &go;
            } else if (!go.parent()) {
                if (auto* t = go.transform().Find(nameOrPath.substr(slash + 1))) found = &t->gameObject();
            }
        },
        true);
    return found;
}

}  // namespace engine_tests
