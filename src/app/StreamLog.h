#pragma once

#include "engine/log/Log.h"

#include <cstdio>

namespace app {

// Sends every log line to a stream as "I text" for as long as it lives.
class StreamLog {
public:
    explicit StreamLog(std::FILE* stream) : sink_(stream) { engine::Log::addSink(sink_); }
    ~StreamLog() { engine::Log::removeSink(sink_); }
    StreamLog(const StreamLog&) = delete;
    StreamLog& operator=(const StreamLog&) = delete;

private:
    engine::StreamLogSink sink_;
};

} // namespace app
