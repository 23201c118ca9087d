/*
 * Info, Warning and Error join their arguments into one string and pass it to Write, which gives
 * it to each registered sink. Sinks are shared, so a caller can keep its own pointer, for example
 * to query a CaptureLogSink afterwards. Until a sink is added, lines go nowhere.
 */
#pragma once
// Log lines at three levels to any number of sinks (console, file, capture for tests).
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

// Keep these in rising severity: ConsoleLogSink compares levels with <.
enum class LogLevel { Info, Warning, Error };
const char* LogLevelName(LogLevel level);

class LogSink {
public:
    virtual ~LogSink() = default;
    // Runs on whichever thread logs, without Log's lock held, so a sink must guard its own
    // changing state.
    virtual void Write(LogLevel level, const std::string& message) = 0;
};

class ConsoleLogSink : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : minimum_(minimum) {}
    void Write(LogLevel level, const std::string& message) override;
private:
    LogLevel minimum_;
};

class FileLogSink : public LogSink {
public:
    explicit FileLogSink(const std::string& path);
    ~FileLogSink() override;
    // The constructor reports no failure, so ask here whether the file opened.
    bool IsOpen() const { return file_ != nullptr; }
    void Write(LogLevel level, const std::string& message) override;
private:
    std::FILE* file_ = nullptr;
};

struct LogLine {
    LogLevel level;
    std::string message;
};

class CaptureLogSink : public LogSink {
public:
    void Write(LogLevel level, const std::string& message) override;
    std::vector<LogLine> Lines() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(const std::string& fragment) const;
    bool Contains(LogLevel level, const std::string& fragment) const;
    int Count(LogLevel level) const;
    void Clear();
private:
    // Mutable so that the const queries can lock it.
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

class Log {
public:
    static void Write(LogLevel level, const std::string& message);
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    template <class... A>
    static void Info(const A&... parts) { Write(LogLevel::Info, Join(parts...)); }
    template <class... A>
    static void Warning(const A&... parts) { Write(LogLevel::Warning, Join(parts...)); }
    template <class... A>
    static void Error(const A&... parts) { Write(LogLevel::Error, Join(parts...)); }

    // Takes anything with a stream operator and adds no separators: Join("layer ", 3) gives "layer
    // 3".
    template <class... A>
    static std::string Join(const A&... parts) {
        std::ostringstream s;
        (s << ... << parts);
        return s.str();
    }
};

}  // namespace engine
