/*
 * Registers one shared sink with the engine's log on construction and removes that same sink on
 * destruction; tests read what it caught through * and ->.
 */
#pragma once
// Captures every log line while it lives.
#include <memory>

#include "engine/runtime/Log.h"

namespace engine_tests {

class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<engine::CaptureLogSink>()) { engine::Log::AddSink(sink_); }
    ~LogCapture() { engine::Log::RemoveSink(sink_); }
    // A copy would share the sink, and the first of the two destroyed would end the capture for
    // both.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    engine::CaptureLogSink& operator*() const { return *sink_; }
    engine::CaptureLogSink* operator->() const { return sink_.get(); }

private:
    std::shared_ptr<engine::CaptureLogSink> sink_;
};

}  // namespace engine_tests
