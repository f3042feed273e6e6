#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines are for the game's developers (what a component was doing, in
// its own shorthand); a player's log holds the other three.
enum class LogLevel { Debug, Info, Warning, Error };

// Where log lines go: the terminal, the runner's stdout, a test's capture.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
};

// The one log of the process. Every line reaches every registered sink.
class Log {
public:
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    template <class... Args> static void debug(fmt::format_string<Args...> f, Args&&... args) {
        debug(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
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
    // "D", "I", "W" or "E": the letter a line is printed with.
    static char letter(LogLevel level);

private:
    static std::vector<LogSink*>& sinks();
};

// Prints each line as "I text" on a stream: a player's lines (information,
// warnings, errors; stdout for the runner), or the debug lines alone, which a
// verbose run prints on a stream of their own.
class StreamLogSink final : public LogSink {
public:
    enum class Lines { Player, Debug };

    explicit StreamLogSink(std::FILE* stream, Lines lines = Lines::Player)
        : stream_(stream), lines_(lines) {}
    void write(LogLevel level, std::string_view text) override;

private:
    std::FILE* stream_;
    Lines lines_;
};

// Keeps every line, debug lines too, for inspection; registered for its lifetime.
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
