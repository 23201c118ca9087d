/*
 * Ties global state to scope: each class here sets something up in its constructor and undoes it
 * in its destructor, so a failed assert that leaves a test early still cleans up. RuntimeTest
 * combines the log capture with a runtime whose time moves only when a test calls Frame().
 */
#pragma once
// Helpers for the data layer's tests: captured log lines, a temporary folder, the fixture content root.
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/data/Resources.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace enginetest {

inline std::string FixtureContent() {
    return std::string(HO_TESTS_DIR) + "/engine/data/fixtures/content";
}

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture() { engine::Log::AddSink(sink_); }
    ~LogCapture() { engine::Log::RemoveSink(sink_); }
    std::vector<std::string> Errors() const { return sink_->Messages(engine::LogLevel::Error); }
    int ErrorCount() const { return sink_->Count(engine::LogLevel::Error); }
    bool Has(const std::string& fragment) const { return sink_->Contains(fragment); }
    void Clear() { sink_->Clear(); }

private:
    // Initialised here, so it already exists when the constructor body registers it; the same
    // pointer is needed to remove it again.
    std::shared_ptr<engine::CaptureLogSink> sink_ = std::make_shared<engine::CaptureLogSink>();
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test runs apart and the counter keeps folders within one
        // run apart, as in ho-data-4242-0 and ho-data-4242-1.
        path_ = std::filesystem::temp_directory_path() /
                ("ho-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // An earlier process with the same id may have left a folder behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw on a file system error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    std::string Path(const std::string& name = "") const { return (path_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // An ofstream does not create folders, so a name like "Scenes/BuildSettings.json" needs
        // its parent made first.
        std::filesystem::create_directories((path_ / name).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text can be read
        // back as soon as the call returns.
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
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
