/*
 * Reads files through TextFile::read with a limit of 1024 bytes and checks the text on success and
 * the exact message on refusal. The path form turns away whatever is not a regular file, while the
 * stream form takes any open stream and relies on the limit alone to end.
 */
#include "engine/platform/TextFile.h"

#include "app/TempFolder.h"
#include "support/CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using engine::TextFile;

namespace {

// Equals 1 KiB, which is how the messages below spell the limit.
constexpr std::size_t kMax = 1024;

TEST(TextFile, readsAWholeFileOfUpToItsLimit) {
    TempFolder folder;
    // Exactly as long as the limit, which is still allowed; the oneByteOver case shows where
    // refusal begins.
    const std::string full(kMax, 'x');
    std::string text;
    EXPECT_EQ(TextFile::read(folder.write("full.txt", full), kMax, text).reason(), "");
    EXPECT_EQ(text, full);
}

struct Unread {
    const char* name;
    // Makes the file in the folder; its path.
    std::function<std::filesystem::path(const TempFolder&)> make;
    // "@" stands for the path.
    std::string reason;
};

class UnreadFile : public ::testing::TestWithParam<Unread> {};

TEST_P(UnreadFile, isRefusedWithItsPathAndNeverBlocks) {
    TempFolder folder;
    const std::filesystem::path file = GetParam().make(folder);
    std::string expected = GetParam().reason;
    // Each reason must contain an @: without one, find returns npos and replace throws.
    expected.replace(expected.find('@'), 1, file.string());
    std::string text = "before";
    EXPECT_EQ(TextFile::read(file, kMax, text).reason(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    FilesThatAreNoText, UnreadFile,
    ::testing::Values(
        Unread{"missing", [](const TempFolder& f) { return f.path() / "nowhere.txt"; },
               "cannot open @"},
        Unread{"folder", [](const TempFolder& f) { return f.path(); },
               "cannot read @: not a regular file"},
        Unread{"pipe",
               [](const TempFolder& f) {
                   // Nobody writes to this pipe, so an ordinary blocking open for reading would
                   // wait for ever; the read has to give up on it without waiting.
                   const auto pipe = f.path() / "pipe";
                   ::mkfifo(pipe.c_str(), 0600);
                   return pipe;
               },
               "cannot read @: not a regular file"},
        Unread{"endlessDevice",
               [](const TempFolder&) { return std::filesystem::path("/dev/zero"); },
               "cannot read @: not a regular file"},
        Unread{"oneByteOver",
               [](const TempFolder& f) { return f.write("big.txt", std::string(kMax + 1, 'x')); },
               "cannot read @: larger than 1 KiB"}),
    CaseName());

TEST(TextFile, aStreamIsCutOffAtItsLimitToo) {
    std::FILE* zeros = std::fopen("/dev/zero", "rb");
    ASSERT_NE(zeros, nullptr);
    std::string text;
    // The device never ends, so only the limit stops this read. The message uses the name passed
    // in, since a stream has no path to show.
    EXPECT_EQ(TextFile::read(zeros, "stdin", kMax, text).reason(),
              "cannot read stdin: larger than 1 KiB");
    std::fclose(zeros);
}

} // namespace
