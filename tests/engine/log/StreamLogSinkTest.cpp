/*
 * Checks which levels reach a log stream. The helper attaches a StreamLogSink to a stream in
 * memory, logs one line at each level and returns what was printed, so the tests can compare the
 * whole output at once.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// What `sink` printed of one line at each level.
std::string printedBy(engine::StreamLogSink::Lines lines) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    {
        engine::StreamLogSink sink(stream, lines);
        engine::Log::addSink(sink);
        engine::Log::debug("Is this works?");
        engine::Log::info("Hint shown, setting ishint to true");
        engine::Log::warning("a warning");
        engine::Log::error("an error");
        engine::Log::removeSink(sink);
    }
    // Closing flushes the stream and settles `text` and `size`, so it must come before they are
    // read; the buffer is then the caller's to free.
    std::fclose(stream);
    std::string printed(text, size);
    std::free(text);
    return printed;
}

TEST(StreamLogSink, aPlayersLogLeavesOutTheDebugLines) {
    EXPECT_EQ(printedBy(engine::StreamLogSink::Lines::Player),
              "I Hint shown, setting ishint to true\nW a warning\nE an error\n");
}

TEST(StreamLogSink, theDebugStreamHoldsTheDebugLinesAlone) {
    EXPECT_EQ(printedBy(engine::StreamLogSink::Lines::Debug), "D Is this works?\n");
}

TEST(LogCapture, seesTheDebugLinesToo) {
    engine::LogCapture log;
    engine::Log::debug("KB");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Debug);
    EXPECT_EQ(engine::Log::letter(engine::LogLevel::Debug), 'D');
}

} // namespace
