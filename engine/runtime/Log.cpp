/*
 * Sends each log line to every sink in one shared list. A mutex guards that list, and Write holds
 * it only long enough to copy the list before calling the sinks. CaptureLogSink has a separate
 * mutex for its stored lines, so they can be queried while other threads log.
 */
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::mutex sinksMutex;
// Built on first use, so logging also works while other files' globals are still being
// initialised.
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "INFO";
        case LogLevel::Warning: return "WARNING";
        case LogLevel::Error: return "ERROR";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "INFO";
}

void ConsoleLogSink::Write(LogLevel level, const std::string& message) {
    // Relies on the enumerators' order: a minimum of Warning drops Info and keeps Warning and
    // Error.
    if (level < minimum_) return;
    std::fprintf(stderr, "%s: %s\n", LogLevelName(level), message.c_str());
}

// Append mode keeps what earlier runs wrote. If opening fails, file_ is null and Write drops its
// lines.
FileLogSink::FileLogSink(const std::string& path) { file_ = std::fopen(path.c_str(), "a"); }
FileLogSink::~FileLogSink() {
    if (file_) std::fclose(file_);
}
void FileLogSink::Write(LogLevel level, const std::string& message) {
    if (!file_) return;
    std::fprintf(file_, "%s: %s\n", LogLevelName(level), message.c_str());
    // Flushing each line keeps the last ones out of the stdio buffer, where a crash would lose
    // them.
    std::fflush(file_);
}

void CaptureLogSink::Write(LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
}
// Returns a copy, since a reference would be read after the lock is released.
std::vector<LogLine> CaptureLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}
std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& l : lines_)
        if (l.level == level) out.push_back(l.message);
    return out;
}
bool CaptureLogSink::Contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.message.find(fragment) != std::string::npos; });
}
bool CaptureLogSink::Contains(LogLevel level, const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.message.find(fragment) != std::string::npos;
    });
}
int CaptureLogSink::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    return int(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}
void CaptureLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::Write(LogLevel level, const std::string& message) {
    // Sinks run outside the lock, so a sink may itself log or add and remove sinks without
    // deadlock. The copied shared_ptrs keep a sink alive if it is removed meanwhile; it may still
    // receive this line.
    std::vector<std::shared_ptr<LogSink>> copy;
    {
        std::lock_guard lock(sinksMutex);
        copy = Sinks();
    }
    for (auto& s : copy) s->Write(level, message);
}
void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(sinksMutex);
    Sinks().push_back(std::move(sink));
}
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(sinksMutex);
    auto& s = Sinks();
    // Matches by pointer and removes every entry for a sink added more than once; an unknown sink
    // changes nothing.
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
void Log::ClearSinks() {
    std::lock_guard lock(sinksMutex);
    Sinks().clear();
}

}  // namespace engine
