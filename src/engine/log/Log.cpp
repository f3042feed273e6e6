/*
 * Hands each line to the calling thread's diverted sink if one is set, otherwise to the registered
 * sinks in the order they were added. Sinks are kept as bare pointers. A registered sink must
 * therefore be removed before it dies.
 */
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

namespace {

thread_local LogSink* diverted = nullptr;

} // namespace

std::vector<LogSink*>& Log::sinks() {
    // Built on first use, so a sink constructed during static initialisation can already register.
    static std::vector<LogSink*> registered;
    return registered;
}

void Log::write(LogLevel level, std::string_view text) {
    if (diverted) {
        diverted->write(level, text);
        return;
    }
    for (LogSink* sink : sinks())
        sink->write(level, text);
}

void Log::divertThread(LogSink* sink) {
    diverted = sink;
}

void Log::addSink(LogSink& sink) {
    sinks().push_back(&sink);
}

void Log::removeSink(LogSink& sink) {
    std::erase(sinks(), &sink);
}

char Log::letter(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return 'D';
    case LogLevel::Info:
        return 'I';
    case LogLevel::Warning:
        return 'W';
    case LogLevel::Error:
        return 'E';
    }
    return '?';
}

void StreamLogSink::write(LogLevel level, std::string_view text) {
    // A Warning offered to a Lines::Debug sink gives false != true and is dropped; a Debug line
    // there gives true != true and is printed.
    if ((level == LogLevel::Debug) != (lines_ == Lines::Debug)) return;
    fmt::print(stream_, "{} {}\n", Log::letter(level), text);
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

std::size_t LogCapture::count(std::string_view text) const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [text](const Line& line) { return line.text == text; }));
}

} // namespace engine
