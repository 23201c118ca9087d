#pragma once
// Helpers for the data layer's tests: captured log lines, a temporary folder, the fixture content root.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "support/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace enginetest {

inline std::string FixtureContent() {
    return std::string(HO_TESTS_DIR) + "/engine/data/fixtures/content";
}

// Every log line written while it lives.
class LogCapture {
public:
    std::vector<std::string> Errors() const { return capture_->Messages(engine::LogLevel::Error); }
    int ErrorCount() const { return capture_->Count(engine::LogLevel::Error); }
    bool Has(const std::string& fragment) const { return capture_->Contains(fragment); }
    void Clear() { capture_->Clear(); }

private:
    engine_tests::LogCapture capture_;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    std::string Path(const std::string& name = "") const {
        return (std::filesystem::path(folder_.path()) / name).string();
    }
    void Write(const std::string& name, const std::string& text) const {
        engine_tests::WriteText(Path(name), text);
    }
    std::string Read(const std::string& name) const { return engine_tests::ReadText(Path(name)); }

private:
    engine_tests::TempFolder folder_;
};

// A runtime on a fake clock, resources pointed at the fixtures.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(clock) {
        engine::Resources::SetRoot(FixtureContent());
        engine::Resources::UnloadAll();
    }
    ~RuntimeTest() override {
        // The runtime goes down first, while the assets its objects may refer to are still loaded.
        runtime.Shutdown();
        engine::Resources::UnloadAll();
    }
    void Frame() {
        clock.Advance(1.0 / 60);
        runtime.Frame();
    }

    // Members are built in this order and destroyed in reverse: the log outlives the runtime, and
    // the clock exists before the runtime that takes it.
    LogCapture log;
    engine::FakeClock clock;
    engine::Runtime runtime;
};

}  // namespace enginetest
