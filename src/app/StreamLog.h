#pragma once

#include "engine/log/Log.h"

#include <cstdio>
#include <optional>

namespace app {

// Sends a player's log lines to a stream as "I text" for as long as it lives,
// and the debug lines as "D text" to `debug` when one is given (--verbose).
class StreamLog {
public:
    explicit StreamLog(std::FILE* stream, std::FILE* debug = nullptr) : sink_(stream) {
        engine::Log::addSink(sink_);
        if (!debug) return;
        debugSink_.emplace(debug, engine::StreamLogSink::Lines::Debug);
        engine::Log::addSink(*debugSink_);
    }
    ~StreamLog() {
        if (debugSink_) engine::Log::removeSink(*debugSink_);
        engine::Log::removeSink(sink_);
    }
    StreamLog(const StreamLog&) = delete;
    StreamLog& operator=(const StreamLog&) = delete;

private:
    engine::StreamLogSink sink_;
    std::optional<engine::StreamLogSink> debugSink_;
};

} // namespace app
