#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Where log lines go: the terminal, the runner's stdout, a test's capture.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

// The one log of the process. Every line reaches every registered sink.
class Log {
public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    template <class... Args> static void info(fmt::format_string<Args...> f, Args&&... args) {
        info(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <class... Args> static void warning(fmt::format_string<Args...> f, Args&&... args) {
        warning(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <class... Args> static void error(fmt::format_string<Args...> f, Args&&... args) {
        error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }

    static void write(LogLevel level, std::string_view text);
    // While set, the lines written on the calling thread go to `sink` alone,
    // so that a worker thread's lines wait there for the game thread to
    // write them out; none ends it.
    static void divertThread(LogSink* sink);
    static void addSink(LogSink& sink);
    static void removeSink(LogSink& sink);
    // "I", "W" or "E": the letter a line is printed with.
    static char letter(LogLevel level);

private:
    static std::vector<LogSink*>& sinks();
};

// Prints each line as "I text" on a stream (stdout for the runner).
class StreamLogSink final : public LogSink {
public:
    explicit StreamLogSink(std::FILE* stream) : stream_(stream) {}
    void write(LogLevel level, std::string_view text) override;

private:
    std::FILE* stream_;
};

// Keeps every line for inspection; registered for its lifetime.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture() { Log::addSink(*this); }
    ~LogCapture() override { Log::removeSink(*this); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(LogLevel level, std::string_view text) override {
        lines_.push_back({level, std::string(text)});
    }
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace engine
